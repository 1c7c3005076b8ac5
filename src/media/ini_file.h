#pragma once
// One INI file: set its path, then read and write keys.
#include <string>

class classIniFile {
public:
    std::string INIFileName;
    // "" when the file, section or key is missing.
    std::string GetIniKey(const std::string& section, const std::string& key) const;
    void WriteIniKey(const std::string& section, const std::string& key, const std::string& value) const;
};
