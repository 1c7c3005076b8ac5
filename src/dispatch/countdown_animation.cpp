// Command 13: the countdown animation before the next hand.
//   Value(0) 2 starts it; any other value is ignored.
#include "app/client.h"
#include "table/placement.h"

namespace {

// Plays a three-frame countdown before the next hand. The frames, their 1500 ms timer and the
// animation are built once, on the first start command, and kept in the Dispatch for later hands.
// Each start re-places the first frame by the session's scale, hands the three frames and the
// timer to the animation and plays it. Every command 16 stops it first, and g_countdown_anim_on
// tracks whether it runs.
constexpr int16_t ANIMATION_START = 2;
constexpr int FRAME_INTERVAL_MS = 1500;
constexpr int STOP_INTERVAL_MS = 1000;

// The frames lie on the table surface with the pictures of the window design.
void CreateCountdownAnimation(Dispatch& d) {
    Client& client = d.client;
    QWidget* surface = client.mainForm.Pic1.Widget();
    std::unique_ptr<Image>* frames[] = {&d.Picture_ani1, &d.Picture_ani2, &d.Picture_ani3};
    for (int i = 0; i < 3; ++i) {
        auto& frame = *frames[i];
        frame = std::make_unique<Image>(surface, "Picture_ani" + std::to_string(i + 1));
        client.media.LoadFormPicture(*frame, "MainForm");
        frame->SetVisible(false);
    }
    // The timer only renders through g_countdown_anim, which is made on the next line and exists
    // before any Play starts the timer.
    d.Timer_ani = std::make_unique<Timer>([&d] { d.g_countdown_anim->Render(); }, FRAME_INTERVAL_MS);
    d.g_countdown_anim = std::make_unique<Animation>();
}

}  // namespace

void Dispatch::ReceiveCountdownAnimation(const MsgInfo& info) {
    if (info.Value[0] != ANIMATION_START) {
        client.LogUnknown("animation", info.Value[0]);
        return;
    }
    // A null animation means no start came yet, so the frames and timer are built here and then
    // reused.
    if (!g_countdown_anim) CreateCountdownAnimation(*this);
    Image& first = *Picture_ani1;
    // The box is given at design size and scaled: with both scales 1.5 the frame sits at 687, 555
    // and is 166.5 by 199.5.
    first.Move(458 * client.session.g_scale_x, 370 * client.session.g_scale_y, 111 * client.session.g_scale_x,
               133 * client.session.g_scale_y);
    for (Image* frame : {Picture_ani1.get(), Picture_ani2.get(), Picture_ani3.get()}) frame->ZOrder(0);
    const AnimationControls controls{Timer_ani.get(), {Picture_ani1.get(), Picture_ani2.get(), Picture_ani3.get()}};
    // The animation takes the first frame's box rounded to integers, in the order top, left,
    // width, height.
    g_countdown_anim->SetControl(controls, RoundToInteger(first.Top()), RoundToInteger(first.Left()),
                                 RoundToInteger(first.Width()), RoundToInteger(first.Height()), true);
    g_countdown_anim->Play(true, FRAME_INTERVAL_MS, false);
    g_countdown_anim_on = -1;
}

void Dispatch::StopCountdownAnimation() {
    // Before the first start nothing exists to stop, and only the flag is cleared.
    if (g_countdown_anim) g_countdown_anim->Play(false, STOP_INTERVAL_MS, false);
    g_countdown_anim_on = 0;
}
