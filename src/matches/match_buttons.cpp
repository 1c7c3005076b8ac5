// The match, ranking and toggle buttons as the channel brings them out. They
// exist once the first verified list laid the panels out; before that there
// is nothing to show or hide.
#include "app/client.h"

#include <string>

namespace {

// The toggle's picture while the list panel is closed.
constexpr int TOGGLE_OPEN_PICTURE = 564;

void BringOut(Control& button) {
    button.SetVisible(true);
    button.SetEnabled(true);
    button.ZOrder(0);
}

void PutAway(Control& button) {
    button.SetVisible(false);
    button.SetEnabled(false);
}

}  // namespace

void Matches::ShowMatchButtons() {
    MatchPanels* p = Panels();
    if (!p) return;
    BringOut(*p->ImgShowMatch);
    p->ImgOpenMatchBtn->Tag = "0";
    BringOut(*p->ImgOpenMatchBtn);
    client.media.LoadResPicture(*p->ImgOpenMatchBtn, TOGGLE_OPEN_PICTURE);
}

// The ranking panel belongs to the match the book names.
void Matches::ShowRankingButton(int32_t match_id) {
    MatchPanels* p = Panels();
    if (!p) return;
    BringOut(*p->ImgShowSort);
    book.PointRankingAt(match_id);
}

void Matches::HideMatchButtons() {
    MatchPanels* p = Panels();
    if (!p) return;
    PutAway(*p->ImgShowMatch);
    PutAway(*p->ImgShowSort);
    PutAway(*p->ImgOpenMatchBtn);
}
