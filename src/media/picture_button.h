#pragma once
// A button drawn from pictures: plain, highlighted (pointer over), selected,
// and one for while it is disabled, each stretched over the button, with an
// optional caption centred on it. White parts of the picture shown are
// see-through, so the button takes the outline of its picture. Pictures are
// given by the host (a null picture is none); the caption is GBK text.
#include "media/drawn_control.h"

#include <QRect>

#include <cstdint>
#include <functional>
#include <string>

class QPainter;

class inode_pic : public DrawnControl {
public:
    // Saved settings read: "inPic", "outPic", "Selectpic" (pictures), "wColor",
    // "wFontSize", "Word".
    inode_pic(QWidget* parent, std::string name, const QVariantMap& settings = {});

    // 0 plain, 1 highlighted, 2 selected; writing redraws.
    uint8_t iState() const { return iState_; }
    void SetIState(uint8_t state);
    const std::string& iCaption() const { return iCaption_; }
    void SetICaption(std::string gbk);
    // Read as iFont, written as iFontName: "" draws no caption.
    const std::string& iFont() const { return iFont_; }
    void SetIFontName(std::string gbk);
    // Points; 0 or less draws no caption.
    int16_t iFontSize() const { return iFontSize_; }
    void SetIFontSize(int16_t points);
    // &H00BBGGRR.
    uint32_t iColor() const { return iColor_; }
    void SetIColor(uint32_t bgr);
    // Where the caption stands, in the button's pixels; stored for the next
    // refresh. Without one the caption is one line across the whole button,
    // ending in an ellipsis where it is wider. In an area of its own it stands
    // whole: broken into lines, and in smaller type, down to
    // SMALLEST_FITTED_POINTS, where it must.
    const QRect& CaptionArea() const { return captionArea_; }
    void SetCaptionArea(const QRect& area) { captionArea_ = area; }
    static constexpr int SMALLEST_FITTED_POINTS = 8;

    // Stored for the next refresh.
    const QImage& MouseInPic() const { return MouseInPic_; }
    void SetMouseInPic(const QImage& picture) { MouseInPic_ = picture; }
    const QImage& iSelectPic() const { return iSelectPic_; }
    void SetISelectPic(const QImage& picture) { iSelectPic_ = picture; }
    const QImage& iNotPic() const { return iNotPic_; }
    void SetINotPic(const QImage& picture) { iNotPic_ = picture; }
    const QImage& MouseIcon() const { return MouseIcon_; }
    void SetMouseIcon(const QImage& picture) { MouseIcon_ = picture; }
    // Takes the picture as the shape and paints it at once, without the
    // caption. Written by reference, the button first takes the picture's size;
    // by value it keeps its own.
    const QImage& MouseOriPic() const { return MouseOriPic_; }
    void SetMouseOriPic(const QImage& picture, bool by_reference = false);

    // Stored and never used.
    int32_t Alignment = 0;

    // Enabled, cleared, caption "" in "宋体" 10 black, every picture but the
    // disabled one dropped; the state and the shape stay.
    void init();
    // The state changes work only while the button is enabled.
    void MouseIn();
    void SelectItem();
    void MouseOut();
    void refresh();

    MouseHandler MouseMove;
    MouseHandler MouseDown;
    MouseHandler MouseUp;
    // Raised by every SelectItem, whether or not the state changed.
    std::function<void()> ItemSelected;
    std::function<void()> DblClick;

private:
    const QImage& StatePicture() const;
    void DrawCaption();
    void DrawFittedCaption(QPainter& painter, QFont font, const QString& caption) const;
    void OnMouseMove(const QMouseEvent& mouse) override;
    void OnMousePress(const QMouseEvent& mouse) override;
    void OnMouseRelease(const QMouseEvent& mouse) override;
    void OnDoubleClick() override;
    void OnResize() override { refresh(); }
    void OnEnabledChange() override { refresh(); }

    uint8_t iState_ = 0;
    std::string iCaption_;
    std::string iFont_;
    int16_t iFontSize_ = 10;
    uint32_t iColor_ = 0;
    QRect captionArea_;
    QImage MouseOriPic_;
    QImage MouseInPic_;
    QImage iSelectPic_;
    QImage iNotPic_;
    QImage MouseIcon_;
};
