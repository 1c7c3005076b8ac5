// The detail side of the match list panel and the prize table of a run.
#include "app/client.h"
#include "connection/game_name.h"
#include "matches/match_notation.h"
#include "platform/gbk.h"
#include "platform/number_text.h"
#include "table/placement.h"

#include <algorithm>
#include <cmath>

namespace {

// The stamp and button pictures of the detail side.
constexpr int PIC_SIGNED_STAMP = 526;
constexpr int PIC_SIGN_BUTTON = 527;
constexpr int PIC_RUNNING_STAMP = 542;

// Gap between one prize line and the next, in panel pixels.
constexpr double PRIZE_LINE_GAP = 2;

// A jade count at or past 2^53 would no longer be a whole number in double.
constexpr double JADE_COUNT_LIMIT = 9007199254740992.0;

// A prize row's jade factor turned into a count of jades on `base`. A factor
// that is no positive number, or a count too large to write, leaves the
// factor's text.
void WorkOutJade(std::array<std::string, 3>& row, double base) {
    const double factor = LeadingNumber(row[2]);
    if (!(factor > 0)) return;
    const double count = std::trunc(base * factor);
    if (!std::isfinite(count) || std::fabs(count) >= JADE_COUNT_LIMIT) return;
    const std::string count_text = std::to_string(static_cast<int64_t>(count)) + gbk::FromUtf8("个翡翠");
    row[1] = gbk::Replace(row[1], gbk::FromUtf8("翡翠奖励×") + row[2], count_text, true);
}

// The prize lines end above the time-left line and the sign-up button, which
// lie below them: a line there would cover the button and take its clicks.
double PrizeLinesBottom(const MatchListPanel& p) { return std::min(p.LblShowLeftTime->Top(), p.ImgSign->Top()); }

// Prize label j, made below label j - 1 when the panel has none yet; null
// when it would not fit above the time-left line, or the layout gave no
// label 0 to copy.
Label* PrizeLabel(MatchListPanel& p, size_t j) {
    auto& labels = p.LblPrizeInfo;
    if (labels.empty() || !labels[0]) return nullptr;
    while (labels.size() <= j) {
        const Label& first = *labels[0];
        const Label& above = *labels.back();
        const double top = above.Top() + above.Height() + PRIZE_LINE_GAP;
        if (top + first.Height() > PrizeLinesBottom(p)) return nullptr;
        auto label = std::make_unique<Label>(p.Pic_matchDetail->Widget(), ArrayName("LblPrizeInfo", int(labels.size())));
        CopyElement(*label, first);
        label->SetAutoSize(first.AutoSize());
        label->Move(first.Left(), top, label->Width(), label->Height());
        labels.push_back(std::move(label));
    }
    return labels[j].get();
}

// Line j of the prizes; false when there is no room for it.
bool ShowPrizeLine(MatchListPanel& p, size_t j, const std::array<std::string, 3>& row) {
    Label* label = PrizeLabel(p, j);
    if (!label) return false;
    label->SetCaption(row[0] + ": " + row[1]);
    label->SetVisible(true);
    return true;
}

// The run's prize lines up to its first empty place; a run that gives none
// shows the rows of its type's template. Either way only the lines that fit.
void ShowPrizeLines(MatchListPanel& p, const PrizeTable& run, const PrizeTable& type) {
    size_t lines = 0;
    while (lines < run.size() && !run[lines][0].empty() && ShowPrizeLine(p, lines, run[lines])) ++lines;
    if (lines > 0) return;
    for (size_t j = 0; j < type.size(); ++j)
        if (!ShowPrizeLine(p, j, type[j])) return;
}

void ShowInFront(Control& control) {
    control.ZOrder(0);
    control.SetVisible(true);
}

// The signed-up stamp, the stamp of a run under way, or the sign-up button.
void ShowSignState(Client& client, MatchListPanel& p, const MatchRecord& run) {
    if (run.SignFlg == 1) {
        client.media.LoadResPicture(*p.ImgShowSign, PIC_SIGNED_STAMP);
        p.ImgShowSign->SetVisible(true);
    } else if (run.SignFlg == 0 && run.CMstate == 0) {
        client.media.LoadResPicture(*p.ImgSign, PIC_SIGN_BUTTON);
        p.ImgSign->Tag = "0";
        p.ImgSign->SetVisible(true);
        p.ImgSign->SetEnabled(true);
    } else if (run.SignFlg == 0 && run.CMstate == 1) {
        client.media.LoadResPicture(*p.ImgShowSign, PIC_RUNNING_STAMP);
        p.ImgShowSign->SetVisible(true);
    }
}

}  // namespace

// A list holds the notation of every type; the tables of the types no run
// names are never made.
const PrizeTable& MatchListPanel::TypePrizes(int16_t type_index) {
    MatchBook& book = matches().book;
    const MatchTypeRecord& type = book.MatchTypeAt(type_index);
    if (type.TypePrize.empty() && !type.TypePz.empty())
        book.SetTypePrizes(type_index,
                           PrizeTableOf(type.TypePz, ListItems{client.shop.g_item_table, client.shop.g_item_count}));
    return type.TypePrize;
}

std::array<std::string, 3> MatchListPanel::FirstTypePrize(const MatchTypeRecord& type) const {
    if (!type.TypePrize.empty()) return type.TypePrize[0];
    if (type.TypePz.empty()) return {};
    return FirstPrizeOf(type.TypePz, ListItems{client.shop.g_item_table, client.shop.g_item_count});
}

bool MatchListPanel::SetMatchPrizeTable(const MatchRecord& match, int32_t jadeBase, const std::string& startText) {
    if (match.CId <= 0) return false;
    MatchBook& book = matches().book;
    const int16_t index = book.FindCurMatchIndex(match.CId);
    if (index <= 0) return false;
    const MatchRecord& run = book.RunAt(index);
    if (!startText.empty() && startText != run.StratTime) return false;
    if (run.TypeIdx < 1 || run.TypeIdx > book.MatchTypeCount()) return false;
    // Every call starts from the template, so counts never build on counts.
    PrizeTable prizes = TypePrizes(run.TypeIdx);
    const double base = jadeBase != 0 ? jadeBase : run.JadeBase;
    for (auto& row : prizes) WorkOutJade(row, base);
    book.SetRunPrizes(index, std::move(prizes));
    return true;
}

void MatchListPanel::ClearMatchDetail() {
    if (!LaidOut()) return;
    ImgShowSign->SetVisible(false);
    ImgSign->SetVisible(false);
    LblShowName->SetCaption({});
    for (auto& info : LblShowInfo) info->SetCaption({});
    for (auto& line : LblPrizeInfo) line->SetCaption({});
    LblNote->SetCaption({});
    LblShowLeftTime->SetCaption({});
    LblShowLeftTime->SetVisible(false);
}

void MatchListPanel::ShowMatchDetail(int16_t row) {
    if (!LaidOut()) return;
    ClearMatchDetail();
    ImgSign->SetEnabled(true);
    MatchBook& book = matches().book;
    book.ShowDetailRow(0);
    if (row < 1 || row > book.ShownRows()) return;
    const MatchRecord& run = book.ShownRunAt(row);
    if (run.TypeIdx < 1 || run.TypeIdx > book.MatchTypeCount()) return;
    // A finished run's row shows its result card in the list, no detail.
    if (run.CLastFlg != 0) return;
    const MatchTypeRecord& type = book.MatchTypeAt(run.TypeIdx);

    book.ShowDetailRow(row);
    LblShowName->SetCaption(GAME_NAME + type.TypeName);
    LblShowInfo[0]->SetCaption(run.StratTime);
    LblShowInfo[1]->SetCaption(std::to_string(type.MinUser) + "-" + std::to_string(type.MaxUser));
    LblShowInfo[2]->SetCaption(run.StrDuration);
    LblShowInfo[3]->SetCaption(type.TypeFee);
    LblNote->SetCaption(type.TypeDes);
    ShowInFront(*LblNote);
    for (size_t i = 0; i < LblShowTip.size(); ++i) {
        ShowInFront(*LblShowTip[i]);
        ShowInFront(*LblShowInfo[i]);
    }
    ShowSignState(client, *this, run);
    ShowPrizeLines(*this, run.Prize, TypePrizes(run.TypeIdx));
}

void MatchListPanel::RefreshShownDetail(int32_t match_id) {
    const MatchBook& book = matches().book;
    if (!IsOpen() || LblShowName->Caption().empty() || book.ShownRows() <= 0) return;
    const int16_t row = book.FindShownRow(GAME_NAME, LblShowName->Caption(), LblShowInfo[0]->Caption());
    if (row > 0 && book.ShownRunAt(row).CId == match_id) ShowMatchDetail(row);
}

void MatchListPanel::ShowFirstDetailWhenOpen() {
    if (IsOpen() && matches().book.ShownRows() >= 1) ShowMatchDetail(matches().book.SlotRow(0));
}
