#pragma once
// Message boxes. When the event log is on, a box is logged, not shown, and
// answers its default.
#include <functional>
#include <string>

class EventLog;

class Notifier {
public:
    explicit Notifier(const EventLog& log);
    // Text and title as GBK bytes; an OK box.
    void MsgBox(const std::string& text, const std::string& title);
    // Tests replace what a box does.
    std::function<void(const std::string& text, const std::string& title)> onBox;

private:
    const EventLog& log_;
};
