#pragma once
// An item's picture with a count in its bottom-right corner, in white bold
// figures. Pure red (&HFF) parts of the picture are see-through.
#include "media/drawn_control.h"

#include <cstdint>
#include <string>

class iPic : public DrawnControl {
public:
    // Saved setting read: "inPic" (the picture).
    iPic(QWidget* parent, std::string name, const QVariantMap& settings = {});

    // Points, read to the nearest whole number; written within 8..12, redraws.
    int16_t FontSize() const;
    void SetFontSize(int16_t points);
    // GBK text; writing redraws.
    const std::string& text() const { return text_; }
    void SetText(std::string gbk);
    // Sizes the control to the picture and paints it at once, without the
    // count; none (a null picture) leaves the drawing as it is.
    const QImage& BackPic() const { return BackPic_; }
    void SetBackPic(const QImage& picture);

    void refresh();

    MouseHandler MouseMove;

private:
    void DrawCount();
    void OnMouseMove(const QMouseEvent& mouse) override { RaiseMouse(MouseMove, mouse); }

    QImage BackPic_;
    std::string text_;
};
