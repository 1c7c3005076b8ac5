#include "platform/event_log.h"

#include <cstdio>
#include <cstdlib>

EventLog::EventLog(std::string path) : path_(std::move(path)) {}

EventLog EventLog::FromEnvironment() {
    const char* path = std::getenv("MJTABLE_LOG");
    return EventLog(path ? path : "");
}

void EventLog::Write(const std::vector<std::string>& fields) const {
    if (!On()) return;
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += '\t';
        for (char c : fields[i]) line += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
    }
    line += '\n';
    // Opened per line so that a reader sees every line at once, even after a crash.
    if (std::FILE* file = std::fopen(path_.c_str(), "ab")) {
        std::fwrite(line.data(), 1, line.size(), file);
        std::fclose(file);
    }
}
