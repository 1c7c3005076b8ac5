#pragma once
// One INI file: set its path, then read and write keys.
#include "platform/profile.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class EventLog;

class classIniFile {
public:
    std::string INIFileName;
    // Where a save that failed is told, once per save; the player is not told.
    const EventLog* log = nullptr;
    // "" when the file, section or key is missing. The keys come from one
    // reading of the file, made at the first read after the path was set or
    // this object last wrote to it.
    std::string GetIniKey(const std::string& section, const std::string& key) const;
    void WriteIniKey(const std::string& section, const std::string& key, const std::string& value) const;
    // Several keys of a section in order, the file saved once as a whole.
    void WriteIniKeys(const std::string& section, const std::vector<std::pair<std::string, std::string>>& keys) const;

private:
    void Saved(const profile::Written& written) const;

    mutable std::optional<profile::File> read_;
};
