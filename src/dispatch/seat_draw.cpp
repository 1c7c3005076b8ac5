// The last step of every command 20: once the fourth player has arrived, the
// seat draw and the players' voice sets.
#include "app/client.h"
#include "platform/clock.h"
#include "session/seat_numbers.h"

#include <algorithm>

void Dispatch::SeatDrawWhenAllArrived() {
    if (g_arrival_counting != -1 || g_arrival_count != 4) return;
    // Later frames (a player replacing a leaver) do not draw again.
    g_arrival_counting = 0;
    g_arrival_count = 5;
    Table& table = client.table;
    table.AnimateSeatDraw(SeatBitToIndex(table.custom[0].seat));
    table.ShowWindCompass();
    client.play.ReleaseToolbarButton(5);
    client.play.ReleaseToolbarButton(6);
    HandOutVoiceSets();
}

// Voice group "27" and a set "10", "20", "30" or "40" that no other player of
// the same sex holds; a sex byte other than 0 and 1 keeps the frame's texts.
void Dispatch::HandOutVoiceSets() {
    static const char* const VOICE_SETS[] = {"10", "20", "30", "40"};
    std::array<int16_t, 6> g_male_voice_taken{};
    std::array<int16_t, 6> g_female_voice_taken{};
    Clock& clock = client.platform.clock;
    clock.Randomize(static_cast<uint32_t>(clock.SecondsSinceMidnight()));
    for (int o = 0; o < 4; ++o) {
        PlayerDetail& detail = Detail[o];
        std::array<int16_t, 6>* taken = detail.sex == 0 ? &g_female_voice_taken
                                        : detail.sex == 1 ? &g_male_voice_taken
                                                          : nullptr;
        if (taken) {
            int j = std::clamp(static_cast<int>(clock.Rnd() * 3), 0, 2);
            // Four players at most: one of the first four is always free.
            if ((*taken)[j]) j = static_cast<int>(std::find(taken->begin(), taken->begin() + 4, 0) - taken->begin());
            (*taken)[j] = -1;
            detail.voice_group = "27";
            detail.voice_set = VOICE_SETS[j];
        }
        g_seat_voice[o] = detail.voice_set;
        SetVoiceTone(detail);
    }
}
