#pragma once
// One image as a complete GIF89a file: the image is its own logical screen,
// a 256-entry global colour table, an optional transparent index, minimum
// code size 8 and the hashed variable-width LZW compressor of the classic
// compress program.
#include "media/gif_reader.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <optional>

// `pixels` holds `height` rows of `width` colour indices, `stride` bytes apart.
// Palette entries past its count are written black.
QByteArray EncodeGifFrame(const uint8_t* pixels, ptrdiff_t stride, int32_t width, int32_t height,
                          const GifPalette& palette, std::optional<uint8_t> transparent);
