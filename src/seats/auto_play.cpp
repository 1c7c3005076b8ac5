// The automatic play of a local prompt whose countdown ran out. It sends
// what the player's own clicks would (the claims through their senders, the
// pass and the discard frames), and lays the thrown-away tile in the centre
// at once; the server's echo of the discard then finds it there.
#include "app/client.h"
#include "connection/commands.h"
#include "play/claim_constants.h"
#include "seats/hand_evaluator.h"

#include <algorithm>
#include <span>

namespace {

// A win is declared automatically only once more claims than this were shown
// in the hand.
constexpr int16_t CLAIMS_BEFORE_WIN = 9;

bool Offered(const Client& client, int button) { return client.dispatch.g_action_button_state[button] == OFFERED; }

EvaluatorRules Rules(const Dispatch& d) { return {d.g_rule_variant, d.g_wild_tile, d.g_pi_tile, d.g_pi_tile2}; }

// The evaluator reads a copy of the concealed tiles; the low bytes its count
// leaves in them go back into the hand's slots.
template <typename Decision>
auto WithConcealedHand(SeatRecord& own, Decision decide) {
    std::array<int16_t, HAND_SLOTS> tiles{};
    const int count = std::clamp<int>(own.concealed_count, 0, HAND_SLOTS);
    for (int k = 0; k < count; ++k) tiles[k] = own.SlotAt(own.first_concealed + k).tile;
    const auto result = decide(ConcealedHand{std::span(tiles.data(), static_cast<size_t>(count)), own.first_concealed});
    for (int k = 0; k < count; ++k) own.SetSlotTile(own.first_concealed + k, tiles[k]);
    return result;
}

// The claim the evaluator is asked about: a chow, or a pung.
constexpr int16_t KIND_CHOW = 1, KIND_PUNG = 2;

// The prompt offers the claim of the last discard and the evaluator finds it
// worth making; its picks are left in the evaluator.
bool ClaimWorthMaking(Client& client, HandEvaluator& evaluator, int button, int16_t kind) {
    return Offered(client, button) && WithConcealedHand(client.table.custom[0], [&](ConcealedHand hand) {
               return evaluator.ShouldClaim(hand, kind, client.play.g_last_discard);
           });
}

// The first concealed slot whose tile's low byte is `tile`, or -1.
int FindConcealedTile(const SeatRecord& own, int16_t tile) {
    for (int k = own.first_concealed; k < own.first_concealed + own.concealed_count; ++k)
        if ((own.SlotAt(k).tile & 0xFF) == tile) return k;
    return -1;
}

}  // namespace

// Once a win or a claim went out nothing else is tried, and no tile is
// thrown away: the server's answer to the claim comes first.
void Seats::AutoPlayTurn() {
    ResetActionControls();
    HandEvaluator evaluator(Rules(client.dispatch), g_seen_tiles);
    const bool acted = client.dispatch.g_action_sent == 0 &&
                       (AutoWin() || AutoKong(evaluator) || AutoPung(evaluator) || AutoChow(evaluator));
    client.play.SendPass();  // only while the prompt has no answer yet
    if (!acted && client.table.custom[0].AtDiscardPosition()) AutoDiscard(evaluator);
    client.dispatch.WithdrawOffers();
    CloseFalseWinNotice();
}

void Seats::AutoPlayTimeout() {
    ResetActionControls();
    Play& play = client.play;
    play.SendPass();
    SeatRecord& own = client.table.custom[0];
    if (own.AtDiscardPosition()) {
        // The last tile leaves without closing up or sorting the hand, and
        // the own tile size stays the centre's until a display sets it.
        client.dispatch.SetMustDiscard(false);
        const int last = own.first_concealed + own.concealed_count - 1;
        const int16_t tile = own.SlotAt(last).tile;
        play.SendOwnDiscard(tile);
        play.LockOwnDiscard(last);
        play.ShowOwnTileInCentre(play.g_last_discard_img, tile);
        own.DropLastConcealed();
    }
    CloseFalseWinNotice();
}

void Seats::ResetActionControls() {
    client.dispatch.ResetActionButtons();
    client.play.HideChoices();
}

// A false win is never declared: the win button would not send it either.
bool Seats::AutoWin() {
    Play& play = client.play;
    if (!Offered(client, BUTTON_WIN) || play.g_actions_shown <= CLAIMS_BEFORE_WIN || play.g_zhahu_open != 0 ||
        client.dispatch.g_hu_prompt >= HU_FALSE_ALONE)
        return false;
    client.dispatch.MarkActionSent();
    play.PlayClaimVoice("09.wav");
    Table& table = client.table;
    table.SetTileSize(0, HAND_TILE_SIZES[0][0], HAND_TILE_SIZES[0][1]);
    if (!table.custom[0].AtDiscardPosition()) play.StandLastDiscardInHand();
    play.SendHu();
    return true;
}

// A kong with no candidate is no answer: the pass and the discard still go.
bool Seats::AutoKong(HandEvaluator& evaluator) {
    Play& play = client.play;
    SeatRecord& own = client.table.custom[0];
    if (!Offered(client, BUTTON_KONG) || play.IsLoneWildKong() ||
        !WithConcealedHand(own, [&](ConcealedHand hand) { return evaluator.ShouldKong(hand); }))
        return false;
    if (client.dispatch.g_allowed_actions & ACT_CONCEALED_KONG) client.table.SortHandTiles(0, own.concealed_count);
    // The kong senders mark the prompt answered.
    return play.ChooseKong();
}

bool Seats::AutoPung(HandEvaluator& evaluator) {
    if (!ClaimWorthMaking(client, evaluator, BUTTON_PUNG, KIND_PUNG)) return false;
    client.play.PlayClaimVoice("02.wav");
    return client.play.SendPeng(evaluator.g_claim_pick1);
}

bool Seats::AutoChow(HandEvaluator& evaluator) {
    if (!ClaimWorthMaking(client, evaluator, BUTTON_CHOW, KIND_CHOW)) return false;
    client.play.PlayClaimVoice("01.wav");
    client.play.SendChosenChi(evaluator.g_claim_pick1, evaluator.g_claim_pick2);
    return true;
}

// The evaluator's tile goes from the first slot holding it; should none hold
// it, the last concealed tile goes instead.
void Seats::AutoDiscard(HandEvaluator& evaluator) {
    SeatRecord& own = client.table.custom[0];
    int16_t chosen = WithConcealedHand(own, [&](ConcealedHand hand) { return evaluator.ChooseAutoDiscard(hand); });
    int slot = FindConcealedTile(own, chosen);
    if (slot < 0) {
        slot = own.first_concealed + own.concealed_count - 1;
        chosen = static_cast<int16_t>(own.SlotAt(slot).tile & 0xFF);
    }
    Play& play = client.play;
    client.dispatch.SetMustDiscard(false);
    play.LockOwnDiscard(slot);
    play.SendOwnDiscard(chosen);
    play.LayOwnTileInCentre(slot, chosen);
}

void Seats::CloseFalseWinNotice() {
    if (client.play.g_zhahu_open != 0) client.play.HideZhahu();
}
