// The membership badges' animation, a step of the main tick.
#include "app/client.h"

namespace {
// Ticks of 50 ms each badge picture shows (500 ms).
constexpr int16_t BADGE_TICKS = 10;
// Level L's four badge pictures are this id + 4L + 1 to + 4L + 4.
constexpr int BADGE_PICTURES = 906;
}  // namespace

void Dispatch::AnimateBadges() {
    if (!g_vip_any) return;
    for (int i = 0; i < 4; ++i) {
        Image& badge = *client.table.img_vip[i];
        if (!badge.Visible() || ++g_vip_anim[i] < BADGE_TICKS) continue;
        g_vip_shown[i] = ((g_vip_shown[i] + 1) % 4) + 1;
        const double level = Detail[i].vip;
        if (level < 1 || level > 6) {
            badge.SetVisible(false);
        } else {
            badge.SetVisible(true);
            client.media.LoadResPicture(badge, BADGE_PICTURES + 4 * static_cast<int>(level) + g_vip_shown[i]);
            badge.ZOrder(0);
        }
        g_vip_anim[i] = 0;
    }
}
