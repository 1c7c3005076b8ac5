#pragma once
// Picture files for the loaders, written into a folder laid out as the
// program's resources: <root>/pictures/<id>.<ext>, <root>/forms/<name>.png.
#include "gif_builder.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace fixture {

// Palette of the GIFs written here, by pixel value.
inline const QColor kGifColors[4] = {Qt::black, Qt::white, Qt::red, Qt::blue};

// A one-colour GIF89a over that palette.
inline QByteArray Gif(int width, int height, uint8_t colour = 2) {
    std::vector<QRgb> palette;
    for (const QColor& c : kGifColors) palette.push_back(c.rgb());
    return giffix::Header(width, height, palette) + giffix::ImageBlock(giffix::Solid(0, 0, width, height, colour)) + ";";
}

inline QByteArray Encoded(int width, int height, const char* format, QColor colour = Qt::green) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

inline void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(path.section('/', 0, -2));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

inline void WritePicture(const QString& root, int id, const char* extension, const QByteArray& bytes) {
    Write(QStringLiteral("%1/pictures/%2.%3").arg(root).arg(id).arg(extension), bytes);
}

}  // namespace fixture
