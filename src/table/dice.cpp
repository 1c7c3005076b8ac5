// The dice roll of a hand start, the seat draw once four players have
// arrived, and the wind compass of the local seat.
#include "app/client.h"
#include "platform/clock.h"
#include "session/seat_numbers.h"
#include "table/placement.h"
#include "table/tile_code.h"

namespace {

constexpr int FIRST_TUMBLING_HOLDER = 6;

void PlayOnce(Media& media, int sound) {
    if (media.g_sound_on == -1) media.PlaySoundFile(media.SoundPath(sound), 0);
}

// The server sends 0 for a die it did not roll; it shows and counts as 1.
void OneForZero(int16_t& die) {
    if (die == 0) die = 1;
}

uint32_t TimerSeed(Clock& clock) { return static_cast<uint32_t>(clock.TickCount()); }

// A blocking wait holds the window thread: the player sees the table as it
// was last painted, so what changed since is painted first.
void SleepShowingTable(Client& client, double seconds) {
    client.mainForm.Pic1.PaintChanges();
    client.platform.clock.SleepSeconds(seconds);
}

}  // namespace

void Table::RollDice(std::array<int16_t, 4>& values) {
    Media& media = client.media;
    Clock& clock = client.platform.clock;
    const Scale s = TableScale(client);
    PlayOnce(media, SOUND_DICE);
    OneForZero(values[0]);
    OneForZero(values[1]);
    for (auto& die : Sai_Image) {
        PlaceAtDesign(*die, s);
        die->SetVisible(true);
    }
    clock.Randomize(TimerSeed(clock));
    RollOnce(values[0], values[1]);
    SleepShowingTable(client, 0.6);
    for (auto& die : Sai_Image) die->SetVisible(false);

    SleepShowingTable(client, 0.6);
    PlayOnce(media, SOUND_DICE);
    for (auto& die : Sai_Image) die->SetVisible(true);
    OneForZero(values[2]);
    OneForZero(values[3]);
    RollOnce(values[2], values[3]);
    SleepShowingTable(client, 0.6);
    for (auto& die : Sai_Image) die->SetVisible(false);
}

// 21 to 25 frames of tumbling dice; the last shows the server's faces.
void Table::RollOnce(int16_t die0, int16_t die1) {
    Clock& clock = client.platform.clock;
    const int frames = 20 + static_cast<int>(clock.Rnd() * 5);
    for (int i = 0; i <= frames; ++i) {
        if (i == frames) {
            ShowFace(0, die0);
            ShowFace(1, die1);
        } else {
            for (int die = 0; die < 2; ++die) ShowDie(die, FIRST_TUMBLING_HOLDER + static_cast<int>(clock.Rnd() * 10));
        }
        clock.WaitSeconds(0.002);
    }
}

void Table::ShowDie(int die, int holder) {
    const Image& source = *SZ_Image[holder];
    Sai_Image[die]->SetPicture(source.Picture(), source.PictureImage());
}

// Holder v - 1 shows face v. A face outside 1..6 has no picture: the die
// keeps the last tumbling one.
void Table::ShowFace(int die, int16_t face) {
    if (face >= 1 && face <= 6) ShowDie(die, face - 1);
}

// Four standing backs in the middle of the table; one turns into the local
// seat's wind. The images are wall tiles, placed again by the next reset.
void Table::AnimateSeatDraw(int seat_index) {
    Clock& clock = client.platform.clock;
    const int16_t w = g_tile_w[0];
    const int16_t h = g_tile_h[0];
    const PictureBox& surface = client.mainForm.Pic1;
    PlayOnce(client.media, SOUND_DEAL);
    const float x0 = static_cast<float>(surface.Width()) / 2 - 2 * w;
    const int16_t y = RoundToInteger(surface.Height() / 2 - h);
    for (int i = 0; i < 4; ++i) {
        MJ_Image[i]->Move(x0 + i * w, y, w, h);
        ShowTileImage(static_cast<int16_t>(i), static_cast<int16_t>(TileBackEntry(0, TILE_BACK_STANDING)));
    }
    SleepShowingTable(client, 0.5);
    clock.Randomize(TimerSeed(clock));
    const int turned = static_cast<int>(clock.Rnd() * 4);
    // Seat index 0 is North, 1 West, 2 South, 3 East: the winds backwards.
    if (seat_index >= 0 && seat_index < 4)
        ShowTileImage(static_cast<int16_t>(turned),
                      static_cast<int16_t>(TileEntry(VIEW_OWN_HAND, TILE_NORTH) - seat_index));
    SleepShowingTable(client, 0.5);
    for (int i = 0; i < 4; ++i) MJ_Image[i]->SetVisible(false);
}

// Errors inside are ignored: a seat bit that names no compass picture leaves
// the compass as it was, and it is shown all the same.
void Table::ShowWindCompass() {
    SeatRecord& own = custom[0];
    if (own.seat == 0) own.seat = 1;
    const int index = SeatBitToIndex(own.seat);
    Media& media = client.media;
    if (index < static_cast<int>(media.g_compass_gifs.size()))
        media.LoadResPicture(*ZhiNan, media.g_compass_gifs[index]);
    ZhiNan->SetVisible(true);
    const Scale s = TableScale(client);
    if (s.Small()) PlaceByDesign(*ZhiNan, s);
}
