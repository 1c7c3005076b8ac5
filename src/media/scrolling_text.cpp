#include "media/scrolling_text.h"

#include "media/media_constants.h"
#include "platform/spaces.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kLargestFont = 24;
constexpr int kStartFont = 16;

int16_t Next(int16_t slot) { return int16_t((slot + 1) % moveWord::kSlots); }
int16_t Previous(int16_t slot) { return int16_t((slot + moveWord::kSlots - 1) % moveWord::kSlots); }

// The widest line.
double TextWidth(const QFontMetricsF& metrics, const QString& text) {
    double widest = 0;
    for (const QString& line : text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// From the area's top left, lines broken only where the text breaks them,
// cut off at the area's edges.
void Print(QPainter& painter, const QRect& area, const QString& text, uint32_t bgr) {
    painter.setPen(BgrColor(bgr));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace

moveWord::moveWord(QWidget* parent, std::string name) : DrawnControl(parent, std::move(name), kRed) {
    // The text is seen against the see-through red: smoothed edges would
    // leave a red fringe around every letter.
    QFont font = Widget()->font();
    font.setPointSize(kStartFont);
    font.setStyleStrategy(QFont::NoAntialias);
    Widget()->setFont(font);
}

void moveWord::SetFontSize(int16_t points) {
    if (!Widget()) return;
    QFont font = Widget()->font();
    font.setPointSize(std::clamp<int>(points, kSmallestFont, kLargestFont));
    Widget()->setFont(font);
}

void moveWord::SetBackPic(const QImage& picture) {
    BackPic_ = picture;
    if (picture.isNull()) return;
    Move(Left(), Top(), picture.width(), picture.height());
    SetShape(picture);
}

// A full ring refuses: storing one more would make it read empty and lose
// every waiting message.
double moveWord::Add(const std::string& text, uint32_t fore, uint32_t shade, uint8_t priority) {
    std::string trimmed = TrimSpaces(text);
    if (trimmed.empty() || Waiting() == kCapacity) return 0;
    Message message{++id_counter_, std::move(trimmed), fore, shade};
    const double id = message.id;
    if (priority == 0) {
        queue_[tail_] = std::move(message);
        tail_ = Next(tail_);
    } else {
        PutNext(std::move(message));
    }
    if (!Timer1.Enabled()) {
        Timer1.SetInterval(speed_);
        Timer1.SetEnabled(true);
        step_count_ = 0;
        steps_ = 0;
    }
    return id;
}

// While a message scrolls the new one follows it. Between the end of a
// message and the next tick it is stored as after that tick, which takes the
// next waiting message first; otherwise it goes before all waiting messages.
void moveWord::PutNext(Message message) {
    if (step_count_ > 0 || (changing_over_ && Waiting() > 0)) {
        const int16_t before = Previous(head_);
        queue_[before] = std::move(queue_[head_]);
        queue_[head_] = std::move(message);
        head_ = before;
    } else {
        head_ = Previous(head_);
        queue_[head_] = std::move(message);
    }
}

// A message is drawn first just beyond the right edge, then 6 pixels further
// left on each tick until its text and two spaces have left the strip; the
// tick after that ends it.
void moveWord::Timer1_Timer() {
    if (step_count_ == 0) {
        changing_over_ = false;
        if (head_ != tail_) TakeHead();
        return;
    }
    if (step_count_ > steps_ && steps_ > 0) {
        double id = current_.id;
        if (EndShow) EndShow(id);
        head_ = Next(head_);
        changing_over_ = true;
        step_count_ = 0;
        return;
    }
    PrintText(current_.text, current_.fore, current_.shade);
    ShowDrawing();
    ++step_count_;
}

void moveWord::TakeHead() {
    current_ = queue_[head_];
    const QFontMetricsF metrics(Widget()->font(), &Canvas());
    const double width = TextWidth(metrics, DisplayText(current_.text + "  ")) + Widget()->width();
    steps_ = int32_t(std::lround(width)) / kStepWidth + 1;
    PrintText(current_.text, current_.fore, current_.shade);
    ShowDrawing();
    step_count_ = 1;
}

void moveWord::PrintText(const std::string& text, uint32_t fore, uint32_t shade) {
    QImage& canvas = Canvas();
    Clear(QColor::fromRgb(kRed));
    if (!BackPic_.isNull()) DrawStretched(BackPic_);
    if (!text.empty() && !canvas.isNull()) {
        const int x = int(std::lround(canvas.width() - double(kStepWidth) * step_count_));
        const QRect area(x, 2, canvas.width() - x, canvas.height() - 2);
        const QString shown = DisplayText(text);
        QPainter painter(&canvas);
        painter.setFont(Widget()->font());
        if (shade_) Print(painter, area, shown, shade);
        Print(painter, area.translated(-1, -1), shown, fore);
    }
    SetShape(canvas);
}
