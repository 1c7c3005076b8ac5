// The table kind: an ordinary table or a match room, and the table window
// laid out for it.
#include "app/client.h"
#include "platform/colors.h"

#include <algorithm>

namespace {

// The info box lies where the betting strip lies, in pixels of the table
// surface at every screen size.
constexpr double INFO_LEFT = 105, INFO_TOP = 654, INFO_WIDTH = 528, INFO_HEIGHT = 33;
// Its three labels side by side.
constexpr double INFO_LABEL_LEFT = 10, INFO_LABEL_TOP = 8, INFO_LABEL_WIDTH = 168, INFO_LABEL_HEIGHT = 18;
constexpr double INFO_FONT_SIZE = 10;
constexpr int16_t ORDINARY_TABLE = 1;

}  // namespace

void Matches::ShowMainFormByMatchType() {
    const bool match_room = G_MatchType > ORDINARY_TABLE;
    client.table.LayOutForMatchRoom(match_room);
    client.rewards.betStrip.ShowBettingStrip(!match_room);
    if (match_room) {
        MakeMatchInfoBox();
        pic_matchinfo->Move(INFO_LEFT, INFO_TOP, INFO_WIDTH, INFO_HEIGHT);
        pic_matchinfo->SetVisible(true);
    } else if (pic_matchinfo) {
        pic_matchinfo->SetVisible(false);
    }
}

// The box and its labels, on the table surface, made once.
void Matches::MakeMatchInfoBox() {
    if (pic_matchinfo) return;
    pic_matchinfo = std::make_unique<PictureBox>(client.mainForm.Pic1.Widget(), "pic_matchinfo");
    client.media.LoadFormPicture(*pic_matchinfo, "MainForm");
    for (size_t k = 0; k < lbl_matchinfo.size(); ++k) {
        auto label = std::make_unique<Label>(pic_matchinfo->Widget(), ArrayName("lbl_matchinfo", int(k)));
        label->Move(INFO_LABEL_LEFT + k * (INFO_LABEL_WIDTH + 4), INFO_LABEL_TOP, INFO_LABEL_WIDTH, INFO_LABEL_HEIGHT);
        label->SetTransparent(true);
        label->SetForeColor(COLOR_LIGHT_YELLOW);
        label->SetFontSize(INFO_FONT_SIZE);
        label->SetFontBold(true);
        label->SetVisible(true);
        lbl_matchinfo[k] = std::move(label);
    }
}
