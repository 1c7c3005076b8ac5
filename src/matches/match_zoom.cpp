// A match panel zooms open from the button pressed: ten steps of at least
// 20 ms, letting events run while it waits, so that leaving the table in the
// middle, or a run cancelled with its ranking button, hides the panel and
// ends the zoom.
#include "matches/match_zoom.h"

#include "app/client.h"
#include "platform/clock.h"

#include <array>

namespace {

constexpr std::array<float, 10> ZOOM_SCALES{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
constexpr uint64_t ZOOM_STEP_MS = 20;

}  // namespace

void ZoomShowPicture(Client& client, const std::function<bool()>& leaving_table, Control& pic, float width,
                     float height, float endLeft, float endTop, float startLeft, float startTop, const Control* opener,
                     const std::function<void()>& each_step) {
    Clock& clock = client.platform.clock;
    const bool opener_usable = opener && opener->Enabled();
    const auto leaving = [&] {
        if (!leaving_table() && !(opener_usable && !opener->Enabled())) return false;
        pic.SetVisible(false);
        return true;
    };
    pic.SetVisible(false);
    pic.Move(startLeft, startTop, ZOOM_SCALES[0] * width, ZOOM_SCALES[0] * height);
    const float dx = (endLeft - startLeft) / 10, dy = (endTop - startTop) / 10;
    for (size_t i = 0; i < ZOOM_SCALES.size(); ++i) {
        const uint64_t step_start = clock.TickCount();
        while (clock.TickCount() - step_start < ZOOM_STEP_MS) {
            if (leaving()) return;
            clock.WaitSeconds(EVENT_PUMP_SECONDS);
        }
        if (each_step) each_step();
        const float scale = ZOOM_SCALES[i];
        const bool last = scale >= 1;
        const auto step = static_cast<float>(i + 1);
        pic.Move(last ? endLeft : startLeft + step * dx, last ? endTop : startTop + step * dy, scale * width,
                 scale * height);
        if (leaving()) return;
        clock.WaitSeconds(EVENT_PUMP_SECONDS);
        pic.SetVisible(true);
    }
}

// The button is put away (hidden and disabled) with what the panel shows:
// the match features switched off, or the ranking's run cancelled.
bool ZoomPanelOpen(Client& client, Control& panel, const Control& button, const std::function<void()>& each_step) {
    const PictureBox& table = client.mainForm.Pic1;
    // Set while the exit dialog leaves the table.
    const auto leaving_table = [&client] { return client.matches.g_match_flags[0] != 0; };
    ZoomShowPicture(client, leaving_table, panel, MATCH_PANEL_WIDTH, MATCH_PANEL_HEIGHT,
                    float((table.Width() - MATCH_PANEL_WIDTH) / 2), float((table.Height() - MATCH_PANEL_HEIGHT) / 2),
                    float(button.Left()), float(button.Top()), &button, each_step);
    return panel.Visible();
}
