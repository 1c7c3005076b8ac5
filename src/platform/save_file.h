#pragma once
// Files replaced whole: written under a temporary name and renamed over the
// old file only once every byte has reached the disk's buffers.
#include <QString>
#include <string>
#include <string_view>

namespace save_file {
// "" once the file at `path` holds `bytes`; else why not, the old file left
// as it was.
std::string SaveWhole(const QString& path, std::string_view bytes);
// A write past the process's file-size limit then fails like any other
// write instead of ending the process. Called once at start-up.
void IgnoreFileSizeSignal();
}  // namespace save_file
