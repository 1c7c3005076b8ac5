// The match room's info box: made at the first match room, shown there and
// hidden at an ordinary table, refreshed by the match clock each second.
#include "matches/match_info_box.h"

#include "app/client.h"
#include "matches/match_times.h"
#include "platform/colors.h"

#include <string>

namespace {

// The info box lies where the betting strip lies, in pixels of the table
// surface at every screen size.
constexpr double INFO_LEFT = 105, INFO_TOP = 654, INFO_WIDTH = 528, INFO_HEIGHT = 33;
// Its three labels side by side.
constexpr double INFO_LABEL_LEFT = 10, INFO_LABEL_TOP = 8, INFO_LABEL_WIDTH = 168, INFO_LABEL_HEIGHT = 18;
constexpr double INFO_FONT_SIZE = 10;

}  // namespace

MatchInfoBox::MatchInfoBox(Client& client) : client(client) {}

MatchInfoBox::~MatchInfoBox() = default;

void MatchInfoBox::LayOutForMatchRoom(bool match_room) {
    if (match_room) {
        MakeMatchInfoBox();
        pic_matchinfo->Move(INFO_LEFT, INFO_TOP, INFO_WIDTH, INFO_HEIGHT);
        pic_matchinfo->SetVisible(true);
    } else if (pic_matchinfo) {
        pic_matchinfo->SetVisible(false);
    }
}

void MatchInfoBox::MakeMatchInfoBox() {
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

void MatchInfoBox::ShowInfoBox(const MatchRecord& run) {
    if (run.CMstate != 0 && run.CMstate != 1) return;
    if (run.CMstate == 1)
        client.table.HideMatchNotice();
    else
        client.table.ShowMatchNotice();
    if (!lbl_matchinfo[0]) return;
    lbl_matchinfo[0]->SetCaption(run.CMstate == 1 ? FormatDurationHMS(run.LeftTime) : "");
    lbl_matchinfo[1]->SetCaption(std::to_string(run.SignNum));
}
