// The speech-bubble windows: shape, translucency, places and fade.
#include "panels/speech_bubbles.h"

#include "app/client.h"
#include "platform/window_design.h"

#include <QWidget>

namespace {

// Each tick is one fade step; the platform's timer resolution sets the pace.
constexpr int FADE_INTERVAL_MS = 1;
// Twips of the window design per pixel.
constexpr double LABEL_WIDTH = 2100 / TWIPS, LABEL_HEIGHT = 750 / TWIPS;
constexpr double LABEL_FONT = 10.5;

// A point in design twips; PlaceWaiting also fills it with pixel values.
struct Twips {
    double x, y;
};
// Design twips by screen position (0 self, 1 left, 2 opposite, 3 right).
constexpr Twips kLabelPlaces[4] = {{260, 180}, {570, 350}, {450, 620}, {270, 470}};
// Where showMe puts each bubble: twips from the table window's corner, divided by TWIPS and
// multiplied by the session's scale factors.
constexpr Twips kVisiblePlaces[4] = {{1500, 8550}, {1050, 3000}, {6150, 1050}, {11400, 3000}};

// Packs a pixel as 0x00BBGGRR to compare with a BGR background value; pure red gives 0x0000FF.
uint32_t PixelBgr(QRgb rgb) {
    return static_cast<uint32_t>(qBlue(rgb)) << 16 | static_cast<uint32_t>(qGreen(rgb)) << 8 | qRed(rgb);
}

// Positions 0 to 3 index the place tables and the four window slots; anything else is refused.
bool IsPosition(int16_t position) { return position >= 0 && position <= 3; }

}  // namespace

// The window's shape as one-pixel-high runs of non-background pixels, row by row; a run closes at
// the next background pixel or at the row's last column. An empty picture gives an empty region.
QRegion RegionFromPicture(const QImage& picture, uint32_t background_bgr) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QRegion region;
    const int w = rgb.width() - 1;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        int start = -1;
        for (int x = 0; x <= w; ++x) {
            const bool background = PixelBgr(row[x]) == background_bgr;
            if (!background && start < 0) start = x;
            if (start >= 0 && (background || x >= w)) {
                region += QRect(start, y, x - start, 1);
                start = -1;
            }
        }
    }
    return region;
}

// Alpha outside 0 to 255 is refused with false and leaves the opacity as it was.
bool SetWindowAlpha(Form& window, int alpha) {
    if (alpha < 0 || alpha > 255) return false;
    window.SetOpacity(alpha);
    return true;
}

// -1 turns topmost on, as the client's other int16 flags use it; any other value turns it off.
void SetTopmost(Form& window, int16_t on) { window.SetTopmost(on == -1); }

SpeakBoxForm::SpeakBoxForm(Client& client)
    : Form("frmSpeakBox"),
      labPhrase(Widget(), "labPhrase"),
      tmrFadeIn([this] { tmrFadeIn_Timer(); }, FADE_INTERVAL_MS),
      client_(client) {
    SetCaption("speakbox");
    SetFrameless(true);
    SetShowInTaskbar(false);
    for (int k = 0; k < 4; ++k)
        imgSpeakBox[k] = client.media.pictures.FormPicture("frmSpeakBox", ArrayName("imgSpeakBox", k));
    labPhrase.SetTransparent(true);
    labPhrase.SetFontSize(LABEL_FONT);
    Hide();
}

void SpeakBoxForm::PlaceLabel(double left, double top) { labPhrase.Move(left, top, LABEL_WIDTH, LABEL_HEIGHT); }

// Positions outside 0 to 3 keep the window where it stands. The fade restarts from counter 0 with
// perc as its peak opacity.
void SpeakBoxForm::showMe(int16_t seat, const std::string& phrase, int16_t perc, int16_t fadeIn, int16_t fadeOut,
                          int16_t showTime) {
    if (IsPosition(seat)) {
        const Form& main = client_.mainForm;
        const Twips& place = kVisiblePlaces[seat];
        SetLeft(main.Left() + place.x / TWIPS * client_.session.g_scale_x);
        SetTop(main.Top() + place.y / TWIPS * client_.session.g_scale_y);
    }
    level_ = perc;
    fade_in_ = fadeIn;
    fade_out_ = fadeOut;
    show_time_ = showTime;
    labPhrase.SetCaption(phrase);
    tmrFadeIn.SetEnabled(true);
    counter_ = 0;
}

// Climbs by fade_in_ up to the peak, holds while counter_ stays within show_time_ above it, then
// falls by fade_out_. With received chat's 210, 8, 4, 2000: opacity goes 8, 16 … 208 over 26
// ticks, the hold ends at tick 277 (counter 2216 > 2210), then level falls 206, 202 … 2, and the
// 53rd fall gives -2. That value is refused, so opacity stays 2 while the window hides.
void SpeakBoxForm::tmrFadeIn_Timer() {
    counter_ += fade_in_;
    if (counter_ < level_) SetWindowAlpha(*this, counter_);
    if (counter_ <= level_ + show_time_) return;
    level_ -= fade_out_;
    SetWindowAlpha(*this, level_);
    if (level_ > 1) return;
    tmrFadeIn.SetEnabled(false);
    labPhrase.SetCaption("");
    // Hidden rather than parked off the screen, where a window manager would
    // pull it back onto the screen's edge; the next phrase shows it again.
    Hide();
}

SpeechBubbles::SpeechBubbles(Client& client) : client_(client) {}

SpeechBubbles::~SpeechBubbles() = default;

// Searches the four slots by tag, such as "2speak" for position 2, skipping empty slots.
SpeakBoxForm* SpeechBubbles::Find(const std::string& tag) {
    for (auto& window : windows_)
        if (window && window->Tag == tag) return window.get();
    return nullptr;
}

// A bubble already tagged for this position makes MakeRegionFromPicture refuse the new window,
// which is then discarded while the existing one stays for the caller's Find.
void SpeechBubbles::ShowSpeakBox(int16_t position) {
    if (!IsPosition(position)) return;
    auto window = std::make_unique<SpeakBoxForm>(client_);
    // Zero makes the picture's top-left pixel the background colour.
    int32_t background = 0;
    if (!MakeRegionFromPicture(*window, position, background)) return;
    window->labPhrase.SetCaption("  ");
    const Twips& label = kLabelPlaces[position];
    window->PlaceLabel(label.x / TWIPS * client_.session.g_scale_x, label.y / TWIPS * client_.session.g_scale_y);
    // Shown at a waiting place away from its visible place until showMe moves it; positions 0 and
    // 1 wait a full window width left of the screen's edge.
    PlaceWaiting(*window, position);
    SetTopmost(*window, -1);
    window->Show();
    // The slot is empty here: a filled one would carry the same tag and have been refused.
    windows_[position] = std::move(window);
}

// Refuses a duplicate tag or a position outside 0 to 3 before changing anything; otherwise tags,
// sizes to the picture, paints and shapes the window.
bool SpeechBubbles::MakeRegionFromPicture(SpeakBoxForm& window, int16_t position, int32_t& background) {
    const std::string tag = std::to_string(position) + "speak";
    if (Find(tag) || !IsPosition(position)) return false;
    window.Tag = tag;
    const QImage& picture = window.imgSpeakBox[position];
    window.Move(window.Left(), window.Top(), picture.width(), picture.height());
    ShowWindowPicture(window, picture);
    // A background of 1 or more is used as given; a null picture leaves it unchanged.
    if (background < 1 && !picture.isNull()) background = static_cast<int32_t>(PixelBgr(picture.pixel(0, 0)));
    const QRegion shape = RegionFromPicture(picture, static_cast<uint32_t>(background));
    // An empty mask would mean no mask at all to the widget.
    if (window.Widget() && !shape.isEmpty()) window.Widget()->setMask(shape);
    return true;
}

void SpeechBubbles::PlaceWaiting(SpeakBoxForm& window, int16_t position) {
    const Form& main = client_.mainForm;
    const double sx = client_.session.g_scale_x, sy = client_.session.g_scale_y;
    const double w = window.Width(), h = window.Height();
    const Twips waiting[4] = {{-w, main.Top() + 8550 / TWIPS * sy},
                              {-w, main.Top() + 3000 / TWIPS * sy},
                              {main.Left() + 6150 / TWIPS * sx, 40 / TWIPS * sy - h},
                              {main.Left() + 11400 / TWIPS * sx, -h}};
    window.SetLeft(waiting[position].x);
    window.SetTop(waiting[position].y);
}

void SpeechBubbles::HideAll() {
    for (auto& window : windows_)
        if (window) window->Hide();
}

// Stops every fade and leaves each window transparent, hidden and topmost, still loaded for the
// next phrase.
void SpeechBubbles::ResetAfterRestore() {
    for (auto& window : windows_) {
        if (!window) continue;
        window->tmrFadeIn.SetEnabled(false);
        SetWindowAlpha(*window, 0);
        window->Hide();
        SetTopmost(*window, -1);
    }
}

// Destroys all four windows; later phrases build new ones through ShowSpeakBox.
void SpeechBubbles::UnloadAll() {
    for (auto& window : windows_) window.reset();
}
