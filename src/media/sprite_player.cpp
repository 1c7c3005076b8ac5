#include "media/sprite_player.h"

#include "platform/painted_surface.h"

#include <QImageReader>
#include <QPainter>
#include <limits>
#include <utility>

// No window of its own: the player stacks among the images and labels.
APNG::APNG(QWidget* parent, std::string name, ResourceReader read_resource)
    : Control(new PaintedSurface(parent), std::move(name), Layer::Graphical), read_resource_(std::move(read_resource)) {
    static_cast<PaintedSurface*>(Widget())->onPaint = [this](QPainter& painter) { DrawSheetCell(painter); };
}

namespace {

// The size a picture's header gives, the format taken from the data; empty
// when there is no picture.
QSize SheetSize(QIODevice* device) {
    if (!device) return {};
    QImageReader reader(device);
    return reader.canRead() ? reader.size() : QSize();
}

}  // namespace

int32_t APNG::LoadAnimation(int32_t resource, int32_t left, int32_t top, int32_t columns, int32_t rows) {
    if (columns <= 0 || rows <= 0 || !read_resource_) return 0;
    const QSize size = SheetSize(read_resource_(resource).get());
    if (size.isEmpty()) return 0;
    m_Sheet = {size.width(), size.height(), columns, rows, left, top, size.width() / columns, size.height() / rows};
    m_SheetResource = resource;
    m_FrameBitmap = QImage();
    Repaint();
    return 0;
}

// Null when the surface cannot be had: the cells then draw empty.
const QImage& APNG::FrameBitmap() {
    if (m_SheetResource) {
        const std::unique_ptr<QIODevice> device = read_resource_(*std::exchange(m_SheetResource, std::nullopt));
        if (device) m_FrameBitmap = QImageReader(device.get()).read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return m_FrameBitmap;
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
    painter.drawImage(QPoint(m_Sheet.CellLeft, m_Sheet.CellTop), FrameBitmap(), cell);
}

void APNG::Repaint() {
    if (Widget()) Widget()->update();
}
