#pragma once
// INI files with the Windows profile rules: sections and keys compared without
// case, values trimmed, at most size - 1 bytes returned, missing file, section
// or key created on write. Bytes are kept as they are (GBK).
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace profile {

struct Parsed;

// One reading of a file, parsed once, for as many keys as its reader wants.
// A missing or unreadable file reads as empty.
class File {
public:
    explicit File(std::string path);
    const std::string& Path() const { return path_; }
    std::string Get(const std::string& section, const std::string& key, const std::string& fallback,
                    int size = 1024) const;

private:
    std::string path_;
    std::shared_ptr<const Parsed> parsed_;
};

// One key from a reading made for it alone.
std::string Get(const std::string& path, const std::string& section, const std::string& key,
                const std::string& fallback, int size = 1024);

// What a write did: true when every name was written and the file saved.
struct Written {
    bool refused = false;    // a name was refused; the others are written
    std::string save_error;  // why the file was not saved, left as it was; "" when saved or nothing to save
    explicit operator bool() const { return !refused && save_error.empty(); }
};

// Refuses a section holding CR, LF, NUL or ']' and a key holding CR, LF, NUL
// or '=' or starting with '[' or ';'; CR, LF and NUL in the value become
// spaces.
Written Write(const std::string& path, const std::string& section, const std::string& key, const std::string& value);
// The keys of one section written in order as Write writes each; the file is
// read once and replaced once.
Written WriteKeys(const std::string& path, const std::string& section,
                  const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace profile
