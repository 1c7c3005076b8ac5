/*
 * Builds, once, the design rows for the match list panel, the ranking panel and the three table
 * buttons, and hands them out from a static vector. Small helpers each take a row and set one
 * attribute: Row sets the container, Text the font and colour, Fitted auto-sizing, Centred the
 * alignment and Shown visibility. A row names its container by string; the table buttons have an
 * empty container. Rows are added in a fixed order: the list panel with its rows, detail side,
 * paging and result card, then the ranking panel, then the table buttons.
 */
#include "matches/match_design.h"

#include "platform/colors.h"

#include <string>

namespace {

using K = ControlKind;

// &H00BBGGRR of a red, green, blue triple.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return b << 16 | g << 8 | r; }

constexpr uint32_t NAME_YELLOW = Rgb(255, 255, 0);
constexpr uint32_t DETAIL_TAN = Rgb(248, 206, 178);
constexpr uint32_t CARD_ORANGE = Rgb(217, 144, 78);
constexpr uint32_t NOTE_OLIVE = Rgb(192, 192, 0);
constexpr uint32_t RULES_ORANGE = Rgb(255, 197, 96);
// Background of the ranking panel's list box.
constexpr uint32_t LIST_BACK = Rgb(26, 12, 0);
// The server clock and the ranking's own figures: red, lightened enough to
// stay readable on the panels' dark pictures.
constexpr uint32_t FIGURE_RED = COLOR_LIGHT_RED;

// List rows lie 65 design units apart, and each row's picture is 52 tall. The detail side's info
// lines lie 18 apart.
constexpr double ROW_STEP = 65;
constexpr double DETAIL_STEP = 18;

// Every row is made with Fit::Kept and hidden; Shown makes it visible.
DesignRow Row(std::string name, K kind, DesignRect rect, std::string container) {
    DesignRow row = MakeRow(std::move(name), kind, rect, Fit::Kept, false);
    row.container = std::move(container);
    return row;
}

DesignRow Text(std::string name, DesignRect rect, std::string container, double font, uint32_t color) {
    DesignRow row = Row(std::move(name), K::Label, rect, std::move(container));
    row.font = font;
    row.color = color;
    return row;
}

// A label that takes the size of its text.
DesignRow Fitted(std::string name, double left, double top, std::string container, double font, uint32_t color) {
    // Width and height start at 0 and auto_size lets the label take its text's size.
    DesignRow row = Text(std::move(name), {left, top, 0, 0}, std::move(container), font, color);
    row.auto_size = true;
    return row;
}

DesignRow Centred(DesignRow row) {
    row.alignment = 2;
    return row;
}

DesignRow Shown(DesignRow row) {
    row.visible = true;
    return row;
}

std::string Element(const char* name, int i) { return ArrayName(name, i); }

void AddTableButtons(std::vector<DesignRow>& rows) {
    // These places agree with match_buttons.cpp: ImgShowMatch at left 3 and top 230 matches
    // BUTTON_LEFT and BUTTON_TOP. The toggle sits at the same top.
    rows.push_back(Row("ImgShowSort", K::Custom, {3, 316, 103, 51}, ""));
    rows.push_back(Row("ImgShowMatch", K::Custom, {3, 230, 67, 81}, ""));
    rows.push_back(Row("ImgOpenMatchBtn", K::Image, {97, 230, 27, 36}, ""));
}

void AddListRows(std::vector<DesignRow>& rows) {
    const char* panel = "Pic_matchDetail";
    for (int i = 0; i < LIST_ROWS; ++i) {
        // For row i = 2, step is 130. The picture's top is 185, the name's 190, the start's 196,
        // and the left-time and entrants lines' 215.
        const double step = ROW_STEP * i;
        rows.push_back(Row(Element("ImgMatch", i), K::Image, {15, 55 + step, 324, 52}, panel));
        DesignRow name = Centred(Text(Element("LblMathName", i), {25, 60 + step, 175, 25}, panel, 13.5, NAME_YELLOW));
        name.bold = true;
        rows.push_back(name);
        rows.push_back(Fitted(Element("LblMathStart", i), 202, 66 + step, panel, 9, COLOR_WHITE));
        DesignRow left = Centred(Text(Element("LblMathLeft", i), {25, 85 + step, 175, 13}, panel, 9, COLOR_WHITE));
        // On a small screen this line moves down 2 units from its design rect.
        left.small = SmallScreen{.design = left.rect, .offset = {0, 2, 0, 0}};
        rows.push_back(left);
        DesignRow entrants = Text(Element("LblMathNum", i), {202, 85 + step, 96, 13}, panel, 9, COLOR_WHITE);
        entrants.small = left.small;
        rows.push_back(entrants);
    }
}

// Lines 0 to 2 lie where a row's name, start and state lines lie relative
// to the row's picture, so the card laid over a row covers them exactly.
void AddResultCard(std::vector<DesignRow>& rows) {
    // The card's lines fall on a row's lines once the card's origin (15, 55) is added. The name at
    // (10, 5) lands at (25, 60), the start at (187, 11) at (202, 66), and the state at (10, 30) at
    // (25, 85), the same places as row 0's lines.
    DesignRow card = Row("LMatchShow", K::PictureBox, {15, 55, 324, 166}, "Pic_matchDetail");
    card.picture = "LMatchShow";
    rows.push_back(card);
    const char* c = "LMatchShow";
    rows.push_back(Centred(Text(Element("LblInfoLMatch", 0), {10, 5, 175, 25}, c, 13.5, NAME_YELLOW)));
    rows.push_back(Fitted(Element("LblInfoLMatch", 1), 187, 11, c, 9, COLOR_WHITE));
    DesignRow state = Centred(Text(Element("LblInfoLMatch", 2), {10, 30, 175, 13}, c, 9, COLOR_WHITE));
    state.small = SmallScreen{.design = state.rect, .offset = {0, 2, 0, 0}};
    rows.push_back(state);
    for (int k = 3; k <= 6; ++k)
        rows.push_back(Fitted(Element("LblInfoLMatch", k), 96, 60 + 27.0 * (k - 3), c, 14, CARD_ORANGE));
}

void AddDetailSide(std::vector<DesignRow>& rows) {
    const char* panel = "Pic_matchDetail";
    DesignRow name = Centred(Text("LblShowName", {377, 22, 196, 24}, panel, 13.5, NAME_YELLOW));
    name.bold = true;
    rows.push_back(Shown(name));
    static const char* const kTips[] = {"开赛时间：", "人数限制：", "比赛时长：", "报名费用："};
    for (int k = 0; k < 4; ++k) {
        // The four tips have tops 53, 71, 89 and 107.
        const double top = 53 + DETAIL_STEP * k;
        DesignRow tip = Fitted(Element("LblShowTip", k), 377, top, panel, 10, DETAIL_TAN);
        tip.caption = kTips[k];
        rows.push_back(tip);
        // Placed beside its caption by the layout.
        rows.push_back(Shown(Fitted(Element("LblShowInfo", k), 437, top, panel, 10, DETAIL_TAN)));
    }
    rows.push_back(Shown(Text("LblNote", {380, 141, 196, 78}, panel, 10, NOTE_OLIVE)));
    DesignRow prize_tip = Fitted("LblPrizeTip", 377, 224, panel, 9, COLOR_WHITE);
    prize_tip.caption = "比赛奖励：";
    rows.push_back(prize_tip);
    rows.push_back(Fitted(Element("LblPrizeInfo", 0), 377, 228, panel, 10, DETAIL_TAN));
    rows.push_back(Centred(Text("LblShowLeftTime", {352, 326, 265, 29}, panel, 18, COLOR_WHITE)));
    rows.push_back(Row("ImgSign", K::Image, {496, 360, 113, 33}, panel));
    rows.push_back(Row("ImgShowSign", K::Image, {464, 16, 129, 102}, panel));
}

// A panel with its own picture, centred on the table when opened, and its
// close button at the top right.
void AddPanel(std::vector<DesignRow>& rows, const char* panel, int close) {
    // Both panels share this 620 by 400 rectangle. Their close buttons sit at (592, 8) and are 25
    // wide, so each ends at 617, inside the panel's right edge.
    DesignRow box = Row(panel, K::PictureBox, {202, 184, 620, 400}, "");
    box.picture = panel;
    rows.push_back(box);
    // Index 0 is the list panel's close button and index 1 the ranking panel's, matching the
    // ImgUppage, ImgDownpage and LblshowPage indices.
    rows.push_back(Shown(Row(Element("ImgCloseList", close), K::Image, {592, 8, 25, 25}, panel)));
}

void AddListPanel(std::vector<DesignRow>& rows) {
    const char* panel = "Pic_matchDetail";
    AddPanel(rows, panel, 0);
    rows.push_back(Shown(Row("ImgMatchListName", K::Custom, {5, 5, 61, 55}, panel)));
    // Uses the same red as the ranking's figures, so it stays readable on the dark panel picture.
    rows.push_back(Shown(Fitted("LblServerTime", 128, 16, panel, 13.5, FIGURE_RED)));
    AddListRows(rows);
    AddDetailSide(rows);
    rows.push_back(Row(Element("ImgUppage", 0), K::Image, {177, 372, 46, 24}, panel));
    rows.push_back(Centred(Text(Element("LblshowPage", 0), {228, 376, 51, 20}, panel, 12, COLOR_WHITE)));
    rows.push_back(Row(Element("ImgDownpage", 0), K::Image, {280, 372, 46, 24}, panel));
    AddResultCard(rows);
}

void AddRankingPanel(std::vector<DesignRow>& rows) {
    const char* panel = "Pic_sortDetail";
    AddPanel(rows, panel, 1);
    rows.push_back(Shown(Fitted("LblSortTime", 344, 16, panel, 13.5, FIGURE_RED)));
    // The row is built through Text to get its font and colour, then turned into a list box with a
    // dark background.
    DesignRow list = Text("ListSort", {23, 68, 300, 320}, panel, 10, COLOR_WHITE);
    list.kind = K::ListBox;
    list.back = LIST_BACK;
    rows.push_back(list);
    rows.push_back(Shown(Fitted(Element("LblSortInfo", 0), 486, 80, panel, 12, FIGURE_RED)));
    rows.push_back(Shown(Fitted(Element("LblSortInfo", 1), 486, 130, panel, 12, FIGURE_RED)));
    rows.push_back(Shown(Centred(Text(Element("LblSortInfo", 2), {486, 185, 58, 20}, panel, 12, FIGURE_RED))));
    rows.push_back(Shown(Centred(Text(Element("LblSortInfo", 3), {355, 365, 240, 45}, panel, 12, COLOR_WHITE))));
    rows.push_back(Shown(Text(Element("LblSortInfo", 4), {356, 244, 241, 96}, panel, 10, RULES_ORANGE)));
    rows.push_back(Row(Element("ImgUppage", 1), K::Image, {310, 256, 13, 13}, panel));
    DesignRow page = Text(Element("LblshowPage", 1), {280, 282, 50, 45}, panel, 12, COLOR_WHITE);
    page.alignment = 1;
    rows.push_back(page);
    rows.push_back(Row(Element("ImgDownpage", 1), K::Image, {310, 310, 13, 13}, panel));
    rows.push_back(Row("ImgRefresh", K::Image, {560, 368, 47, 23}, panel));
}

// The list panel comes first, then the ranking panel, then the table buttons.
std::vector<DesignRow> MakeRows() {
    std::vector<DesignRow> rows;
    AddListPanel(rows);
    AddRankingPanel(rows);
    AddTableButtons(rows);
    return rows;
}

}  // namespace

const std::vector<DesignRow>& MatchPanelsDesign() {
    // The function-local static is built on the first call only; every later call returns the same
    // vector.
    static const std::vector<DesignRow> rows = MakeRows();
    return rows;
}
