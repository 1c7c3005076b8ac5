#pragma once
// Names of photo files.
#include <string>

class QDateTime;

// The moment as year, month, day, hour, minute and second, zero-padded.
std::string PhotoName(const QDateTime& moment);
// The folder's path for a photo of that name, with "_2", "_3"... once taken.
std::string FreePhotoPath(const std::string& folder, const std::string& name);
