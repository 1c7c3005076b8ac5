#include "media/item_picture.h"

#include "media/media_constants.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kLargestFont = 12;
// The host never sets the size; the count is drawn at this one until it does.
constexpr double kDefaultFontSize = 9;

}  // namespace

iPic::iPic(QWidget* parent, std::string name, const QVariantMap& settings)
    : DrawnControl(parent, std::move(name), kRed) {
    QFont font = Widget()->font();
    font.setPointSizeF(kDefaultFontSize);
    Widget()->setFont(font);
    SetBackPic(saved::Picture(settings, "inPic"));
}

int16_t iPic::FontSize() const { return Widget() ? int16_t(std::lround(Widget()->font().pointSizeF())) : 0; }

void iPic::SetFontSize(int16_t points) {
    if (!Widget()) return;
    QFont font = Widget()->font();
    font.setPointSize(points <= kSmallestFont ? kSmallestFont : std::min<int>(points, kLargestFont));
    Widget()->setFont(font);
    refresh();
}

void iPic::SetText(std::string gbk) {
    text_ = std::move(gbk);
    refresh();
}

void iPic::SetBackPic(const QImage& picture) {
    BackPic_ = picture;
    if (picture.isNull()) return;
    Move(Left(), Top(), picture.width(), picture.height());
    SetShape(picture);
    DrawStretched(picture);
    ShowDrawing();
}

// With a count the finished drawing is the shape, so the figures show even
// where they cover see-through red.
void iPic::refresh() {
    Clear(Qt::transparent);
    if (!BackPic_.isNull()) {
        DrawStretched(BackPic_);
        if (text_.empty()) {
            SetShape(BackPic_);
        } else {
            DrawCount();
            SetShape(Canvas());
        }
    }
    ShowDrawing();
}

// White and bold, whatever colour and weight the host gave the control; not
// smoothed, since the figures may stand on see-through red.
void iPic::DrawCount() {
    QImage& canvas = Canvas();
    if (canvas.isNull()) return;
    QFont font = Widget()->font();
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    const QString count = DisplayText(text_);
    const QFontMetricsF metrics(font, &canvas);
    const QPointF at(canvas.width() - metrics.horizontalAdvance(count),
                     canvas.height() - metrics.height() + metrics.ascent());
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(at, count);
}
