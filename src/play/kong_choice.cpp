// The kong choice: every kong the prompt allows, sent at once when the turn
// timed out or only one exists, else offered as a column of pictures for the
// player to pick.
#include "app/client.h"
#include "connection/commands.h"
#include "platform/runtime_error.h"
#include "play/claim_constants.h"
#include "play/play_constants.h"
#include "table/tile_code.h"

namespace {

enum KongKind { KONG_SPECIAL = 1, KONG_ADDED = 2, KONG_EXPOSED = 3, KONG_CONCEALED = 4, KONG_WILD = 5 };
// Melds of the own hand start at slot 1, three slots each.
constexpr int FIRST_MELD = 1, MELD_SLOTS = 3;
// A hand smaller than this never keeps a lone wild tile back.
constexpr int16_t LONE_WILD_HAND = 6;

}  // namespace

bool Play::IsPiTile(int16_t tile) const {
    const Dispatch& d = client.dispatch;
    return d.g_rule_variant == RULE_PI && (SameTile(tile, d.g_pi_tile) || SameTile(tile, d.g_pi_tile2));
}

bool Play::IsRedDragonKong(int16_t tile) const {
    return client.dispatch.g_rule_variant == RULE_RED_DRAGON && SameTile(tile, TILE_RED_DRAGON);
}

// One-tile kongs of the special tiles and added kongs first, the exposed
// kong, the concealed ones, and the wild tile last; only the first wild
// tile is offered.
std::vector<Play::KongCandidate> Play::FindKongs() {
    const SeatRecord& own = client.table.custom[0];
    const Dispatch& d = client.dispatch;
    const int allowed = d.g_allowed_actions;
    // Gathering the exposed kong's tiles may sort the hand: it goes before
    // any other slot is read.
    const int exposed = allowed & ACT_EXPOSED_KONG ? GatherConcealedRun(g_last_discard, 3) : -1;
    const int first = own.first_concealed, end = own.first_concealed + own.concealed_count;
    const auto tile = [&](int i) { return own.SlotAt(i).tile; };
    const auto first_holding = [&](int16_t wanted) {
        for (int i = first; i < end; ++i)
            if (SameTile(tile(i), wanted)) return i;
        return -1;
    };
    std::vector<KongCandidate> found;
    const auto add = [&](int slot, int kind) {
        if (slot >= 0 && found.size() < g_kong_options.size()) found.push_back({static_cast<int16_t>(slot), kind});
    };
    if (allowed & ACT_SINGLE_KONG) {
        if (d.g_rule_variant == RULE_RED_DRAGON) add(first_holding(TILE_RED_DRAGON), KONG_SPECIAL);
        if (d.g_rule_variant == RULE_PI) {
            add(first_holding(d.g_pi_tile2), KONG_SPECIAL);
            add(first_holding(d.g_pi_tile), KONG_SPECIAL);
        }
        for (int i = FIRST_MELD; i <= own.meld_index - 5; i += MELD_SLOTS)
            if (own.SlotAt(i).state == SLOT_PUNG) add(first_holding(own.SlotAt(i).tile), KONG_ADDED);
    }
    add(exposed, KONG_EXPOSED);
    if (allowed & ACT_CONCEALED_KONG) {
        for (int i = first; i + 3 < end; ++i) {
            const int16_t t = tile(i);
            if (SameTile(t, tile(i + 3)) && !SameTile(t, d.g_wild_tile) && !SameTile(t, d.g_pi_tile) &&
                !SameTile(t, d.g_pi_tile2))
                add(i, KONG_CONCEALED);
        }
    }
    if (allowed & ACT_SINGLE_KONG) add(first_holding(d.g_wild_tile), KONG_WILD);
    for (size_t i = 0; i < found.size(); ++i) g_kong_options[i] = found[i].slot;
    return found;
}

void Play::SendKongOfKind(const KongCandidate& kong) {
    switch (kong.kind) {
    case KONG_EXPOSED: SendExposedKong(kong.slot); break;
    case KONG_CONCEALED: SendConcealedKong(kong.slot); break;
    default: SendSingleKong(kong.slot); break;
    }
}

// A prompt with several kong bits sends only the candidate's own kind.
void Play::SendOnlyKong(const KongCandidate& kong) {
    SendKongOfKind(kong);
    const int16_t t = client.table.custom[0].SlotAt(kong.slot).tile;
    const bool opened = g_hand_opened[0] != 0;
    if (kong.kind == KONG_EXPOSED || kong.kind == KONG_CONCEALED)
        PlayClaimVoice("03.wav");
    else if (IsPiTile(t))
        PlayClaimVoice(opened ? "06.wav" : "07.wav");
    else if (SameTile(t, client.dispatch.g_wild_tile))
        PlayClaimVoice(opened ? "05.wav" : "07.wav");
    else
        PlayClaimVoice("03.wav");
}

// Up to six pictures in a column at the win button's left edge; with none
// the countdown still runs and the automatic play answers in the end.
void Play::OfferKongs(const std::vector<KongCandidate>& kongs) {
    Table& table = client.table;
    for (const int b : {BUTTON_CHOW, BUTTON_PUNG, BUTTON_WIN, BUTTON_PASS}) table.Operation[b]->SetVisible(false);
    const size_t shown = std::min<size_t>(kongs.size(), CHOICE_PICTURES);
    for (size_t i = 0; i < shown; ++i)
        PlaceChoice(*table.Gang[i], kongs[i].slot, static_cast<int>(i), 0, table.Operation[BUTTON_WIN]->Left());
    RestartCountdown(static_cast<int16_t>(client.session.g_countdown_secs / 2));
}

bool Play::ChooseKong() {
    const std::vector<KongCandidate> kongs = FindKongs();
    if (client.session.IsTurnTimedOut()) {
        if (kongs.empty()) return false;
        SendKongOfKind(kongs.front());
        return true;
    }
    if (kongs.size() == 1) {
        client.table.Operation[BUTTON_KONG]->SetVisible(false);
        SendOnlyKong(kongs.front());
        return true;
    }
    OfferKongs(kongs);
    return false;
}

bool Play::IsLoneWildKong() {
    const int wilds = CountConcealed(client.dispatch.g_wild_tile);
    if (client.table.custom[0].concealed_count < LONE_WILD_HAND) return false;
    const std::vector<KongCandidate> kongs = FindKongs();
    return !kongs.empty() && kongs.front().kind == KONG_WILD && wilds < 2;
}

bool Play::SendPickedKong(int16_t slot) {
    const SeatRecord& own = client.table.custom[0];
    const int allowed = client.dispatch.g_allowed_actions;
    const int end = own.first_concealed + own.concealed_count;
    const auto tile = [&](int i) { return own.SlotAt(i).tile; };
    if (allowed & ACT_SINGLE_KONG) {
        // The special tiles go one at a time, whatever stands beside them;
        // the red dragon is called as any kong.
        const bool red_dragon = IsRedDragonKong(tile(slot));
        if (red_dragon || IsPiTile(tile(slot)) || SameTile(tile(slot), client.dispatch.g_wild_tile)) {
            PlayClaimVoice(red_dragon ? "03.wav" : "07.wav");
            SendSingleKong(slot);
            return true;
        }
        PlayClaimVoice("03.wav");
        // A tile like its neighbour may be the first of three or four.
        const int neighbour = slot + 1 < end ? slot + 1 : slot - 1;
        if (!SameTile(tile(slot), tile(neighbour))) {
            SendSingleKong(slot);
            return true;
        }
    }
    if (slot + 3 < end && (allowed & ACT_CONCEALED_KONG) && SameTile(tile(slot), tile(slot + 3))) {
        PlayClaimVoice("03.wav");
        SendConcealedKong(slot);
        return true;
    }
    if (slot + 2 < end && (allowed & ACT_EXPOSED_KONG) && SameTile(tile(slot), tile(slot + 2))) {
        PlayClaimVoice("03.wav");
        SendExposedKong(slot);
        return true;
    }
    return false;
}

void Play::HideChoiceRow(std::span<std::unique_ptr<Image>> pictures) {
    for (auto& picture : pictures) {
        picture->SetEnabled(false);
        picture->SetVisible(false);
    }
}

void Play::HideChoices() {
    HideChoiceRow(client.table.Chi);
    HideChoiceRow(client.table.Gang);
}

// A pick that fits no kong leaves the countdown running, so that the
// automatic play answers the prompt.
void Play::GangClick(int index) {
    if (index < 0 || index >= CHOICE_PICTURES) throw RuntimeError("kong picture " + std::to_string(index));
    Connection& connection = client.connection;
    Table& table = client.table;
    const Image& picked = *table.Gang[index];
    if (client.session.IsTurnTimedOut() || !connection.g_table_active || !picked.Visible() ||
        !picked.Enabled())
        return;
    connection.StopTurnCountdownFully();
    HideChoiceRow(table.Gang);
    for (auto& button : table.Operation) button->SetVisible(false);
    const int16_t slot = g_kong_options[index];
    g_kong_options[0] = slot;
    if (!SendPickedKong(slot)) RestartCountdown(client.session.g_countdown_left);
}
