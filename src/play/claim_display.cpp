// A seat's claim as the server confirms it (command 7): another seat's claim
// is announced beside that seat by a bubble framing the claim word, the
// discard sound and the seat's voice; then the meld changes, and the side
// seats' tiles are restacked.
#include "app/client.h"
#include "connection/commands.h"
#include "play/play_constants.h"
#include "play/seat_display.h"
#include "table/placement.h"
#include "table/tile_code.h"

#include <optional>
#include <string>

namespace {

// The opposite seat's bubble stands clear of its portrait.
constexpr double OPPOSITE_BUBBLE_DOWN = 65, OPPOSITE_BUBBLE_LEFT = 60;

// Claim words, by the picture's place in a position's row of word pictures.
enum ClaimWordIndex : int { WORD_CHI = 0, WORD_PENG = 1, WORD_EXPOSED_KONG = 2, WORD_CONCEALED_KONG = 3,
                            WORD_WILD_KONG = 5, WORD_OTHER_KONG = 6, WORD_HU = 7, WORD_PI_KONG = 8 };

using SpokenClaim = Play::SpokenClaim;

// The word and voice of a claim; none for a code that names no claim. A pi or
// wild kong by a seat with no open meld yet says so in its own voice.
std::optional<SpokenClaim> ClaimWordOf(const Dispatch& d, int16_t action, int16_t tile, bool opened) {
    switch (action) {
    case ACT_CHI: return SpokenClaim{WORD_CHI, "01.wav"};
    case ACT_PENG: return SpokenClaim{WORD_PENG, "02.wav"};
    case ACT_EXPOSED_KONG: return SpokenClaim{WORD_EXPOSED_KONG, "03.wav"};
    case ACT_CONCEALED_KONG: return SpokenClaim{WORD_CONCEALED_KONG, "03.wav"};
    case ACT_HU: return SpokenClaim{WORD_HU, "09.wav"};
    case ACT_SINGLE_KONG:
        if (d.g_rule_variant == RULE_PI && (tile == d.g_pi_tile || tile == d.g_pi_tile2))
            return SpokenClaim{WORD_PI_KONG, opened ? "06.wav" : "07.wav"};
        if (tile == d.g_wild_tile) return SpokenClaim{WORD_WILD_KONG, opened ? "05.wav" : "07.wav"};
        return SpokenClaim{WORD_OTHER_KONG, "03.wav"};
    default: return std::nullopt;
    }
}

}  // namespace

void Play::ShowClaimAction(int16_t action, uint8_t seat, std::array<int16_t, 3>& tiles) {
    client.table.SetTileSizes(SPECIAL_TILE_SIZES);
    const uint8_t position = client.table.PositionOfSeat(seat);
    ++g_actions_shown;
    if (position != 0) AnnounceClaim(action, position, tiles);
    ShowMeldChange(action, position, tiles);
    if (position == 1 || position == 3) {
        if (action == ACT_SINGLE_KONG)
            RestackSideArea(position);
        else
            StackSideHand(position);
    }
    client.table.ImgJadeExch->ZOrder(0);
}

// A code that names no claim still arms the bubble's time and cuts the
// discard sound, as an unknown word would; a code of 1 or less shows no bubble.
void Play::AnnounceClaim(int16_t action, uint8_t position, const std::array<int16_t, 3>& tiles) {
    Table& table = client.table;
    Media& media = client.media;
    if (action > 1) PlaceClaimBubble(position, OPPOSITE_BUBBLE_DOWN, OPPOSITE_BUBBLE_LEFT);
    if (media.g_sound_on == -1) media.PlaySoundFile(media.SoundPath(SOUND_DISCARD), 0);
    const auto word = ClaimWordOf(client.dispatch, action, tiles[2], g_hand_opened[position] != 0);
    SayClaimWord(position, word);
    StartClaimBubble(static_cast<int16_t>(position - 1));
    for (int i = 1; i <= 3; ++i)
        if (i != position) table.Speak[i - 1]->SetVisible(false);
}

// The side seats' bubbles stand beside their hands, the opposite seat's by
// the lower right of its portrait, moved by design pixels; the word sits
// inside the bubble.
void Play::PlaceClaimBubble(uint8_t position, double opposite_down, double opposite_left) {
    Table& table = client.table;
    const Scale s = TableScale(client);
    Image& bubble = *table.Speak[position - 1];
    bubble.SetWidth(s.X(81));
    bubble.SetHeight(s.Y(81));
    if (position == 2) {
        const Image& portrait = *table.Tou[2];
        bubble.SetTop(portrait.Height() * 0.8 + portrait.Top() + s.Y(opposite_down));
        bubble.SetLeft(portrait.Width() * 0.8 + portrait.Left() - s.Y(opposite_left));
    } else {
        bubble.SetTop(s.Y(280) + s.Y(50));
        bubble.SetLeft(s.X(position == 1 ? 8 : 896));
    }
    ShowWordInBubble(bubble);
}

void Play::SayClaimWord(uint8_t position, const std::optional<SpokenClaim>& word) {
    Media& media = client.media;
    if (word) media.LoadResPicture(*client.table.Words, media.g_action_word_gifs[position][word->word]);
    if (media.g_sound_on != 0) {
        if (word)
            media.PlayVoice(position, word->voice);
        else
            media.StopSound();
        media.SetSoundVolume(VOICE_VOLUME);
    }
}

void Play::ShowWordInBubble(Image& bubble) {
    const Scale s = TableScale(client);
    Image& word = *client.table.Words;
    word.SetTop(bubble.Height() * 0.24 + bubble.Top());
    word.SetLeft(bubble.Width() * 0.17 + bubble.Left());
    word.SetHeight(s.Y(67));
    word.SetWidth(s.X(90));
    bubble.SetVisible(true);
    word.SetVisible(true);
    bubble.ZOrder(0);
    word.ZOrder(0);
}

void Play::ShowMeldChange(int16_t action, uint8_t position, std::array<int16_t, 3>& tiles) {
    switch (action) {
    case ACT_CHI:
    case ACT_PENG:
        g_hand_opened[position] = -1;
        if (position != 0) {
            SeatDisplay(client, TableView::Local).LayChowOrPung(action, position, tiles);
            return;
        }
        if (action == ACT_CHI)
            ShowOwnChi(g_chi_options[0], g_chi_options[1], tiles);
        else
            ShowOwnPeng(tiles);
        client.table.custom[0].LayMeld(2);
        return;
    case ACT_EXPOSED_KONG:
    case ACT_CONCEALED_KONG: ShowKong(action, position, tiles); return;
    case ACT_SINGLE_KONG:
        SendNextDrawToTail();
        SeatDisplay(client, TableView::Local).LaySingleKong(position, tiles[2]);
        return;
    case ACT_HU: ShowWin(position); return;
    // A code that names no claim moves no tile.
    default: client.LogUnknown("claim", action); return;
    }
}

// The hand's first win is marked; a later one changes nothing. When the own
// seat wins on another seat's tile, that tile stands beside the hand.
void Play::ShowWin(uint8_t position) {
    if (g_winner_pos >= 0) return;
    client.settlement.MarkWinnerName(position);
    g_winner_pos = position;
    if (position != 0) return;
    Table& table = client.table;
    table.SetTileSize(0, HAND_TILE_SIZES);
    const SeatRecord& own = table.custom[0];
    if ((own.concealed_count - 2) % 3 == 0) return;
    const int16_t w = table.g_tile_w[0], h = table.g_tile_h[0];
    const double last_left = table.TileImage(SlotImage(own, own.first_concealed + own.concealed_count - 1)).Left();
    table.TileImage(g_last_discard_img).Move(last_left + w, own.hand_y, w, h);
    table.ShowTileImage(g_last_discard_img, static_cast<int16_t>(TileEntry(0, g_last_discard)));
}

// Every seat's kong sends its next tile to the tail. The own meld was marked
// by its sender; another seat's is laid by the seat display, and a concealed
// one is recorded by the image of its face-down fourth tile, so that its face
// can be shown once the hand is won.
void Play::ShowKong(int16_t action, uint8_t position, std::array<int16_t, 3>& tiles) {
    SendNextDrawToTail();
    if (action == ACT_EXPOSED_KONG) g_hand_opened[position] = -1;
    if (position != 0) {
        SeatDisplay(client, TableView::Local).LayKong(action, position, tiles);
        if (action == ACT_CONCEALED_KONG) RecordConcealedKong(g_last_discard_img, tiles[2], position);
        return;
    }
    Table& table = client.table;
    SeatRecord& own = table.custom[0];
    for (int s = own.meld_index - 2; s <= own.meld_index; ++s) {
        Image& tile = table.TileImage(SlotImage(own, s));
        tile.SetWidth(table.g_tile_w[0]);
        tile.SetHeight(table.g_tile_h[0]);
    }
    if (action == ACT_CONCEALED_KONG) {
        ShowOwnConcealedKong(g_kong_options[0], tiles);
        own.LayMeld(4);
    } else {
        ShowOwnExposedKong(g_kong_options[0], tiles);
        own.LayMeld(3);
    }
}

// The draw display takes the seat's next tile from the tail, and the pending
// discard is not laid.
void Play::SendNextDrawToTail() {
    g_claim_marker = 0;
    g_skip_discard_move = -1;
}

void Play::RecordConcealedKong(int16_t image, int16_t tile, uint8_t position) {
    if (g_hand_tab_count >= g_hand_tab1.size()) throw RuntimeError("concealed kong " + std::to_string(g_hand_tab_count));
    g_hand_tab1[g_hand_tab_count] = image;
    g_hand_tab2[g_hand_tab_count] = tile;
    g_hand_tab3[g_hand_tab_count] = position;
    ++g_hand_tab_count;
}

void Play::StepClaimBubble() {
    if (g_bubble_on && g_bubble_ticks.Due()) {
        Table& table = client.table;
        if (g_bubble_var >= 0 && g_bubble_var < static_cast<int>(table.Speak.size()))
            table.Speak[g_bubble_var]->SetVisible(false);
        table.Words->SetVisible(false);
        g_bubble_ticks = 0;
        g_bubble_on = false;
    }
    g_bubble_ticks.Wrap();
}
