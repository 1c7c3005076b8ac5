/*
 * Reads a GIF from memory with giflib and composes each frame into 32-bit pixels. Read feeds the
 * file bytes to giflib, and DGifSlurp decodes every image in one go. GiflibFrames sizes a Canvas
 * to cover all frame rectangles, then for each frame it first applies the previous frame's
 * disposal, then draws the frame, then passes the canvas to `frame`. Clip keeps every rectangle
 * inside the canvas, and Save and Restore keep the pixels a dispose-previous frame covers.
 */
#include "giflib_frames.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

// The reader only refers to the file, so the file must outlive the giflib handle that stores this
// reader as UserData.
struct Reader {
    const QByteArray& file;
    qsizetype at = 0;
};

// giflib's input callback. It returns fewer bytes near the end: with a 10-byte file, `at` at 8 and
// `count` 4, it copies 2 bytes.
int Read(GifFileType* gif, GifByteType* out, int count) {
    auto& reader = *static_cast<Reader*>(gif->UserData);
    const int n = int(std::min<qsizetype>(count, reader.file.size() - reader.at));
    std::memcpy(out, reader.file.constData() + reader.at, size_t(n));
    reader.at += n;
    return n;
}

struct Rect {
    int left, top, width, height;
};

class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height, 0) {}

    // The frame's rectangle cut to the screen.
    Rect Clip(const GifImageDesc& d) const {
        // Example: Left -5, Width 20 on a canvas 10 wide gives left 0 and width clamp(15, 0, 10) -
        // 0 = 10.
        const int left = std::clamp(d.Left, 0, width_), top = std::clamp(d.Top, 0, height_);
        return {left, top, std::clamp(d.Left + d.Width, left, width_) - left,
                std::clamp(d.Top + d.Height, top, height_) - top};
    }

    void Draw(const SavedImage& image, const ColorMapObject& map, int transparent) {
        std::array<uint32_t, 256> colors{};
        for (int i = 0; i < map.ColorCount && i < 256; ++i)
            colors[size_t(i)] = 0xFF000000u | uint32_t(map.Colors[i].Red) << 16 | uint32_t(map.Colors[i].Green) << 8 |
                                map.Colors[i].Blue;
        // Indices past the map's colour count become opaque black, so no pixel reads an unset
        // colour.
        for (int i = map.ColorCount; i < 256; ++i) colors[size_t(i)] = 0xFF000000u;
        const GifImageDesc& d = image.ImageDesc;
        const Rect r = Clip(d);
        for (int y = 0; y < r.height; ++y) {
            // The source row skips the parts Clip cut off, at the top (r.top - d.Top) and on the
            // left (r.left - d.Left).
            const GifByteType* in = image.RasterBits + size_t(r.top - d.Top + y) * d.Width + (r.left - d.Left);
            uint32_t* out = Row(r.top + y) + r.left;
            // A transparent index leaves the pixel below it unchanged. NO_TRANSPARENT_COLOR
            // matches no byte.
            for (int x = 0; x < r.width; ++x)
                if (in[x] != transparent) out[x] = colors[in[x]];
        }
    }

    void Fill(const Rect& r, uint32_t value) {
        for (int y = 0; y < r.height; ++y) std::fill_n(Row(r.top + y) + r.left, r.width, value);
    }
    // Rows are packed r.width apart, which is the layout Restore reads back.
    std::vector<uint32_t> Save(const Rect& r) {
        std::vector<uint32_t> saved;
        for (int y = 0; y < r.height; ++y) saved.insert(saved.end(), Row(r.top + y) + r.left, Row(r.top + y) + r.left + r.width);
        return saved;
    }
    void Restore(const Rect& r, const std::vector<uint32_t>& saved) {
        for (int y = 0; y < r.height; ++y) std::copy_n(saved.data() + size_t(y) * r.width, r.width, Row(r.top + y) + r.left);
    }

    uint32_t* Row(int y) { return pixels_.data() + size_t(y) * width_; }
    const uint32_t* Data() const { return pixels_.data(); }
    int Width() const { return width_; }

private:
    int width_, height_;
    std::vector<uint32_t> pixels_;
};

}  // namespace

bool GiflibFrames(const QByteArray& file, const std::function<void(const uint32_t*, int)>& frame) {
    Reader reader{file};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, Read, &error);
    if (!gif) return false;
    if (DGifSlurp(gif) != GIF_OK || gif->ImageCount == 0) {
        DGifCloseFile(gif, &error);
        return false;
    }
    // The canvas size is the farthest right and bottom edge reached by any frame.
    int width = 0, height = 0;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const GifImageDesc& d = gif->SavedImages[i].ImageDesc;
        width = std::max(width, d.Left + d.Width);
        height = std::max(height, d.Top + d.Height);
    }
    Canvas canvas(width, height);
    // The previous frame's disposal is done before the next frame is drawn.
    int disposal = DISPOSAL_UNSPECIFIED;
    Rect area{};
    std::vector<uint32_t> covered;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        GraphicsControlBlock gcb{};
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, i, &gcb);
        // `area` and `covered` still belong to the previous frame here.
        if (disposal == DISPOSE_BACKGROUND) canvas.Fill(area, 0);
        if (disposal == DISPOSE_PREVIOUS) canvas.Restore(area, covered);
        disposal = gcb.DisposalMode;
        area = canvas.Clip(image.ImageDesc);
        // The save happens before the draw, so a later restore brings back the pixels that were
        // there before this frame.
        if (disposal == DISPOSE_PREVIOUS) covered = canvas.Save(area);
        // The frame's own map is used first, then the global one. A frame with neither map is not
        // drawn but is still reported.
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        if (map) canvas.Draw(image, *map, gcb.TransparentColor);
        frame(canvas.Data(), canvas.Width());
    }
    DGifCloseFile(gif, &error);
    return true;
}
