// The match controls' layout, done once when the first verified list
// arrives, and the reset of their contents and states before every list is
// read.
#include "app/client.h"
#include "connection/game_name.h"
#include "matches/match_design.h"
#include "platform/gbk.h"
#include "table/placement.h"

namespace {

constexpr int GIF_MATCH_BUTTON = 510, GIF_MATCH_BUTTON_HOVER = 511;
constexpr int GIF_RANKING_BUTTON = 512, GIF_RANKING_BUTTON_HOVER = 513;
constexpr int GIF_CLOSE = 514, GIF_TITLE_TAB = 520, GIF_LIST_ROW = 522;
constexpr int GIF_RANK_UP = 529, GIF_RANK_DOWN = 532;
constexpr int GIF_LIST_UP_DISABLED = 537, GIF_LIST_DOWN_DISABLED = 540;
constexpr uint32_t BUTTON_GOLD = 50 << 16 | 204 << 8 | 255;  // RGB(255, 204, 50)
constexpr int16_t BUTTON_FONT = 12;
// Design places on the table: the match button, the ranking button's gap
// below it, the banner.
constexpr double BUTTON_LEFT = 3, BUTTON_TOP = 230, RANKING_GAP = 5;
constexpr double BANNER_LEFT = 156, BANNER_TOP = 97, BANNER_WIDTH = 728, BANNER_HEIGHT = 25;
// The description's place below the fee line and the prize lines' below it.
constexpr double NOTE_GAP = 20, NOTE_HEIGHT = 78, PRIZE_TIP_GAP = 5, PRIZE_LINE_GAP = 9, SMALL_PRIZE_DROP = 2;

std::unique_ptr<Control> MakePictureButton(QWidget* parent, const DesignRow& row) {
    return std::make_unique<inode_pic>(parent, row.name);
}

void TakeListPanel(DesignedControls& made, MatchPanels& p) {
    p.Pic_matchDetail = made.Take<PictureBox>("Pic_matchDetail");
    p.ImgMatchListName = made.Take<inode_pic>("ImgMatchListName");
    p.LblServerTime = made.Take<Label>("LblServerTime");
    made.TakeArray(p.ImgMatch, "ImgMatch");
    made.TakeArray(p.LblMathName, "LblMathName");
    made.TakeArray(p.LblMathStart, "LblMathStart");
    made.TakeArray(p.LblMathLeft, "LblMathLeft");
    made.TakeArray(p.LblMathNum, "LblMathNum");
    p.LMatchShow = made.Take<PictureBox>("LMatchShow");
    made.TakeArray(p.LblInfoLMatch, "LblInfoLMatch");
    p.LblShowName = made.Take<Label>("LblShowName");
    made.TakeArray(p.LblShowTip, "LblShowTip");
    made.TakeArray(p.LblShowInfo, "LblShowInfo");
    p.LblNote = made.Take<Label>("LblNote");
    p.LblPrizeTip = made.Take<Label>("LblPrizeTip");
    p.LblPrizeInfo.push_back(made.Take<Label>(ArrayName("LblPrizeInfo", 0)));
    p.LblShowLeftTime = made.Take<Label>("LblShowLeftTime");
    p.ImgSign = made.Take<Image>("ImgSign");
    p.ImgShowSign = made.Take<Image>("ImgShowSign");
}

void TakeRankingPanel(DesignedControls& made, MatchPanels& p) {
    p.Pic_sortDetail = made.Take<PictureBox>("Pic_sortDetail");
    p.LblSortTime = made.Take<Label>("LblSortTime");
    p.ListSort = made.Take<ListBox>("ListSort");
    made.TakeArray(p.LblSortInfo, "LblSortInfo");
    p.ImgRefresh = made.Take<Image>("ImgRefresh");
}

void TakeButtons(DesignedControls& made, MatchPanels& p) {
    p.ImgShowMatch = made.Take<inode_pic>("ImgShowMatch");
    p.ImgOpenMatchBtn = made.Take<Image>("ImgOpenMatchBtn");
    p.ImgShowSort = made.Take<inode_pic>("ImgShowSort");
    made.TakeArray(p.ImgCloseList, "ImgCloseList");
    made.TakeArray(p.ImgUppage, "ImgUppage");
    made.TakeArray(p.ImgDownpage, "ImgDownpage");
    made.TakeArray(p.LblshowPage, "LblshowPage");
}

// The small screen moves a few lines down by unscaled pixels; the panels
// are otherwise laid out alike at every scale.
void ApplySmallScreenDrops(const DesignedControls& made, const Scale& s) {
    if (!s.Small()) return;
    for (const auto& [row, control] : made.Index())
        if (row->small) control->SetTop(control->Top() + row->small->offset.top);
}

void SetUpPictureButton(Media& media, inode_pic& button, int normal, int hover, const std::string& caption) {
    button.init();
    button.SetIState(0);
    button.SetMouseOriPic(media.LoadResPictureObject(normal));
    if (hover > 0) button.SetMouseInPic(media.LoadResPictureObject(hover));
    button.SetICaption(caption);
    button.Tag = "0";
}

void SetUpGoldCaption(inode_pic& button) {
    button.SetIFontSize(BUTTON_FONT);
    button.SetIColor(BUTTON_GOLD);
    button.refresh();
}

void SetUpButtons(Media& media, MatchPanels& p) {
    SetUpPictureButton(media, *p.ImgShowMatch, GIF_MATCH_BUTTON, GIF_MATCH_BUTTON_HOVER, GAME_NAME);
    SetUpGoldCaption(*p.ImgShowMatch);
    SetUpPictureButton(media, *p.ImgShowSort, GIF_RANKING_BUTTON, GIF_RANKING_BUTTON_HOVER, " ");
    p.ImgShowSort->refresh();
    SetUpPictureButton(media, *p.ImgMatchListName, GIF_TITLE_TAB, 0, GAME_NAME);
    SetUpGoldCaption(*p.ImgMatchListName);
}

// The detail values stand right of their captions, measured in the captions'
// own font so that no value runs into its caption.
void PlaceDetailLines(MatchPanels& p, const Scale& s) {
    for (size_t k = 0; k < p.LblShowTip.size(); ++k) {
        const Label& tip = *p.LblShowTip[k];
        p.LblShowInfo[k]->Move(tip.Left() + tip.Width(), tip.Top(), p.LblShowInfo[k]->Width(),
                               p.LblShowInfo[k]->Height());
    }
    const Label& fee = *p.LblShowTip.back();
    Label& note = *p.LblNote;
    note.SetTop(fee.Top() + fee.Height() + NOTE_GAP);
    note.SetHeight(NOTE_HEIGHT);
    p.LblPrizeTip->SetTop(note.Top() + NOTE_HEIGHT + PRIZE_TIP_GAP);
    p.LblPrizeInfo[0]->SetTop(note.Top() + NOTE_HEIGHT + PRIZE_LINE_GAP + (s.Small() ? SMALL_PRIZE_DROP : 0));
}

void ResetPaging(Media& media, MatchPanels& p) {
    static constexpr int kUp[] = {GIF_LIST_UP_DISABLED, GIF_RANK_UP};
    static constexpr int kDown[] = {GIF_LIST_DOWN_DISABLED, GIF_RANK_DOWN};
    for (int i = 0; i < 2; ++i) {
        for (Image* arrow : {p.ImgUppage[i].get(), p.ImgDownpage[i].get()}) {
            arrow->SetEnabled(false);
            arrow->Tag = "0";
        }
        media.LoadResPicture(*p.ImgUppage[i], kUp[i]);
        media.LoadResPicture(*p.ImgDownpage[i], kDown[i]);
        p.LblshowPage[i]->SetCaption("1/1");
    }
    // The ranking's paging shows only with a ranking of more than one page.
    p.ImgUppage[1]->SetVisible(false);
    p.ImgDownpage[1]->SetVisible(false);
    p.LblshowPage[1]->SetVisible(false);
}

void ResetDetailSide(MatchPanels& p) {
    p.LblShowName->SetCaption("");
    for (auto& tip : p.LblShowTip) tip->SetVisible(false);
    for (auto& value : p.LblShowInfo) value->SetCaption("");
    for (auto& line : p.LblPrizeInfo) {
        line->SetCaption("");
        line->SetVisible(false);
    }
    p.LblPrizeTip->SetVisible(false);
    p.LblNote->SetCaption("");
    p.LblShowLeftTime->SetCaption("");
}

void ResetRankingPanel(Media& media, MatchPanels& p) {
    p.ListSort->SetVisible(false);
    p.ListSort->Clear();
    for (auto& info : p.LblSortInfo) info->SetCaption("");
    p.ImgRefresh->Tag = "2";
    media.LoadResPicture(*p.ImgRefresh, GIF_REFRESH_WAITING);
    p.ImgRefresh->SetEnabled(false);
    p.ImgRefresh->SetVisible(false);
}

}  // namespace

void Matches::initMatchUI() {
    if (!panels_) LayOutMatchPanels();
    ResetMatchPanels();
}

void Matches::LayOutMatchPanels() {
    PictureSource& source = client.media.pictures;
    const DesignPictures pictures = [&source](const std::string& name) { return source.FormPicture("MainForm", name); };
    DesignedControls made(MatchPanelsDesign(), client.mainForm.Pic1.Widget(), pictures, {}, MakePictureButton);
    panels_ = std::make_unique<MatchPanels>();
    MatchPanels& p = *panels_;
    TakeListPanel(made, p);
    TakeRankingPanel(made, p);
    TakeButtons(made, p);
    const Scale s = TableScale(client);
    ApplySmallScreenDrops(made, s);
    SetUpButtons(client.media, p);
    PlaceMatchButtons();
    p.ImgShowSort->SetLeft(p.ImgShowMatch->Left());
    p.ImgShowSort->SetTop(p.ImgShowMatch->Top() + p.ImgShowMatch->Height() + s.Y(RANKING_GAP));
    p.ImgShowSort->ZOrder(0);
    p.ImgShowMatch->ZOrder(0);
    PlaceDetailLines(p, s);
    ResetSortDrawing();
    ConnectPanelHandlers();
}

void Matches::PlaceMatchButtons() {
    MatchPanels& p = *panels_;
    const Scale s = TableScale(client);
    p.ImgShowMatch->SetLeft(s.X(BUTTON_LEFT));
    p.ImgShowMatch->SetTop(s.Y(BUTTON_TOP));
    p.ImgOpenMatchBtn->SetLeft(p.ImgShowMatch->Left() + TOGGLE_OFFSET);
    p.ImgOpenMatchBtn->SetTop(p.ImgShowMatch->Top());
}

void Matches::ResetMatchPanels() {
    MatchPanels& p = *panels_;
    Media& media = client.media;
    PlaceMatchButtons();
    p.ImgOpenMatchBtn->SetVisible(false);
    p.ImgOpenMatchBtn->SetEnabled(false);
    p.LMatchShow->SetVisible(false);
    for (auto& line : p.LblInfoLMatch) {
        line->SetCaption("");
        line->SetVisible(false);
    }
    ResetPaging(media, p);
    book.ForgetListPage();
    for (auto& close : p.ImgCloseList) {
        close->Tag = "0";
        media.LoadResPicture(*close, GIF_CLOSE);
    }
    p.ImgSign->SetVisible(false);
    p.ImgShowSign->SetVisible(false);
    p.ImgMatchListName->SetVisible(true);
    for (int i = 0; i < LIST_ROWS; ++i) {
        p.LblMathName[i]->Tag.clear();
        for (Label* label : {p.LblMathName[i].get(), p.LblMathStart[i].get(), p.LblMathLeft[i].get(), p.LblMathNum[i].get()})
            label->SetCaption("");
        media.LoadResPicture(*p.ImgMatch[i], GIF_LIST_ROW);
        p.ImgMatch[i]->Tag = "0";
    }
    ResetDetailSide(p);
    ResetRankingPanel(media, p);
    book.PointRankingAt(0);
    book.ForgetRankingPage();
    Banner();
    PlaceBanner();
}

// Its font is smaller on a small screen.
void Matches::PlaceBanner() {
    const Scale s = TableScale(client);
    moveWord& banner = *moveWord1;
    banner.Move(s.X(BANNER_LEFT), s.Y(BANNER_TOP), s.X(BANNER_WIDTH), s.Y(BANNER_HEIGHT));
    banner.SetFontSize(s.Small() ? 10 : 12);
}
