#pragma once
// Speech bubbles: one borderless window per screen position, cut to the
// outline of its bubble picture, floating above the table next to the seat
// that sent a quick phrase. Created at that position's first phrase and
// reused until the client returns to idle; each fades on its own timer.
#include "platform/controls.h"
#include "platform/timer.h"

#include <QImage>
#include <QRegion>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Client;

// The shape of a picture without its background colour (&H00BBGGRR), built
// row by row from runs of other pixels. A run reaching the last column ends
// before it, so the last column never belongs to the shape.
QRegion RegionFromPicture(const QImage& picture, uint32_t background_bgr);

// Layered opacity 0..255 of a window; any other value changes nothing and
// gives false (the fade-out relies on that when its level drops below 0).
bool SetWindowAlpha(Form& window, int alpha);
// -1 puts the window in the topmost band, any other value takes it out.
void SetTopmost(Form& window, int16_t on);

class SpeakBoxForm : public Form {
public:
    explicit SpeakBoxForm(Client& client);

    // Places the window at the visible place of `seat` (another value leaves
    // it where it is), shows the phrase and starts the fade from 0: up by
    // `fadeIn` a step to below `perc`, a hold while the counter climbs
    // `showTime` further, then down by `fadeOut` until it is moved away.
    void showMe(int16_t seat, const std::string& phrase, int16_t perc, int16_t fadeIn, int16_t fadeOut,
                int16_t showTime);
    // One fade step: the timer's tick.
    void tmrFadeIn_Timer();
    // The label's place inside the window, kept for the window's life.
    void PlaceLabel(double left, double top);

    std::array<QImage, 4> imgSpeakBox;
    Label labPhrase;
    Timer tmrFadeIn;

private:
    Client& client_;
    int counter_ = 0;
    int level_ = 0;
    int fade_in_ = 0;
    int fade_out_ = 0;
    int show_time_ = 0;
};

class SpeechBubbles {
public:
    explicit SpeechBubbles(Client& client);
    ~SpeechBubbles();

    // Creates, shapes, places at its waiting place, makes topmost and shows
    // the window of `position` unless one exists.
    void ShowSpeakBox(int16_t position);
    // Gives `window` the tag and picture of `position` and the shape of that
    // picture; false, touching nothing, when a loaded window has that tag. A
    // background below 1 is read from the picture's top-left pixel and
    // written back.
    bool MakeRegionFromPicture(SpeakBoxForm& window, int16_t position, int32_t& background);
    // The loaded window whose tag is `tag`, or none.
    SpeakBoxForm* Find(const std::string& tag);

    // The table window was minimised: every bubble is hidden.
    void HideAll();
    // The table window was restored: every bubble stops, turns see-through,
    // hides and goes back to the topmost band.
    void ResetAfterRestore();
    // Every bubble window is unloaded; the next phrase builds its window anew.
    void UnloadAll();

private:
    // The waiting place, off the screen or above its top edge.
    void PlaceWaiting(SpeakBoxForm& window, int16_t position);

    Client& client_;
    std::array<std::unique_ptr<SpeakBoxForm>, 4> windows_;
};
