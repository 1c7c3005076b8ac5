// Photos: a position's last frame written unchanged into the photo folder of
// the program folder, under the moment's date and time. Names are padded so
// that they sort and do not collide across dates; a name already taken gets a
// suffix; nothing is written for an empty frame, and the photo line shows only
// once the whole file is on disk.
#include "video/photos.h"

#include "app/client.h"
#include "platform/process.h"
#include "platform/shell.h"
#include "platform/save_file.h"

#include <QDateTime>
#include <filesystem>

namespace {

std::string PhotoFolder(Client& client) { return client.platform.process.ProgramFolder() + "/photo"; }

// A file named "photo" in its place leaves the folder missing.
bool EnsurePhotoFolder(const std::string& folder) {
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) std::filesystem::create_directory(folder, error);
    return std::filesystem::is_directory(folder, error);
}

}  // namespace

std::string PhotoName(const QDateTime& moment) {
    return moment.toString(QStringLiteral("yyyyMMddHHmmss")).toStdString();
}

std::string FreePhotoPath(const std::string& folder, const std::string& name) {
    std::error_code error;
    std::string path = folder + "/" + name + ".bmp";
    for (int n = 2; std::filesystem::exists(path, error); ++n) path = folder + "/" + name + "_" + std::to_string(n) + ".bmp";
    return path;
}

void Video::OpenPhotoFolder() {
    const std::string folder = PhotoFolder(client);
    EnsurePhotoFolder(folder);
    client.platform.shell.OpenFolder(folder);
}

void Video::TakePhoto(int index) {
    const VideoFrame& frame = LastFrame(index);
    const std::string folder = PhotoFolder(client);
    if (frame.empty() || !EnsurePhotoFolder(folder)) return;
    const std::string path = FreePhotoPath(folder, PhotoName(QDateTime::currentDateTime()));
    const std::string_view bytes(reinterpret_cast<const char*>(frame.data()), frame.size());
    if (save_file::SaveWhole(QString::fromStdString(path), bytes).empty()) ShowPhotoSavedMessage();
}
