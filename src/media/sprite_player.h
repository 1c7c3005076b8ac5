#pragma once
// Shows one cell of a sprite sheet and, on its own timer, steps through the
// cells row by row, wrapping round to the first. The sheet, a PNG (or GIF)
// picture resource, is rendered once per load into one premultiplied ARGB
// surface, when it is first drawn: most sheets wait hidden from the start-up
// on, and the largest would cost the start-up its decoding and megabytes of
// memory. Each paint copies one cell out of it, unscaled. The control raises
// no events.
#include "platform/controls.h"
#include "platform/timer.h"

#include <QIODevice>
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPainter;

// A picture resource opened for reading, null when there is none.
using ResourceReader = std::function<std::unique_ptr<QIODevice>(int id)>;

struct SheetInfo {
    int32_t SheetWidth = 0;
    int32_t SheetHeight = 0;
    int32_t Columns = 0;
    int32_t Rows = 0;
    // Where the cell is drawn in the control.
    int32_t CellLeft = 0;
    int32_t CellTop = 0;
    // Whole-number quotients: the rest of a sheet that is not a multiple of
    // the grid is never shown.
    int32_t CellWidth = 0;
    int32_t CellHeight = 0;
};

class APNG : public Control {
public:
    APNG(QWidget* parent, std::string name, ResourceReader read_resource);

    // Always 0. A grid of no columns or rows, or a resource that is missing
    // or no picture, changes nothing; the cell number is kept across loads.
    int32_t LoadAnimation(int32_t resource, int32_t left, int32_t top, int32_t columns, int32_t rows);
    // Stops stepping; a frame of 0 or more becomes the cell on show.
    void Pause(int32_t frame = -1);
    // A frame of 0 or more becomes the cell on show, an interval above 0 the
    // step time in ms (else the last one stays); then steps.
    void Start(int32_t frame = -1, int32_t interval = 0);

    void Timer1_Timer();
    Timer Timer1{[this] { Timer1_Timer(); }, 0};

    SheetInfo m_Sheet;
    // The sheet as premultiplied ARGB, read and rendered at this first call
    // after a load; null while none is loaded.
    const QImage& FrameBitmap();
    // Counted row by row from 0; a paint brings it back within the cells.
    int32_t m_FrameIndex = 0;

private:
    void DrawSheetCell(QPainter& painter);
    void Repaint();

    ResourceReader read_resource_;
    // The loaded sheet's resource, until it is rendered: a load reads only
    // the header, for the sizes.
    std::optional<int32_t> m_SheetResource;
    QImage m_FrameBitmap;
};
