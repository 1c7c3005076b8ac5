// Every label of a window is readable on what lies under it: its colour
// against the average colour of the window's picture under the label (or the
// label's own background) reaches a contrast of 4.5:1, as relative luminance
// defines it for text.
#include "every_window.h"

#include <QLabel>
#include <cmath>

namespace {

constexpr double MIN_CONTRAST = 4.5;
// An empty label is measured over the place its first characters will take.
constexpr int MIN_SIDE = 16;

double Channel(double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Channel(c.red()) + 0.7152 * Channel(c.green()) + 0.0722 * Channel(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Average(const QImage& image, const QRect& area) {
    const QRect r = area.intersected(image.rect());
    double red = 0, green = 0, blue = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red();
            green += c.green();
            blue += c.blue();
        }
    const double n = std::max(1, r.width() * r.height());
    return QColor(static_cast<int>(red / n), static_cast<int>(green / n), static_cast<int>(blue / n));
}

// The text labels of a window.
std::vector<QLabel*> TextLabels(QWidget* window) {
    std::vector<QLabel*> labels;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->property("mjControl").toBool() && label->window() == window && label->textFormat() == Qt::PlainText)
            labels.push_back(label);
    return labels;
}

// The window as it looks without its text labels.
QImage Background(QWidget* window, const std::vector<QLabel*>& labels) {
    std::vector<QLabel*> shown;
    for (QLabel* label : labels)
        if (!label->isHidden()) shown.push_back(label);
    for (QLabel* label : shown) label->hide();
    const QImage picture = window->grab().toImage();
    for (QLabel* label : shown) label->show();
    return picture;
}

void ExpectReadable(QWidget* window) {
    const std::vector<QLabel*> labels = TextLabels(window);
    const QImage background = Background(window, labels);
    for (QLabel* label : labels) {
        QRect area(label->mapTo(window, QPoint(0, 0)), label->size());
        area.setWidth(std::max(area.width(), MIN_SIDE));
        area.setHeight(std::max(area.height(), MIN_SIDE));
        const QColor back = label->autoFillBackground() ? label->palette().color(QPalette::Window) : Average(background, area);
        const QColor text = label->palette().color(QPalette::WindowText);
        EXPECT_GE(Contrast(text, back), MIN_CONTRAST)
            << window->objectName().toStdString() << "." << label->objectName().toStdString() << " "
            << text.name().toStdString() << " on " << back.name().toStdString();
    }
}

TEST(LabelContrast, EveryLabelOfTheTableAndItsWindowsIsReadable) {
    TableClient tc;
    Client& client = tc.client();
    LoadEveryWindow(client);
    for (QWidget* window : OtherWindows(client.mainForm.Widget())) ExpectReadable(window);
    ExpectReadable(client.mainForm.Widget());
}

}  // namespace
