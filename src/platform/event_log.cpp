#include "platform/event_log.h"

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

struct EventLog::File {
    int fd = -1;
    ~File() {
        if (fd >= 0) ::close(fd);
    }
};

EventLog::EventLog(std::string path) : path_(std::move(path)), file_(std::make_shared<File>()) {}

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
    // One unbuffered append per line, so that a reader sees every line at
    // once, even after a crash; the file stays open from line to line.
    if (file_->fd < 0) file_->fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file_->fd >= 0) (void)!::write(file_->fd, line.data(), line.size());
}
