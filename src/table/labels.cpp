// The players' labels around the table and the room area beside the toolbar;
// the window design's rule places them.
#include "app/client.h"

namespace {

// The table surface of a match room.
constexpr int MATCH_ROOM_BACKGROUND = 777;

void LoadChatButton(Media& media, Image& button, int picture) {
    button.Tag = "0";
    media.LoadResPicture(button, picture);
}

}  // namespace

void Table::LayoutPlayerLabels() {
    LoadChatButton(client.media, *imgword1, 660);
    LoadChatButton(client.media, *imgword2, 664);
    imgLocation->SetStretch(true);
    Location->ZOrder(0);
}

// A match room shows each seat's match score and place on its own background;
// an ordinary table the coins and level, and no match notice.
void Table::LayOutForMatchRoom(bool match_room) {
    for (int i = 0; i < 4; ++i) {
        lbl_score[i]->SetVisible(match_room);
        lbl_sort[i]->SetVisible(match_room);
        Cash[i]->SetVisible(!match_room);
        Level[i]->SetVisible(!match_room);
    }
    if (match_room) {
        client.media.LoadResPicture(client.mainForm.Pic1, MATCH_ROOM_BACKGROUND);
        return;
    }
    HideMatchNotice();
}

void Table::HideMatchNotice() {
    lbl_matchtime->SetCaption("");
    lbl_matchtime->SetVisible(false);
}

void Table::ShowMatchNotice() { lbl_matchtime->SetVisible(true); }
