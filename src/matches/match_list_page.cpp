// The match list page: five rows of the display list a page.
#include "app/client.h"
#include "connection/game_name.h"
#include "platform/gbk.h"
#include "platform/number_text.h"

#include <algorithm>
#include <array>

namespace {

// Pictures of the list: a row's background, and the page arrows enabled and
// disabled.
constexpr int PIC_ROW = 522;
constexpr int PIC_UP = 535;
constexpr int PIC_DOWN = 538;
constexpr int PIC_UP_OFF = 537;
constexpr int PIC_DOWN_OFF = 540;

// The type a row names; the empty type of row 0 when it names none.
const MatchTypeRecord& TypeOf(const Matches& m, const MatchRecord& row) {
    return m.book.MatchTypeAt(row.TypeIdx);
}

void ShowInFront(Control& control) {
    control.SetVisible(true);
    control.ZOrder(0);
}

// Row slot k's name, start, time-left and entrants lines.
std::array<Label*, 4> RowLines(MatchListPanel& p, int k) {
    return {p.LblMathName[k].get(), p.LblMathStart[k].get(), p.LblMathLeft[k].get(), p.LblMathNum[k].get()};
}

bool Overlap(const Control& a, const Control& b) {
    return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() && a.Top() < b.Top() + b.Height() &&
           b.Top() < a.Top() + a.Height();
}

// The card lies over the rows after its own: their lines go, so that none
// shows half out below its bottom edge.
void HideLinesUnderCard(MatchListPanel& p) {
    const Control& card = *p.LMatchShow;
    if (!card.Visible()) return;
    for (int k = 0; k < LIST_ROWS; ++k)
        for (Label* line : RowLines(p, k))
            if (Overlap(*line, card)) line->SetVisible(false);
}

// Both arrows of the list and its page text, on (shown, enabled, their
// normal pictures) or off (hidden, disabled, their disabled pictures).
void SetPaging(Client& client, MatchListPanel& p, bool on) {
    for (Image* arrow : {p.ImgUppage.get(), p.ImgDownpage.get()}) {
        arrow->SetVisible(on);
        arrow->SetEnabled(on);
        arrow->Tag = "0";
    }
    client.media.LoadResPicture(*p.ImgUppage, on ? PIC_UP : PIC_UP_OFF);
    client.media.LoadResPicture(*p.ImgDownpage, on ? PIC_DOWN : PIC_DOWN_OFF);
    p.LblshowPage->SetVisible(on);
}

void ClearRows(Client& client, MatchListPanel& p) {
    p.LMatchShow->SetVisible(false);
    for (auto& line : p.LblInfoLMatch) {
        line->SetCaption({});
        line->SetVisible(false);
    }
    for (int k = 0; k < LIST_ROWS; ++k) {
        p.LblMathName[k]->Tag.clear();
        p.LblMathName[k]->SetCaption({});
        p.LblMathStart[k]->SetCaption({});
        p.LblMathLeft[k]->SetCaption({});
        p.LblMathNum[k]->SetCaption({});
        client.media.LoadResPicture(*p.ImgMatch[k], PIC_ROW);
        p.ImgMatch[k]->Tag = "0";
        p.ImgMatch[k]->SetVisible(false);
    }
}

// The place text names `place`: "第4-10名" names places 4 to 10, "第3名"
// place 3 alone. What stands between the first and the last character is one
// number or two joined by "-"; any other text names no place.
bool PlaceTextNames(const std::string& text, int place) {
    if (gbk::Length(text) < 3) return false;
    const size_t first = gbk::CharBytes(text, 0);
    size_t last = first;
    for (size_t at = first; at < text.size(); at += gbk::CharBytes(text, at)) last = at;
    const std::string inner = text.substr(first, last - first);
    const size_t dash = inner.find('-');
    const auto number = [](const std::string& piece) { return ParseNumber(QString::fromLatin1(piece.c_str())); };
    if (dash == std::string::npos) {
        const auto only = number(inner);
        return only && *only == place;
    }
    if (inner.find('-', dash + 1) != std::string::npos) return false;
    const auto from = number(inner.substr(0, dash));
    const auto to = number(inner.substr(dash + 1));
    return from && to && *from <= place && place <= *to;
}

// The reward of the first place text that names `place`; "无" for none.
std::string PrizeOfPlace(const PrizeTable& prizes, int place) {
    for (const auto& row : prizes)
        if (PlaceTextNames(row[0], place)) return row[1];
    return gbk::FromUtf8("无");
}

// The result card of a finished run, laid over row slot k.
void ShowResultCard(Matches& m, int k, int16_t row) {
    MatchListPanel& p = m.listPanel;
    const MatchRecord& run = m.book.ShownRunAt(row);
    const MatchTypeRecord& type = TypeOf(m, run);
    auto& line = p.LblInfoLMatch;
    p.LMatchShow->Move(p.ImgMatch[k]->Left(), p.ImgMatch[k]->Top(), p.LMatchShow->Width(), p.LMatchShow->Height());
    line[0]->SetCaption(GAME_NAME + type.TypeName);
    line[0]->Tag = std::to_string(type.TypeId);
    line[1]->SetCaption(run.EndStratTime);
    line[1]->Tag = std::to_string(row);
    line[2]->SetCaption(gbk::FromUtf8("已结束"));
    // The player's place belongs to the run that ended last; a champion of
    // another run finds the player out of it.
    if (run.EndStratTime == run.LStratTime) {
        line[3]->SetCaption(gbk::FromUtf8("第") + std::to_string(run.match_sort) + gbk::FromUtf8("名"));
        line[4]->SetCaption(PrizeOfPlace(run.EndPrize, run.match_sort));
    } else {
        line[1]->SetCaption(run.LStratTime);
        line[3]->SetCaption(gbk::FromUtf8("未参赛"));
        line[4]->SetCaption(gbk::FromUtf8("未参赛"));
    }
    line[5]->SetCaption(run.LChampName);
    line[6]->SetCaption(run.LChampPrize);
    for (auto& each : line) ShowInFront(*each);
    ShowInFront(*p.LMatchShow);
}

// Row slot k of a current run: its name, start, time left and entrants.
void ShowRunRow(Matches& m, int k, int16_t row) {
    MatchListPanel& p = m.listPanel;
    const MatchRecord& run = m.book.ShownRunAt(row);
    const MatchTypeRecord& type = TypeOf(m, run);
    p.LblMathName[k]->Tag = std::to_string(type.TypeId);
    p.LblMathName[k]->SetCaption(GAME_NAME + type.TypeName);
    p.LblMathStart[k]->SetCaption(run.StratTime);
    m.book.ShowRowInSlot(k, row);
    if (run.LeftTime > 0 && (run.CMstate == 0 || run.CMstate == 1)) {
        const char* until = run.CMstate == 0 ? "距离开赛时间：" : "距离结束时间：";
        p.LblMathLeft[k]->SetCaption(gbk::FromUtf8(until) + TimeNumToStr(run.LeftTime, false, m.G_MatchType));
        p.LblMathNum[k]->SetCaption(std::to_string(run.SignNum) + gbk::FromUtf8("人已报名"));
    }
    for (Label* label : RowLines(p, k)) ShowInFront(*label);
}

}  // namespace

bool MatchListPanel::LinkSchedule() {
    Matches& m = matches();
    for (int16_t i = 1; i <= m.book.CurMatchCount(); ++i) {
        const MatchRecord& match = m.book.RunAt(i);
        if (m.book.LinkRun(i) <= 0) return false;
        const MatchTypeRecord& type = m.book.MatchTypeAt(match.TypeIdx);
        m.buttons.ShowTypeName(type.TypeName);
        ShowTypeName(type.TypeName);
        m.book.SetEndPrizeRows(i, TypePrizes(match.TypeIdx).size());
        SetMatchPrizeTable(match, 0, {});
    }
    m.book.splitMatchInfo();
    return true;
}

bool MatchListPanel::InitCurMatchShow(int16_t& page) {
    MatchBook& book = matches().book;
    if (book.CurMatchCount() <= 0) return false;
    // A new schedule leaves every match unlinked.
    if (book.RunAt(1).TypeIdx < 1 && !LinkSchedule()) return false;
    const int16_t rows = book.ShownRows();
    if (LaidOut()) {
        SetPaging(client, *this, false);
        LblshowPage->SetCaption("1/1");
        ClearRows(client, *this);
        ClearMatchDetail();
    }
    if (rows == 0) {
        if (LaidOut()) book.ForgetListPage();
        return false;
    }
    page = MatchBook::PageShown(page, rows);
    if (!LaidOut()) return true;
    const int pages = MatchBook::PageCount(rows);
    book.ShowListPage(page, pages);
    const int first = MatchBook::FirstRowOfPage(page);
    for (int k = 0; k < LIST_ROWS && first + k <= rows; ++k) {
        const auto row = static_cast<int16_t>(first + k);
        ImgMatch[k]->SetVisible(true);
        if (book.ShownRunAt(row).CLastFlg != 0)
            ShowResultCard(matches(), k, row);
        else
            ShowRunRow(matches(), k, row);
    }
    HideLinesUnderCard(*this);
    SetPaging(client, *this, pages > 1);
    LblshowPage->SetCaption(std::to_string(page) + "/" + std::to_string(pages));
    return true;
}

bool MatchListPanel::RebuildOpenListPage() {
    const MatchBook& book = matches().book;
    if (!IsOpen() || book.ShownRows() < 1) return false;
    int16_t page = book.ListPage();
    InitCurMatchShow(page);
    return true;
}

// The page is rebuilt; the detail stays on the run it showed when that run
// is still listed, and goes to the page's first row when it is not.
void MatchListPanel::RedrawMatchList(int32_t match_id) {
    if (!LaidOut()) return;
    const MatchBook& book = matches().book;
    // The detail's captions, taken before the page is rebuilt under them.
    const std::string name = LblShowName->Caption();
    const std::string start = LblShowInfo[0]->Caption();
    if (!RebuildOpenListPage()) return;
    if (book.DetailRow() > 0 && !start.empty() && !name.empty()) {
        const int16_t row = book.FindShownRow(GAME_NAME, name, start);
        if (row == 0) return ShowMatchDetail(book.SlotRow(0));
        if (book.ShownRunAt(row).CId == match_id) ShowMatchDetail(row);
        return;
    }
    ShowMatchDetail(book.SlotRow(0));
}

