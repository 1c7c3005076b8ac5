#pragma once
// INI files with the Windows profile rules: sections and keys compared without
// case, values trimmed, at most size - 1 bytes returned, missing file, section
// or key created on write. Bytes are kept as they are (GBK).
#include <string>
#include <utility>
#include <vector>

namespace profile {
std::string Get(const std::string& path, const std::string& section, const std::string& key,
                const std::string& fallback, int size = 1024);
// Refuses (false) a section holding CR, LF, NUL or ']' and a key holding CR,
// LF, NUL or '=' or starting with '[' or ';'; CR, LF and NUL in the value
// become spaces.
bool Write(const std::string& path, const std::string& section, const std::string& key,
           const std::string& value);
// The keys of one section written in order as Write writes each, the file
// replaced once; false when a name was refused (the others are written) or
// the file could not be saved (it is left as it was).
bool WriteKeys(const std::string& path, const std::string& section,
               const std::vector<std::pair<std::string, std::string>>& entries);
}  // namespace profile
