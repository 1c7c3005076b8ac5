#pragma once
// One INI file: set its path, then read and write keys.
#include <string>
#include <utility>
#include <vector>

class EventLog;
namespace profile {
struct Written;
}

class classIniFile {
public:
    std::string INIFileName;
    // Where a save that failed is told, once per save; the player is not told.
    const EventLog* log = nullptr;
    // "" when the file, section or key is missing.
    std::string GetIniKey(const std::string& section, const std::string& key) const;
    void WriteIniKey(const std::string& section, const std::string& key, const std::string& value) const;
    // Several keys of a section in order, the file saved once as a whole.
    void WriteIniKeys(const std::string& section, const std::vector<std::pair<std::string, std::string>>& keys) const;

private:
    void Saved(const profile::Written& written) const;
};
