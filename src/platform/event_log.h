#pragma once
// Observation of the client from outside, on only when MJTABLE_LOG names a
// file: one tab-separated line per event, UTF-8.
#include <memory>
#include <string>
#include <vector>

class EventLog {
public:
    explicit EventLog(std::string path);
    static EventLog FromEnvironment();
    bool On() const { return !path_.empty(); }
    // Fields are UTF-8; tabs and line breaks inside them become spaces.
    void Write(const std::vector<std::string>& fields) const;

private:
    // The file, opened at the first line and kept open; copies share it.
    struct File;
    std::string path_;
    std::shared_ptr<File> file_;
};
