#pragma once
// Pictures for the self-drawing controls and what to read back from their
// drawings.
#include <QColor>
#include <QImage>
#include <QRect>

namespace drawn {

// A picture of one colour whose left column is `edge` (a see-through colour).
inline QImage Picture(QColor fill, int width = 8, int height = 4, QColor edge = Qt::white) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    for (int y = 0; y < height; ++y) image.setPixelColor(0, y, edge);
    return image;
}

// The smallest rectangle holding every pixel of the colour; null when none does.
inline QRect Bounds(const QImage& image, QColor colour) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb()) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace drawn
