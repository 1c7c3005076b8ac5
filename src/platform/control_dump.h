#pragma once
// Observation of the controls from outside, on only when MJTABLE_INSPECT names
// a file: on SIGUSR1 the client writes there a JSON array of every control of
// every window (name, window, x, y, w, h, visible, picture, text).
#include <QByteArray>
#include <QString>
#include <memory>

class QSocketNotifier;

class ControlDump {
public:
    // Writes to `path` on each SIGUSR1; one control dump at a time.
    explicit ControlDump(QString path);
    ~ControlDump();
    ControlDump(const ControlDump&) = delete;
    ControlDump& operator=(const ControlDump&) = delete;

    // Null when MJTABLE_INSPECT is unset.
    static std::unique_ptr<ControlDump> InstallFromEnvironment();

private:
    void WriteFile();

    QString path_;
    int fds_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};

// The JSON the control dump writes.
QByteArray ControlDumpJson();
