// Picture resources and their three loaders. The bytes are decoded in memory:
// no file is written, so a read-only program folder loads as well.
#include "media/media.h"
#include "platform/controls.h"
#include "platform/window_design.h"

#include <QFile>

namespace {

constexpr int kFirstId = 101;
constexpr int kLastId = 978;

// The loaders take GIF and JPEG only; the PNG sprite sheets have a reader of
// their own.
const char* FormatOf(const QByteArray& bytes) {
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return "GIF";
    if (bytes.startsWith("\xFF\xD8\xFF")) return "JPEG";
    return nullptr;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// A folder may change between two sources on it; the built-in resources never do.
PictureSource::PictureSource(QString root)
    : root_(std::move(root)), decoded_(root_ == ":" ? BuiltInDecoded() : std::make_shared<Decoded>()) {}

std::shared_ptr<PictureSource::Decoded> PictureSource::BuiltInDecoded() {
    static const std::shared_ptr<Decoded> built_in = std::make_shared<Decoded>();
    return built_in;
}

QString PictureSource::Path(int id) const {
    if (id < kFirstId || id > kLastId) return {};
    for (const char* extension : {"gif", "jpg", "png"}) {
        const QString path = QStringLiteral("%1/pictures/%2.%3").arg(root_).arg(id).arg(extension);
        if (QFile::exists(path)) return path;
    }
    return {};
}

QByteArray PictureSource::Bytes(int id) const {
    const QString path = Path(id);
    return path.isEmpty() ? QByteArray() : ReadAll(path);
}

std::unique_ptr<QIODevice> PictureSource::Open(int id) const {
    const QString path = Path(id);
    if (path.isEmpty()) return nullptr;
    auto file = std::make_unique<QFile>(path);
    return file->open(QIODevice::ReadOnly) ? std::move(file) : nullptr;
}

QImage PictureSource::Picture(int id) {
    auto& decoded = decoded_->pictures;
    if (const auto found = decoded.find(id); found != decoded.end()) return found->second;
    const QByteArray bytes = Bytes(id);
    const char* format = FormatOf(bytes);
    QImage image = format ? QImage::fromData(bytes, format) : QImage();
    decoded.emplace(id, image);
    return image;
}

// Element n of a control array, "Image1(0)", is stored as "Image1_0".
QImage PictureSource::FormPicture(const std::string& form, const std::string& control) {
    const auto [found, added] = decoded_->form_pictures.try_emplace(form + "_" + control);
    if (!added) return found->second;
    QString name = QString::fromStdString(control);
    if (name.endsWith(')') && name.contains('(')) name = name.chopped(1).replace('(', '_');
    const QString path = QStringLiteral("%1/forms/%2_%3.png").arg(root_, QString::fromStdString(form), name);
    found->second = ScreenReady(QImage(path));
    return found->second;
}

bool Media::LoadResPicture(Control& control, int id) {
    const QImage image = pictures.Picture(id);
    if (image.isNull()) return false;
    control.SetPicture(id, image);
    return true;
}

QImage Media::LoadResPictureObject(int id) { return pictures.Picture(id); }

QByteArray Media::ReadGifResource(int id) { return pictures.Bytes(id); }

std::unique_ptr<QIODevice> Media::OpenResource(int id) { return pictures.Open(id); }

bool Media::LoadFormPicture(Control& control, const std::string& form) {
    const QImage image = pictures.FormPicture(form, control.Name());
    if (image.isNull()) return false;
    control.SetPicture(-1, image);
    return true;
}

void Media::LoadFormPictureWhenShown(PictureBox& panel, const std::string& form) {
    panel.SetDuePicture([this, form, control = panel.Name()] { return pictures.FormPicture(form, control); });
}
