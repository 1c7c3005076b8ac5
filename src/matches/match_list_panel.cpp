// The match list panel's layout, done once when the first verified list
// arrives, and the reset of its contents and states before every list is
// read.
#include "app/client.h"
#include "connection/game_name.h"
#include "platform/gbk.h"
#include "platform/window_design.h"

namespace {

constexpr int GIF_TITLE_TAB = 520, GIF_LIST_ROW = 522;
constexpr int GIF_LIST_UP_DISABLED = 537, GIF_LIST_DOWN_DISABLED = 540;
// The description's place below the fee line and the prize lines' below it.
constexpr double NOTE_GAP = 20, NOTE_HEIGHT = 78, PRIZE_TIP_GAP = 5, PRIZE_LINE_GAP = 9, SMALL_PRIZE_DROP = 2;

}  // namespace

// Takes each designed control out of `made` by its name, then places the detail lines, which reads
// the tips, values, note and first prize line just taken, so it must come after the takes; the
// handlers are connected last, once every control exists.
void MatchListPanel::LayOut(DesignedControls& made, const Scale& s) {
    Pic_matchDetail = made.Take<PictureBox>("Pic_matchDetail");
    Pic_matchDetail->MarkAsPanel();
    ImgMatchListName = made.Take<inode_pic>("ImgMatchListName");
    LblServerTime = made.Take<Label>("LblServerTime");
    made.TakeArray(ImgMatch, "ImgMatch");
    made.TakeArray(LblMathName, "LblMathName");
    made.TakeArray(LblMathStart, "LblMathStart");
    made.TakeArray(LblMathLeft, "LblMathLeft");
    made.TakeArray(LblMathNum, "LblMathNum");
    LMatchShow = made.Take<PictureBox>("LMatchShow");
    made.TakeArray(LblInfoLMatch, "LblInfoLMatch");
    LblShowName = made.Take<Label>("LblShowName");
    made.TakeArray(LblShowTip, "LblShowTip");
    made.TakeArray(LblShowInfo, "LblShowInfo");
    LblNote = made.Take<Label>("LblNote");
    LblPrizeTip = made.Take<Label>("LblPrizeTip");
    // Only element 0 of the prize lines is taken here; it is the line PlaceDetailLines positions.
    LblPrizeInfo.push_back(made.Take<Label>(ArrayName("LblPrizeInfo", 0)));
    LblShowLeftTime = made.Take<Label>("LblShowLeftTime");
    ImgSign = made.Take<Image>("ImgSign");
    ImgShowSign = made.Take<Image>("ImgShowSign");
    ImgCloseList = made.Take<Image>(ArrayName("ImgCloseList", 0));
    ImgUppage = made.Take<Image>(ArrayName("ImgUppage", 0));
    ImgDownpage = made.Take<Image>(ArrayName("ImgDownpage", 0));
    LblshowPage = made.Take<Label>(ArrayName("LblshowPage", 0));
    SetUpPictureButton(client.media, *ImgMatchListName, GIF_TITLE_TAB, 0, GAME_NAME);
    SetUpGoldCaption(*ImgMatchListName);
    PlaceDetailLines(s);
    ConnectHandlers();
}

// The detail values stand right of their captions, measured in the captions'
// own font so that no value runs into its caption.
void MatchListPanel::PlaceDetailLines(const Scale& s) {
    // Value k moves to its tip's right edge on the tip's top and keeps its own size: a tip at left
    // 10 and width 60 puts its value at left 70.
    for (size_t k = 0; k < LblShowTip.size(); ++k) {
        const Label& tip = *LblShowTip[k];
        LblShowInfo[k]->Move(tip.Left() + tip.Width(), tip.Top(), LblShowInfo[k]->Width(), LblShowInfo[k]->Height());
    }
    // The last tip is taken as the fee line. With its top at 200 and height 15, the note sits at
    // 235, the prize tip at 235 + 78 + 5 = 318, and the first prize line at 322, or 324 on a small
    // scale.
    const Label& fee = *LblShowTip.back();
    LblNote->SetTop(fee.Top() + fee.Height() + NOTE_GAP);
    LblNote->SetHeight(NOTE_HEIGHT);
    LblPrizeTip->SetTop(LblNote->Top() + NOTE_HEIGHT + PRIZE_TIP_GAP);
    LblPrizeInfo[0]->SetTop(LblNote->Top() + NOTE_HEIGHT + PRIZE_LINE_GAP + (s.Small() ? SMALL_PRIZE_DROP : 0));
}

// Unlike ClearRows, this sets the arrows through ResetPanelButtons with their disabled pictures,
// hides the sign images, shows the title, and leaves the row images' visibility as it was.
void MatchListPanel::ResetListPanel() {
    Media& media = client.media;
    LMatchShow->SetVisible(false);
    for (auto& line : LblInfoLMatch) {
        line->SetCaption("");
        line->SetVisible(false);
    }
    ResetPanelButtons(media, *ImgCloseList, *ImgUppage, *ImgDownpage, *LblshowPage, GIF_LIST_UP_DISABLED,
                      GIF_LIST_DOWN_DISABLED);
    ImgSign->SetVisible(false);
    ImgShowSign->SetVisible(false);
    ImgMatchListName->SetVisible(true);
    for (int i = 0; i < LIST_ROWS; ++i) {
        LblMathName[i]->Tag.clear();
        for (Label* label : {LblMathName[i].get(), LblMathStart[i].get(), LblMathLeft[i].get(), LblMathNum[i].get()})
            label->SetCaption("");
        media.LoadResPicture(*ImgMatch[i], GIF_LIST_ROW);
        ImgMatch[i]->Tag = "0";
    }
    ResetDetailSide();
}

// The detail's name, values, note and time left are emptied; its tips, prize tip and prize lines
// are hidden.
void MatchListPanel::ResetDetailSide() {
    LblShowName->SetCaption("");
    for (auto& tip : LblShowTip) tip->SetVisible(false);
    for (auto& value : LblShowInfo) value->SetCaption("");
    for (auto& line : LblPrizeInfo) {
        line->SetCaption("");
        line->SetVisible(false);
    }
    LblPrizeTip->SetVisible(false);
    LblNote->SetCaption("");
    LblShowLeftTime->SetCaption("");
}

// Before the layout the text is not kept anywhere, so nothing shows it once the panel is laid out.
void MatchListPanel::ShowServerTime(const std::string& text) {
    if (LaidOut()) LblServerTime->SetCaption(text);
}

void MatchListPanel::ShowTypeName(const std::string& name) {
    if (!LaidOut()) return;
    ImgMatchListName->SetICaption(name);
    ImgMatchListName->refresh();
}

void MatchListPanel::MarkCardWithoutPrize() {
    if (LaidOut() && LblInfoLMatch[4]->Caption().empty()) LblInfoLMatch[4]->SetCaption(gbk::FromUtf8("无"));
}
