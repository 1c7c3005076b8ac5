// The membership badges and nickname colours of the players, and the
// badges' animation, a step of the main tick.
#include "app/client.h"
#include "platform/colors.h"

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

// A member's badge starts at the first picture of his level; the nickname
// takes the level's colour, an unknown level keeps the colour it had.
void Dispatch::ShowBadge(int position) {
    constexpr auto Rgb = [](uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; };
    static constexpr uint32_t NICKNAME_COLORS[] = {COLOR_LIGHT_CYAN,   Rgb(112, 245, 137), Rgb(2, 101, 237),
                                                   Rgb(255, 255, 0),   Rgb(235, 36, 36),   Rgb(181, 46, 238),
                                                   Rgb(255, 132, 0)};
    const int16_t level = Detail[position].vip;
    if (level >= 0 && level <= 6) client.table.Nid[position]->SetForeColor(NICKNAME_COLORS[level]);
    Image& badge = *client.table.img_vip[position];
    g_vip_anim[position] = 0;
    if (level < 1 || level > 6) {
        badge.SetVisible(false);
        return;
    }
    badge.SetVisible(true);
    client.media.LoadResPicture(badge, BADGE_PICTURES + 4 * level);
    badge.ZOrder(0);
    g_vip_shown[position] = 1;
    if (g_vip_any == 0) g_vip_any = -1;
}
