// The chow choice: which pairs of the hand make a run with the last discard,
// sent at once when there is one, else offered as pictures above the action
// buttons for the player to pick.
#include "app/client.h"
#include "platform/runtime_error.h"
#include "play/claim_constants.h"
#include "play/play_constants.h"
#include "table/tile_code.h"

namespace {

// The hand's tile sizes while a choice is drawn (only the own side's is used).
constexpr double CHOICE_TILE_SIZES[4][2] = {{48, 78}, {35, 66}, {37, 50}, {35, 66}};

}  // namespace

int Play::CountConcealed(int16_t tile) const {
    const SeatRecord& own = client.table.custom[0];
    int count = 0;
    for (int k = 0; k < own.concealed_count; ++k) count += SameTile(own.SlotAt(own.first_concealed + k).tile, tile);
    return count;
}

void Play::PlaceChoice(Image& picture, int16_t slot, int row, int column, double left) {
    Table& table = client.table;
    Media& media = client.media;
    const int entry = TileEntry(VIEW_OWN_HAND, table.custom[0].SlotAt(slot).tile);
    if (entry >= 0) media.LoadResPicture(picture, media.g_tile_gifs[entry]);
    const double w = CHOICE_SHRINK * table.g_tile_w[0], h = CHOICE_SHRINK * table.g_tile_h[0];
    picture.Move(left + w * column, table.Operation[BUTTON_CHOW]->Top() - CHOICE_SHRINK * h * row, w, h);
    picture.SetVisible(true);
    picture.ZOrder(0);
    picture.SetEnabled(true);
}

// The hand is sorted first: the wild tiles (and under the pi rule the pi
// tiles) lead and take no part; the discard's suit then stands together,
// each face ascending, so the last tile of a face is found by counting.
void Play::ChooseChi(int16_t discard) {
    client.table.SetTileSizes(CHOICE_TILE_SIZES);
    Table& table = client.table;
    const SeatRecord& own = table.custom[0];
    table.SortHandTiles(0, own.concealed_count);
    const Dispatch& d = client.dispatch;
    int lead = CountConcealed(d.g_wild_tile);
    if (d.g_rule_variant == RULE_PI) lead += CountConcealed(d.g_pi_tile) + CountConcealed(d.g_pi_tile2);

    const int end = own.first_concealed + own.concealed_count;
    int lo = -1, hi = -1;
    for (int i = own.first_concealed + lead; i < end; ++i) {
        const bool in_suit = TileSuitBit(own.SlotAt(i).tile) == TileSuitBit(discard);
        if (in_suit && lo < 0) lo = i;
        if (lo >= 0 && !in_suit) break;
        if (in_suit) hi = i;
    }
    int options = 0;
    if (lo >= 0 && hi > lo) {
        std::array<int, 10> count{}, upto{};
        for (int i = lo; i <= hi; ++i)
            if (const int face = TileFace(own.SlotAt(i).tile); face >= 1 && face <= 9) ++count[face];
        for (int f = 1; f <= 9; ++f) upto[f] = upto[f - 1] + count[f];
        const auto held = [&](int f) { return f >= 1 && f <= 9 && count[f] > 0; };
        const auto offer = [&](int low, int high) {
            g_chi_options[options] = static_cast<int16_t>(lo + upto[low] - 1);
            g_chi_options[options + 1] = static_cast<int16_t>(lo + upto[high] - 1);
            options += 2;
        };
        const int face = TileFace(discard);
        if (face > 2 && held(face - 2) && held(face - 1)) offer(face - 2, face - 1);
        if (face > 1 && face < 9 && held(face - 1) && held(face + 1)) offer(face - 1, face + 1);
        if (face < 8 && held(face + 1) && held(face + 2)) offer(face + 1, face + 2);
    }
    if (options == 2) {
        table.Operation[BUTTON_CHOW]->SetVisible(false);
        SendChi(g_chi_options[0], g_chi_options[1]);
        return;
    }
    // No option at all still restarts the countdown, so that the automatic
    // play answers the prompt when it runs out.
    for (int b = BUTTON_PUNG; b <= BUTTON_PASS; ++b) {
        table.Operation[b]->SetVisible(false);
        table.Operation[b]->SetEnabled(false);
    }
    for (int i = 0; i < options; ++i)
        PlaceChoice(*table.Chi[i], g_chi_options[i], i / 2, i % 2, table.Operation[BUTTON_PUNG]->Left());
    RestartCountdown(client.session.g_countdown_left);
}

// Either picture of an option picks it; the pair goes first in the options.
void Play::ChiClick(int index) {
    if (index < 0 || index >= CHOICE_PICTURES) throw RuntimeError("chow picture " + std::to_string(index));
    Connection& connection = client.connection;
    Table& table = client.table;
    const Image& picked = *table.Chi[index];
    if (!connection.g_table_active || client.session.IsTurnTimedOut() || !picked.Visible() || !picked.Enabled()) return;
    connection.StopTurnCountdownFully();
    const int first = index - index % 2;
    SendChosenChi(g_chi_options[first], g_chi_options[first + 1]);
    HideChoiceRow(table.Chi);
    table.Operation[BUTTON_CHOW]->SetVisible(false);
}
