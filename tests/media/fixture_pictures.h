#pragma once
// Picture files for the loaders, written into a folder laid out as the
// program's resources: <root>/pictures/<id>.<ext>, <root>/forms/<name>.png.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace fixture {

// Palette of the GIFs written here, by pixel value.
inline const QColor kGifColors[4] = {Qt::black, Qt::white, Qt::red, Qt::blue};

// A one-colour GIF89a. Its LZW stream sends a clear code after every two
// pixels, so the codes stay 3 bits wide and no string table is needed.
inline QByteArray Gif(int width, int height, uint8_t colour = 2) {
    QByteArray out("GIF89a");
    auto u16 = [&out](int v) { out.append(char(v & 0xFF)).append(char(v >> 8)); };
    u16(width);
    u16(height);
    out.append(char(0x81)).append(char(0)).append(char(0));  // 4-entry global table
    for (const QColor& c : kGifColors) out.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
    out.append(',');
    u16(0);
    u16(0);
    u16(width);
    u16(height);
    out.append(char(0)).append(char(2));  // no local table; minimum code size 2
    std::vector<uint8_t> data;
    uint32_t bits = 0;
    int count = 0;
    auto code = [&](int c) {
        bits |= uint32_t(c) << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8) data.push_back(uint8_t(bits));
    };
    for (int i = 0; i < width * height; ++i) {
        if (i % 2 == 0) code(4);
        code(colour);
    }
    code(5);
    if (count > 0) data.push_back(uint8_t(bits));
    for (size_t at = 0; at < data.size(); at += 255) {
        const size_t n = std::min<size_t>(255, data.size() - at);
        out.append(char(n)).append(reinterpret_cast<const char*>(data.data() + at), int(n));
    }
    out.append(char(0)).append(';');
    return out;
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
