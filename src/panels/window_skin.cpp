// The window skin: the frame painted around the table on large screens, the
// caption strip's layout, and the mouse on the caption buttons, the drag
// strip and the frame.
#include "panels/window_skin.h"

#include "app/client.h"
#include "media/vos_set_form.h"
#include "platform/colors.h"
#include "platform/mouse_events.h"
#include "platform/window_design.h"
#include "play/button_indices.h"

#include <QPainter>

namespace {

// Pixels (the design's twips / 15).
constexpr double BORDER = 8, CAPTION = 20;
// Twips divided by 15: the close button, for example, stands 70 / 15 ≈ 4.67 pixels from the right
// edge and 25 / 15 ≈ 1.67 pixels from the top.
constexpr double BUTTON_TOP = 25.0 / 15, CLOSE_RIGHT_GAP = 70.0 / 15, BUTTON_GAP = 30.0 / 15;
constexpr double DRAG_LEFT = 290.0 / 15, DRAG_EXTRA_HEIGHT = 50.0 / 15;
constexpr double TEXT_LEFT = 20, TEXT_TOP = 25.0 / 15;
constexpr double BUTTON_SIZE = 16, ICON_AT = 50.0 / 15;
// The pictures of a caption button.
enum { BUTTON_SHOWN, BUTTON_NORMAL, BUTTON_HOVER, BUTTON_PRESSED };

// Columns and rows of the frame picture.
constexpr double SKIN_RIGHT = 38, SKIN_SIDE_TOP = 20, SKIN_SIDE_HEIGHT = 192, SKIN_BOTTOM = 212;

// Element BUTTON_SHOWN is the visible button, with the hand cursor and the tooltip. Each other
// element stays hidden and only holds the picture of its own name, for ShowButtonPicture to copy.
DesignRow ButtonRow(const char* name, int element, const char* tooltip) {
    DesignRow row = MakeRow(ArrayName(name, element), ControlKind::Image, {0, 0, BUTTON_SIZE, BUTTON_SIZE}, Fit::Kept);
    if (element == BUTTON_SHOWN) {
        row.cursor = true;
        row.tooltip = tooltip;
    } else {
        row.picture = row.name;
        row.visible = false;
    }
    return row;
}

// The caption and the drag strip start with no size. The constructor turns on the caption's
// auto-size, and PlaceCaption gives the strip its width and height.
std::vector<DesignRow> SkinRows() {
    std::vector<DesignRow> rows;
    DesignRow icon = MakeRow("ImgIcon", ControlKind::Image, {ICON_AT, ICON_AT, BUTTON_SIZE, BUTTON_SIZE}, Fit::Kept);
    icon.picture = "ImgIcon";
    icon.stretch = true;
    rows.push_back(icon);
    DesignRow caption = MakeRow("lcaption", ControlKind::Label, {TEXT_LEFT, TEXT_TOP, 0, 0}, Fit::Kept);
    caption.font = 10.5;
    caption.bold = true;
    caption.caption = "Varro皮麻将";
    rows.push_back(caption);
    rows.push_back(MakeRow("LbMove", ControlKind::Label, {DRAG_LEFT, 0, 0, 0}, Fit::Kept));
    for (int k = 0; k < 4; ++k) rows.push_back(ButtonRow("ImgClose", k, "关闭"));
    for (int k = 0; k < 4; ++k) rows.push_back(ButtonRow("ImgMin", k, "最小化"));
    return rows;
}

// Built once, when the program starts, and shared by every skin that is made.
const std::vector<DesignRow> kSkinRows = SkinRows();

}  // namespace

// Each design picture is looked up under the form "MainForm". Take moves every control out of
// `made`, so the skin owns them. WireMouse comes last because it needs those controls to exist.
WindowSkin::WindowSkin(Client& client) : client_(client), drag_(client.mainForm, WindowDrag::Buttons::LeftOnly) {
    MainForm& form = client.mainForm;
    const DesignPictures pictures = [&source = client.media.pictures](const std::string& picture) {
        return source.FormPicture("MainForm", picture);
    };
    Skin = pictures("Skin");
    DesignedControls made(kSkinRows, form.Widget(), pictures);
    ImgIcon = made.Take<Image>("ImgIcon");
    lcaption = made.Take<Label>("lcaption");
    LbMove = made.Take<Label>("LbMove");
    made.TakeArray(ImgClose, "ImgClose");
    made.TakeArray(ImgMin, "ImgMin");
    lcaption->SetAutoSize(true);
    WireMouse();
}

WindowSkin::~WindowSkin() = default;

void WindowSkin::WireMouse() {
    using Button = std::array<std::unique_ptr<Image>, 4>;
    // The handlers capture `button` by reference. That holds only because ImgClose and ImgMin are
    // members that live as long as the handlers kept in mouse_.
    const auto wire = [this](Button& button, std::function<void()> click) {
        auto mouse = std::make_unique<ControlMouse>(*button[BUTTON_SHOWN]);
        mouse->MouseDown = [&button](int16_t, int16_t, float, float) { ShowButtonPicture(button, BUTTON_PRESSED); };
        // Releasing the mouse shows the hover picture again, because the pointer is still over the
        // button.
        mouse->MouseUp = [&button](int16_t, int16_t, float, float) { ShowButtonPicture(button, BUTTON_HOVER); };
        mouse->MouseMove = [this, &button](int16_t, int16_t, float, float) { CaptionButton_MouseMove(button); };
        mouse->Click = std::move(click);
        mouse_.push_back(std::move(mouse));
    };
    wire(ImgClose, [this] { client_.play.AnNiu_Click(TOOL_EXIT); });
    wire(ImgMin, [this] {
        client_.play.AnNiu_Click(TOOL_MINIMISE);
        client_.mainForm.SetState(Form::Minimized);
    });
    // Moving onto the strip sets the default pointer again after the size-all pointer from a drag.
    // It also takes back a hovered button's picture.
    auto strip = std::make_unique<ControlMouse>(*LbMove);
    strip->MouseMove = [this](int16_t, int16_t, float, float) {
        LbMove->SetMousePointer(0);
        RestoreCaptionButtons();
    };
    strip->MouseDown = [this](int16_t button, int16_t, float, float) { LbMove_MouseDown(button); };
    mouse_.push_back(std::move(strip));
    // Watched after the strip's own handler, so it sees the press first.
    drag_.Watch(*LbMove);
    // Moving over the bare frame takes back a hovered button's picture.
    auto frame = std::make_unique<ControlMouse>(client_.mainForm);
    frame->MouseMove = [this](int16_t, int16_t, float, float) { RestoreCaptionButtons(); };
    mouse_.push_back(std::move(frame));
}

// The frame is painted first, then the caption is laid out over it.
void WindowSkin::Draw(QSizeF size) {
    PaintFrame(size);
    PlaceCaption(size.width());
}

// Eight pieces of the frame picture, the border pieces stretched along the
// window's sides, painted over the surface's earlier drawing.
void WindowSkin::PaintFrame(QSizeF size) {
    MainForm& form = client_.mainForm;
    const double w = size.width(), h = size.height();
    // Starts black, then takes the form's current picture, so only the frame pieces change.
    QImage surface(size.toSize(), QImage::Format_RGB32);
    surface.fill(Qt::black);
    QPainter painter(&surface);
    painter.drawImage(0, 0, form.PictureImage());
    const struct {
        QRectF to, from;
    } pieces[] = {
        {{0, 0, BORDER, CAPTION}, {0, 0, BORDER, CAPTION}},
        {{BORDER, 0, w - 2 * BORDER, CAPTION}, {BORDER, 0, BORDER, CAPTION}},
        {{w - BORDER, 0, BORDER, CAPTION}, {SKIN_RIGHT, 0, BORDER, CAPTION}},
        {{0, CAPTION, BORDER, h - CAPTION - BORDER}, {0, SKIN_SIDE_TOP, BORDER, SKIN_SIDE_HEIGHT}},
        {{w - BORDER, CAPTION, BORDER, h - CAPTION - BORDER}, {SKIN_RIGHT, SKIN_SIDE_TOP, BORDER, SKIN_SIDE_HEIGHT}},
        {{0, h - BORDER, BORDER, BORDER}, {0, SKIN_BOTTOM, BORDER, BORDER}},
        {{BORDER, h - BORDER, w - 2 * BORDER, BORDER}, {BORDER, SKIN_BOTTOM, BORDER, BORDER}},
        {{w - BORDER, h - BORDER, BORDER, BORDER}, {SKIN_RIGHT, SKIN_BOTTOM, BORDER, BORDER}},
    };
    // Each piece copies an 8-pixel-wide part of Skin. Source columns are 0, 8 and SKIN_RIGHT (38),
    // so Skin must be at least 46 pixels wide and 220 pixels tall (212 + 8). For a window 1000
    // wide, the top middle column is stretched to a width of 1000 − 16 = 984.
    for (const auto& piece : pieces) painter.drawImage(piece.to, Skin, piece.from);
    painter.end();
    ShowWindowPicture(form, surface);
}

// The close button stands at the right of the caption strip, the minimise
// button left of it; the drag strip covers the strip up to the minimise button.
void WindowSkin::PlaceCaption(double width) {
    Image& close = *ImgClose[BUTTON_SHOWN];
    Image& minimise = *ImgMin[BUTTON_SHOWN];
    // Example: width 1000 and a 16-pixel button. Close goes to 1000 − 16 − 4.67 = 979.33 and
    // minimise to 979.33 − 16 − 2 = 961.33. The drag strip then runs from 19.33 for 942 pixels and
    // is 16 + 3.33 = 19.33 tall.
    close.Move(width - close.Width() - CLOSE_RIGHT_GAP, BUTTON_TOP, close.Width(), close.Height());
    // Each layout puts both buttons back to their normal picture.
    ShowButtonPicture(ImgClose, BUTTON_NORMAL);
    close.ZOrder(0);
    minimise.Move(close.Left() - minimise.Width() - BUTTON_GAP, BUTTON_TOP, minimise.Width(), minimise.Height());
    ShowButtonPicture(ImgMin, BUTTON_NORMAL);
    minimise.ZOrder(0);
    LbMove->Move(DRAG_LEFT, 0, minimise.Left() - DRAG_LEFT, close.Height() + DRAG_EXTRA_HEIGHT);
    lcaption->Move(TEXT_LEFT, TEXT_TOP, lcaption->Width(), lcaption->Height());
    lcaption->SetForeColor(COLOR_WHITE);
}

void WindowSkin::ShowButtonPicture(std::array<std::unique_ptr<Image>, 4>& button, int element) {
    button[BUTTON_SHOWN]->SetPicture(-1, button[element]->PictureImage());
}

void WindowSkin::CaptionButton_MouseMove(std::array<std::unique_ptr<Image>, 4>& button) {
    // The shared flag is −1 while both buttons show their normal pictures. The first move over a
    // button shows its hover picture and sets the flag to 0. After that, no button changes on a
    // move until RestoreCaptionButtons sets the flag back to −1.
    int16_t& normal = client_.panels.frame.g_caption_pics_normal;
    if (normal != -1) return;
    ShowButtonPicture(button, BUTTON_HOVER);
    normal = 0;
}

void WindowSkin::RestoreCaptionButtons() {
    int16_t& normal = client_.panels.frame.g_caption_pics_normal;
    // Acts only after a hover. Moves over the strip or the frame while both buttons are normal do
    // nothing.
    if (normal != 0) return;
    normal = -1;
    ShowButtonPicture(ImgClose, BUTTON_NORMAL);
    ShowButtonPicture(ImgMin, BUTTON_NORMAL);
}

// The pop-up windows go while the window is dragged.
void WindowSkin::LbMove_MouseDown(int16_t button) {
    // Any press other than the left button leaves the pop-ups and the pointer as they are.
    constexpr int16_t LEFT_BUTTON = 1;
    if (button != LEFT_BUTTON) return;
    Panels& panels = client_.panels;
    panels.chat.Talk->Hide();
    panels.words.HideQuickPhrases();
    client_.settlement.HideScore();
    client_.settlement.HideHero();
    client_.media.VosSet().Hide();
    // Stays until the next move over the strip sets the default pointer.
    LbMove->SetMousePointer(Control::SIZE_ALL_POINTER);
}

WindowFrame::WindowFrame(Client& client) : client(client) {}

WindowFrame::~WindowFrame() = default;

void WindowFrame::DrawWindowSkin() {
    // Only records the size. A later call replaces it, so the frame is painted at the size asked
    // for last.
    skin_due_ = QSizeF(client.mainForm.Width(), client.mainForm.Height());
}

void WindowFrame::ShowWindowSkin() {
    // With no request pending, nothing is painted. Reset after drawing, so a later show repaints
    // only after a new DrawWindowSkin.
    if (!skin_due_) return;
    // The skin and its controls are made once, at the first painting, and reused after that.
    if (!skin_) skin_ = std::make_unique<WindowSkin>(client);
    skin_->Draw(*skin_due_);
    skin_due_.reset();
}
