// The automatic play of a local prompt whose countdown ran out. It sends
// what the player's own clicks would (the claims through their senders, the
// pass and the discard frames), and lays the thrown-away tile in the centre
// at once; the server's echo of the discard then finds it there.
#include "app/client.h"

namespace {

bool AtDiscardPosition(const SeatRecord& own) { return (own.concealed_count - 2) % 3 == 0; }

}  // namespace

void Seats::AutoPlayTimeout() {
    ResetActionControls();
    Play& play = client.play;
    play.SendPass();
    SeatRecord& own = client.table.custom[0];
    if (AtDiscardPosition(own)) {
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
    Table& table = client.table;
    for (auto* choices : {&table.Chi, &table.Gang})
        for (auto& choice : *choices) {
            choice->SetEnabled(false);
            choice->SetVisible(false);
        }
}

void Seats::CloseFalseWinNotice() {
    if (client.play.g_zhahu_open != 0) client.play.HideZhahu();
}
