#pragma once
// The variable-width LZW decoder of GIF image data, and the frame strip it
// fills: one 8-bit bitmap holding the colour indices of every frame side by
// side. A frame is shown in its own colours only when it is drawn.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

class GifStrip {
public:
    GifStrip() = default;
    // A strip of zeros; empty when the memory cannot be had.
    GifStrip(int32_t width, int32_t height);

    int32_t Width = 0;
    int32_t Height = 0;

    // Rows top-down, Width bytes each.
    std::span<const uint8_t> Bits() const { return {bits_.get(), size_t(Width) * size_t(Height)}; }
    uint8_t* Row(int32_t y) { return bits_.get() + size_t(y) * size_t(Width); }
    const uint8_t* Row(int32_t y) const { return bits_.get() + size_t(y) * size_t(Width); }

private:
    struct Free {
        void operator()(uint8_t* bits) const { std::free(bits); }
    };
    // From calloc: a large strip comes as fresh zeroed pages, with no pass to clear it.
    std::unique_ptr<uint8_t[], Free> bits_;
};

// Decodes the image whose span starts at its image separator into `width` ×
// `height` colour indices at `dest`, rows `stride` bytes apart, in display
// order whether the image is interlaced or not. Nothing outside that area is
// written. Returns false when the span holds no decodable image (a cut
// descriptor, a minimum code size outside 1 to 8). Data that ends early or
// holds an impossible code stops the decode there: the pixels not reached
// keep what they held.
bool DecodeGifImage(std::span<const uint8_t> span, int32_t width, int32_t height, uint8_t* dest, ptrdiff_t stride);
