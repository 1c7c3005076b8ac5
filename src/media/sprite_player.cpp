#include "media/sprite_player.h"

#include "platform/painted_surface.h"

#include <QPainter>
#include <limits>

APNG::APNG(QWidget* parent, std::string name, ResourceReader read_resource)
    : Control(new PaintedSurface(parent), std::move(name)), read_resource_(std::move(read_resource)) {
    static_cast<PaintedSurface*>(Widget())->onPaint = [this](QPainter& painter) { DrawSheetCell(painter); };
}

// The format is taken from the data.
QImage APNG::LoadImageFromResource(int32_t resource) const {
    return read_resource_ ? QImage::fromData(read_resource_(resource)) : QImage();
}

int32_t APNG::LoadAnimation(int32_t resource, int32_t left, int32_t top, int32_t columns, int32_t rows) {
    if (columns <= 0 || rows <= 0) return 0;
    const QImage sheet = LoadImageFromResource(resource);
    if (sheet.isNull()) return 0;
    m_Sheet = {sheet.width(), sheet.height(), columns, rows, left, top, sheet.width() / columns,
               sheet.height() / rows};
    // Null when the surface cannot be had: the cells then draw empty.
    m_FrameBitmap = sheet.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Repaint();
    return 0;
}

void APNG::Pause(int32_t frame) {
    Timer1.SetEnabled(false);
    if (frame < 0) return;
    m_FrameIndex = frame;
    Repaint();
}

void APNG::Start(int32_t frame, int32_t interval) {
    if (frame >= 0) {
        m_FrameIndex = frame;
        Repaint();
    }
    if (interval > 0) Timer1.SetInterval(interval);
    Timer1.SetEnabled(true);
}

// A hidden control is never painted, so the tick itself keeps the number
// within the cells (the paint shows the same cell either way).
void APNG::Timer1_Timer() {
    const int64_t cells = int64_t(m_Sheet.Columns) * m_Sheet.Rows;
    if (cells > 0) m_FrameIndex = int32_t(m_FrameIndex % cells);
    m_FrameIndex = m_FrameIndex < std::numeric_limits<int32_t>::max() ? m_FrameIndex + 1 : 0;
    Repaint();
}

void APNG::DrawSheetCell(QPainter& painter) {
    if (m_Sheet.Columns <= 0 || m_Sheet.Rows <= 0) return;
    m_FrameIndex = int32_t(m_FrameIndex % (int64_t(m_Sheet.Columns) * m_Sheet.Rows));
    const int column = m_FrameIndex % m_Sheet.Columns;
    const int row = m_FrameIndex / m_Sheet.Columns;
    const QRect cell(column * m_Sheet.CellWidth, row * m_Sheet.CellHeight, m_Sheet.CellWidth, m_Sheet.CellHeight);
    painter.drawImage(QPoint(m_Sheet.CellLeft, m_Sheet.CellTop), m_FrameBitmap, cell);
}

void APNG::Repaint() {
    if (Widget()) Widget()->update();
}
