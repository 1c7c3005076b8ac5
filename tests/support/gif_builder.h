#pragma once
// GIF files built byte by byte, block by block, for the reader, the decoder,
// the player and the picture loaders. ImageData data is written with literal codes only (minimum
// code size 8, 9-bit codes, a clear code before the table would widen them),
// so it is independent of the encoder under test.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace giffix {

inline void Word(QByteArray& out, int v) { out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); }

// Size code of a table of `n` colours: 2^(code + 1) entries hold them.
inline int SizeCode(size_t n) {
    int code = 0;
    while ((size_t(2) << code) < n) ++code;
    return code;
}

inline void Table(QByteArray& out, const std::vector<QRgb>& colors) {
    const size_t entries = size_t(2) << SizeCode(colors.size());
    for (size_t i = 0; i < entries; ++i) {
        const QRgb c = i < colors.size() ? colors[i] : 0;
        out.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    }
}

inline QByteArray Header(int width, int height, const std::vector<QRgb>& global, const char* signature = "GIF89a") {
    QByteArray out(signature);
    Word(out, width);
    Word(out, height);
    out.append(char(global.empty() ? 0 : 0x80 | SizeCode(global.size()))).append(char(0)).append(char(0));
    if (!global.empty()) Table(out, global);
    return out;
}

inline QByteArray Netscape(int loops, const char* name = "NETSCAPE2.0") {
    QByteArray out("\x21\xFF\x0B");
    out.append(name);
    out.append("\x03\x01", 2);
    Word(out, loops);
    out.append(char(0));
    return out;
}

// Delay in hundredths of a second; `transparent` -1 for none.
inline QByteArray Gce(int delay, int disposal = 0, int transparent = -1) {
    QByteArray out("\x21\xF9\x04", 3);
    out.append(char(disposal << 2 | (transparent >= 0 ? 1 : 0)));
    Word(out, delay);
    out.append(char(transparent >= 0 ? transparent : 0)).append(char(0));
    return out;
}

struct ImageData {
    int left = 0, top = 0, width = 1, height = 1;
    // Colour indices in display order, row by row.
    std::vector<uint8_t> pixels;
    std::vector<QRgb> local;
    bool interlaced = false;
};

inline std::vector<int> StoredRows(int height, bool interlaced) {
    std::vector<int> rows;
    if (!interlaced) {
        for (int y = 0; y < height; ++y) rows.push_back(y);
        return rows;
    }
    for (auto [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int y = first; y < height; y += step) rows.push_back(y);
    return rows;
}

inline QByteArray ImageBlock(const ImageData& image) {
    QByteArray out(",");
    Word(out, image.left);
    Word(out, image.top);
    Word(out, image.width);
    Word(out, image.height);
    out.append(char((image.local.empty() ? 0 : 0x80 | SizeCode(image.local.size())) | (image.interlaced ? 0x40 : 0)));
    if (!image.local.empty()) Table(out, image.local);
    out.append(char(8));
    std::vector<uint8_t> data;
    uint32_t bits = 0;
    int count = 0;
    auto code = [&](int c) {
        bits |= uint32_t(c) << count;
        for (count += 9; count >= 8; count -= 8, bits >>= 8) data.push_back(uint8_t(bits));
    };
    int since_clear = 0;
    code(256);
    for (int y : StoredRows(image.height, image.interlaced))
        for (int x = 0; x < image.width; ++x) {
            if (since_clear == 254) {
                code(256);
                since_clear = 0;
            }
            code(image.pixels[size_t(y * image.width + x)]);
            ++since_clear;
        }
    code(257);
    if (count > 0) data.push_back(uint8_t(bits));
    for (size_t at = 0; at < data.size(); at += 255) {
        const size_t n = std::min<size_t>(255, data.size() - at);
        out.append(char(n)).append(reinterpret_cast<const char*>(data.data() + at), qsizetype(n));
    }
    out.append(char(0));
    return out;
}

// A width × height image of one colour index.
inline ImageData Solid(int left, int top, int width, int height, uint8_t index) {
    return ImageData{left, top, width, height, std::vector<uint8_t>(size_t(width * height), index), {}, false};
}

// Indices running through `colors` values, changing along rows and columns.
inline ImageData Pattern(int width, int height, int colors = 256) {
    ImageData image{0, 0, width, height, {}, {}, false};
    for (int i = 0; i < width * height; ++i) image.pixels.push_back(uint8_t((i * 7 + i / width) % colors));
    return image;
}

}  // namespace giffix
