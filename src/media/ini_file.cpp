#include "ini_file.h"

#include "platform/event_log.h"
#include "platform/spaces.h"

#include <string>

namespace {

constexpr int kBufferSize = 1024;

// The value as it sits in the reader's buffer of spaces after its zero
// terminator: trimming stops at that terminator, so only spaces at the value's
// start and the buffer's padding go; then every zero character is dropped.
std::string FromBuffer(const std::string& value) {
    std::string buffer = value + '\0' + std::string(kBufferSize - 1 - value.size(), ' ');
    buffer = TrimSpaces(buffer);
    std::erase(buffer, '\0');
    return buffer;
}

}  // namespace

std::string classIniFile::GetIniKey(const std::string& section, const std::string& key) const {
    if (!read_ || read_->Path() != INIFileName) read_.emplace(INIFileName);
    return FromBuffer(read_->Get(section, key, "", kBufferSize));
}

void classIniFile::WriteIniKey(const std::string& section, const std::string& key, const std::string& value) const {
    Saved(profile::Write(INIFileName, section, key, value));
}

void classIniFile::WriteIniKeys(const std::string& section,
                                const std::vector<std::pair<std::string, std::string>>& keys) const {
    Saved(profile::WriteKeys(INIFileName, section, keys));
}

// The game plays on after a failed save: the file keeps what it held.
void classIniFile::Saved(const profile::Written& written) const {
    read_.reset();
    if (!written.save_error.empty() && log) log->Write({"save-failed", INIFileName, written.save_error});
}
