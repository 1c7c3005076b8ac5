#pragma once
// The process: single running copy, program folder, the hall's command line,
// the screen, and the one way the program ends.
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class EventLog;

class Process {
public:
    Process(std::string program_folder, QString command_line, const EventLog& log);
    ~Process();

    // Folder of the executable, without a trailing '/'.
    const std::string& ProgramFolder() const { return program_folder_; }
    // The hall's command line: the program's arguments joined by single spaces.
    const QString& CommandLine() const { return command_line_; }
    static QString JoinArguments(int argc, char** argv);

    // True when another copy is running; otherwise this copy takes the lock.
    bool PrevInstance();

    // Screen size in pixels; tests may set it.
    QSize ScreenSize() const;
    void SetScreenSize(QSize size) { screen_override_ = size; }

    // Ends the process at once (logged as "exit<TAB>code"). Tests replace the
    // ending with a hook that throws.
    [[noreturn]] void End(int code);
    std::function<void(int)> onEnd;
    // Why the process is about to end before the player asked it to (an
    // error, a refusal, an overflow): to the event log as "error<TAB>text"
    // and to standard error, so that no such ending goes without its reason.
    void ReportError(const std::string& text) const;

private:
    std::string program_folder_;
    QString command_line_;
    const EventLog& log_;
    QSize screen_override_;
    struct Lock;
    std::unique_ptr<Lock> lock_;
};
