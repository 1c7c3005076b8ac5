/*
 * Builds and lays out one pop-out window from a table of twip designs, converted to pixels and
 * scaled by the session's layout scale. The constructor sizes the window and its display for the
 * starting size, Normal, then creates the three button images and hands each click to the callback
 * with the button's number. ChangeSize stores the new size, then reloads the background, resizes
 * the window and display, moves the window, and rescales and lines up the buttons. Resizing has to
 * come before placing, because every placement reads the window's new Width and Height. Every
 * placement is measured from the table window's position and size.
 */
#include "video/pop_out_window.h"

#include "app/client.h"
#include "platform/gbk.h"

namespace {

// One twip in pixels, at 15 twips per pixel: a 2400-twip display width becomes 160 pixels at scale
// 1.
constexpr double kTwip = 1.0 / 15;

// Design reads these by the PopOutSize value, so kSizes must list the sizes in the order Small,
// Normal, Large.
struct SizeDesign {
    double width, height;                                            // the window
    double display_width, display_height, display_left, display_top;  // its display
};
// Twips.
constexpr SizeDesign kSizes[] = {{2625, 2070, 2400, 1800, 110, 230},
                                 {4140, 3225, 3840, 2880, 150, 240},
                                 {6510, 5115, 6000, 4500, 240, 480}};
// Fractions of the table window's width and height added to the centred place:
// at an opening, and after a change to small or normal, by window.
constexpr double kOpening[4][2] = {{-0.2, 0.2}, {-0.25, -0.2}, {0, -0.2}, {0.25, -0.2}};
// Rows are indexed by window, 0 to 3. PlaceAfterChange uses kChanged only for Small and Normal,
// because Large is placed against the table window's edges.
constexpr double kChanged[4][2] = {{-0.2, 0.2}, {-0.2, -0.2}, {0.2, -0.2}, {-0.2, -0.2}};
// The buttons' lefts after a change to normal, twips.
constexpr double kNormalLefts[] = {3750, 3380, 3000};

// The size is converted to an int and used directly as an index into kSizes, with no range check.
const SizeDesign& Design(PopOutSize size) { return kSizes[static_cast<int>(size)]; }

}  // namespace

PopOutWindow::PopOutWindow(Client& client, int index, std::function<void(int)> button)
    : Form(index == 0 ? "frm_Local" : "frm_Remote" + std::to_string(index)),
      background(Widget(), "Background"),
      vshow(Widget(), "vshow"),
      client_(client),
      index_(index),
      drag_(*this, WindowDrag::Buttons::LeftOnly) {
    // Three is added to the background picture index in SetBackground, which switches to the
    // second set of pictures.
    SetFrameless(true);
    SetShowInTaskbar(false);
    background.SetStretch(true);
    offset = client.session.g_scale_x < 1 ? 3 : 0;
    SetBackground();
    // The display scales its frames to its size, always.
    vshow.SetStretch(true);
    // This must run before the buttons are placed, because each button's left edge is measured
    // from Width().
    SizeWindowAndDisplay();
    const TableSession& s = client.session;
    for (int i = 0; i < 3; ++i) {
        ImgCmd[i] = std::make_unique<Image>(Widget(), ArrayName("ImgCmd", i));
        Image& b = *ImgCmd[i];
        b.SetStretch(true);
        client.media.LoadFormPicture(b, Name());
        // Each button is 225 twips wide. Button i's left is Width minus the display's left margin,
        // minus (i + 1) widths, minus half a width for each earlier button. At Normal size and
        // scale 1 that gives 276 − 10 − 15 = 251 for button 0, 228.5 for button 1 and 206 for
        // button 2.
        const double w = 225 * kTwip * s.g_scale_x;
        b.Move(Width() - Design(size_).display_left * kTwip * s.g_scale_x - (i + 1) * w - 0.5 * i * w, 0, w,
               240 * kTwip * s.g_scale_y);
        b.SetVisible(true);
        b.ZOrder(0);
        // Each lambda holds its own copy of the callback and its own i, so a click reports that
        // button's number.
        clicks_[i] = std::make_unique<MouseEvents>(b, nullptr, [button, i] { button(i); });
    }
    // Only the own-camera window, index 0, gets tooltips.
    if (index == 0) {
        static const char* const kTips[] = {"关闭", "放大", "缩小"};
        for (int i = 0; i < 3; ++i) ImgCmd[i]->SetToolTip(gbk::FromUtf8(kTips[i]));
    }
    // The background covers the window's whole surface, so it is watched as well; otherwise a
    // press on the surface would never reach the drag.
    drag_.Watch(*this);
    drag_.Watch(background);
}

void PopOutWindow::SetBackground() {
    // The picture index is the size's picture plus offset.
    client_.media.LoadResPicture(background, client_.media.g_video_frame_gifs[static_cast<int>(size_)] + offset);
}

void PopOutWindow::SizeWindowAndDisplay() {
    const TableSession& s = client_.session;
    const SizeDesign& d = Design(size_);
    Move(Left(), Top(), d.width * kTwip * s.g_scale_x, d.height * kTwip * s.g_scale_y);
    background.Move(0, 0, Width(), Height());
    vshow.Move(d.display_left * kTwip * s.g_scale_x, d.display_top * kTwip * s.g_scale_y,
               d.display_width * kTwip * s.g_scale_x, d.display_height * kTwip * s.g_scale_y);
}

// The offsets are parts of the table window's size, added to the place that
// centres this window on it; they are not scaled.
void PopOutWindow::PlaceAt(double left_offset, double top_offset) {
    const Form& t = client_.mainForm;
    // Example: a table window 800 wide, this window 276 wide and a left offset of −0.2 give
    // t.Left() + 262 − 160, which is t.Left() + 102.
    Move(t.Left() + (t.Width() - Width()) / 2 + left_offset * t.Width(),
         t.Top() + (t.Height() - Height()) / 2 + top_offset * t.Height(), Width(), Height());
}

void PopOutWindow::PlaceForOpening() { PlaceAt(kOpening[index_][0], kOpening[index_][1]); }

void PopOutWindow::PlaceAfterChange() {
    if (size_ != PopOutSize::Large) return PlaceAt(kChanged[index_][0], kChanged[index_][1]);
    const Form& t = client_.mainForm;
    // At Large size, window 2 sits 5% in from the table window's right edge and the others 5% in
    // from its left edge.
    const double left = index_ == 2 ? t.Left() + t.Width() - Width() - 0.05 * t.Width() : t.Left() + 0.05 * t.Width();
    // Window 0 sits 7% above the table window's bottom; the others sit 7% below its top.
    const double top = index_ == 0 ? t.Top() + t.Height() - Height() - 0.07 * t.Height() : t.Top() + 0.07 * t.Height();
    Move(left, top, Width(), Height());
}

// Left and top stay fixed. The factors 1.5 and 2/3 cancel each other, so a step up followed by a
// step down restores the buttons' size.
void PopOutWindow::ScaleButtons(double factor) {
    for (auto& b : ImgCmd) b->Move(b->Left(), b->Top(), b->Width() * factor, b->Height() * factor);
}

// Close at the right, then enlarge and shrink each to the left of the one
// before, 60 twips apart.
void PopOutWindow::LineUpButtons(double right_margin, double top) {
    const TableSession& s = client_.session;
    // Margins and gaps are in twips, scaled like the rest; each button's left edge becomes the
    // right edge for the next.
    double right = Width() - right_margin * kTwip * s.g_scale_x;
    for (auto& b : ImgCmd) {
        b->Move(right - b->Width(), top * kTwip * s.g_scale_y, b->Width(), b->Height());
        right = b->Left() - 60 * kTwip * s.g_scale_x;
    }
}

void PopOutWindow::ChangeSize(PopOutSize size) {
    const PopOutSize from = size_;
    size_ = size;
    SetBackground();
    SizeWindowAndDisplay();
    PlaceAfterChange();
    switch (size) {
    case PopOutSize::Normal:
        // Coming from Small the buttons grow by 1.5; from any other size they shrink by 2/3.
        ScaleButtons(from == PopOutSize::Small ? 1.5 : 2.0 / 3);
        for (int i = 0; i < 3; ++i)
            ImgCmd[i]->Move(kNormalLefts[i] * kTwip * client_.session.g_scale_x, 0, ImgCmd[i]->Width(),
                            ImgCmd[i]->Height());
        break;
    case PopOutSize::Large:
        // The factor is 1.5 whatever the previous size was.
        ScaleButtons(1.5);
        LineUpButtons(150, 80);
        break;
    case PopOutSize::Small:
        ScaleButtons(2.0 / 3);
        LineUpButtons(80, 30);
        break;
    }
}
