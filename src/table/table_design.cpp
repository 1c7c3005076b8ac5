/*
 * Builds the table window's design as a list of rows. Each row gives a control's name, kind,
 * design rectangle and fit mode, plus picture, text and optional small-screen placement fields.
 * MakeRows calls the Add helpers in a fixed order, and each appends its group, so that call order
 * decides where every row sits in the list. TableWindowDesign builds the list once and keeps it;
 * TableDesignRow looks rows up by name through pointers into that same list. The chat entry's row
 * lives apart from the list, so a lookup of "Chat" by name throws.
 */
#include "table/table_design.h"

#include "platform/colors.h"

#include <stdexcept>
#include <tuple>
#include <unordered_map>

namespace {

using K = ControlKind;

// Starts from MakeRow as an Image row, then sets the picture name, whether it stretches, and
// whether it starts visible.
DesignRow Picture(std::string name, DesignRect rect, Fit fit, std::string picture, bool stretch, bool visible) {
    DesignRow row = MakeRow(std::move(name), K::Image, rect, fit);
    row.picture = std::move(picture);
    row.stretch = stretch;
    row.visible = visible;
    return row;
}

// Starts from MakeRow as a Label row with the given font size and colour; alignment, caption and
// bold are left for the caller to set.
DesignRow Text(std::string name, DesignRect rect, Fit fit, double font, uint32_t color, bool visible) {
    DesignRow row = MakeRow(std::move(name), K::Label, rect, fit);
    row.font = font;
    row.color = color;
    row.visible = visible;
    return row;
}

// Every array element in this file is named through this, so TableDesignRow lookups must build
// names with ArrayName in the same way.
std::string Element(const char* name, int i) { return ArrayName(name, i); }

// Left, top, and the unscaled pixels added on a small screen.
SmallScreen SmallPlace(double left, double top, double add_left, double add_top) {
    // Only left and top are given; width and height stay zero in both the design and the offset.
    // For example, SmallPlace(58, 254, 8, 0) puts lblDifen at design (58, 254), plus 8 unscaled
    // pixels to the right.
    return {.design = {left, top, 0, 0}, .offset = {add_left, add_top, 0, 0}};
}

void AddWildTiles(std::vector<DesignRow>& rows) {
    rows.push_back(Picture("Varro", {890, 100, 124, 107}, Fit::Scaled, "Varro", true, true));
    rows.push_back(Picture("VR_Image", {902, 146, 33, 49}, Fit::Scaled, "", true, false));
    // The two pi pictures sit in a row after VR_Image at lefts 940 and 973, each 33 wide like
    // VR_Image.
    for (int i = 0; i < 2; ++i)
        rows.push_back(Picture(Element("imgPiZi", i), {940.0 + 33 * i, 146, 33, 49}, Fit::Scaled, "", true, false));
    rows.push_back(Picture("Time_Img", {890, 207, 81, 38}, Fit::Scaled, "Time_Img", true, false));
    DesignRow number = Text("Number", {938, 212, 24, 24}, Fit::Scaled, 18, COLOR_GREEN, false);
    number.alignment = 2;
    number.caption = "9";
    // Two pixels right of its scaled place, in a smaller font.
    number.small = SmallScreen{.design = {938, 212, 24, 24}, .offset = {2, 0, 0, 0}, .font = 12};
    rows.push_back(number);
    rows.push_back(Picture("ZhiNan", {10, 104, 77, 77}, Fit::Kept, "", true, false));
    rows.push_back(Picture("Host", {6, 193, 36, 36}, Fit::Kept, "Host", false, false));
    rows.push_back(Text("Zhuang", {45, 193, 90, 20}, Fit::Kept, 10, COLOR_YELLOW, false));
}

void AddSeats(std::vector<DesignRow>& rows) {
    // Index 0 is never read, because the loop starts at 1: the frames and displays exist only for
    // positions 1 to 3.
    static constexpr double kFrameLefts[] = {0, 0, 342, 685};
    for (int k = 1; k < 4; ++k) {
        rows.push_back(Picture(Element("ImgKuang", k), {kFrameLefts[k], 3, 126, 105}, Fit::Own, "ImgKuang", true, false));
        // Each display is inset 5 pixels in its frame: 126 − 2·5 = 116 wide and 105 − 2·5 = 95
        // high.
        rows.push_back(MakeRow(Element("vshow", k), K::PictureBox, {kFrameLefts[k] + 5, 8, 116, 95}, Fit::Own, false));
    }
    rows.push_back(Picture("Tou(0)", {10, 668, 85, 90}, Fit::Scaled, "", true, true));
    // As with the frames, entry 0 is unused here, because Tou(0) is added by its own name just
    // above.
    static constexpr double kPortraitLefts[] = {0, 7, 350, 693};
    for (int i = 1; i < 4; ++i)
        rows.push_back(Picture(Element("Tou", i), {kPortraitLefts[i], 15, 70, 62}, Fit::Scaled, "", true, false));
    rows.push_back(MakeRow("zara1", K::PictureBox, {10, 668, 85, 83}, Fit::Scaled, false));
    // Entry 0 is the own position at the bottom of the screen; entries 1 to 3 follow the frame
    // lefts of the other seats.
    static constexpr DesignRect kBadges[] = {{68, 730, 41, 35}, {50, 60, 41, 35}, {394, 60, 41, 35}, {740, 60, 41, 35}};
    for (int i = 0; i < 4; ++i) rows.push_back(Picture(Element("img_vip", i), kBadges[i], Fit::Placed, "img_vip", false, false));
}

void AddVideoBars(std::vector<DesignRow>& rows) {
    static constexpr DesignRect kBars[] = {{9, 742, 87, 17}, {126, 88, 145, 17}, {468, 88, 145, 17}, {811, 88, 145, 17}};
    static constexpr DesignRect kShowButtons[] = {{104, 688, 16, 14}, {32, 80, 16, 14}, {380, 80, 16, 14}, {720, 80, 16, 14}};
    for (int i = 0; i < 4; ++i) {
        DesignRow bar = MakeRow(Element("PicLocal", i), K::PictureBox, kBars[i], Fit::Scaled, false);
        // The own bar, element 0, has a picture of its own; the three other bars share one.
        bar.picture = i == 0 ? "PicLocal_0" : "PicLocal";
        bar.stretch = true;
        rows.push_back(bar);
        rows.push_back(Picture(Element("ImgShow", i), kShowButtons[i], Fit::Scaled, "ImgShow", true, false));
    }
    // Four buttons on each tool bar; the own bar's stand closer together.
    static constexpr double kOwnLefts[] = {10.0 / 3, 24, 136.0 / 3, 64};
    static constexpr double kOtherLefts[] = {8, 40, 72, 104};
    static constexpr const char* kTips[] = {"屏蔽", "放大", "照相", "加为好友"};
    // Button b belongs to bar b / 4 at slot b % 4. For example, b = 6 goes on PicLocal(1) at left
    // kOtherLefts[2] = 72 with tip kTips[2]. Buttons 0 to 3 use the own lefts and get no tooltip.
    for (int b = 0; b < 16; ++b) {
        DesignRow button = Picture(Element("ImCmd", b), {b < 4 ? kOwnLefts[b] : kOtherLefts[b % 4], 0, 16, 14},
                                   Fit::Scaled, "ImCmd", false, true);
        // The container names the bar, so the left and top of 0 here are taken against that bar
        // and not against the table.
        button.container = Element("PicLocal", b / 4);
        button.cursor = true;
        if (b >= 4) button.tooltip = kTips[b % 4];
        rows.push_back(button);
    }
}

void AddPanels(std::vector<DesignRow>& rows) {
    rows.push_back(Picture("ImgJadeTask", {3, 450, 93, 29}, Fit::Placed, "", false, false));
    rows.push_back(Picture("ImgJadeExch", {3, 623, 93, 29}, Fit::Placed, "", false, true));
    rows.push_back(Picture("Bird", {936, 680, 82, 80}, Fit::Scaled, "Bird", true, true));
    // The web panel lies over the corner picture, 2 pixels in, unscaled.
    DesignRow web = MakeRow("WebBrowser1", K::PictureBox, {938, 682, 82, 80}, Fit::Scaled, false);
    // The small-screen design is the corner picture's rectangle, 936 and 680, not this row's own
    // 938 and 682.
    web.small = SmallScreen{.design = {936, 680, 82, 80}, .offset = {2, 2, 0, 0}};
    rows.push_back(web);

    DesignRow beishu = Picture("imgBeishu", {6, 256, 48, 28}, Fit::Placed, "imgBeishu", false, true);
    // On a small screen the multiplier picture rises 4 pixels, from top 256 to 252.
    beishu.small = SmallPlace(6, 252, 0, 0);
    rows.push_back(beishu);
    DesignRow difen = Text("lblDifen", {58, 257, 60, 28}, Fit::Placed, 18, COLOR_YELLOW, true);
    difen.small = SmallPlace(58, 254, 8, 0);
    rows.push_back(difen);
    DesignRow wealth_picture = Picture("Imgwealth", {6, 288, 48, 28}, Fit::Placed, "Imgwealth", false, true);
    wealth_picture.small = SmallPlace(6, 288, 0, 0);
    rows.push_back(wealth_picture);
    DesignRow wealth = Text("lbwealth", {60, 296, 60, 28}, Fit::Placed, 18, COLOR_YELLOW, false);
    wealth.small = SmallPlace(59, 296, 8, 0);
    rows.push_back(wealth);
    for (int i = 0; i < 2; ++i) {
        DesignRow die = Picture(Element("imgsezi", i), {18.0 + 32 * i, 230, 24, 24}, Fit::Placed, "", false, true);
        // For die 1 the design left is 50; on a small screen it is 50 plus 3 unscaled pixels, and
        // both dice go 4 pixels higher.
        die.small = SmallPlace(18.0 + 32 * i, 226, 3.0 * i, -4);
        rows.push_back(die);
    }
    static constexpr const char* kRuleCaptions[] = {"骰子点数加倍", "最少金币定倍数", "个人金币数封顶"};
    for (int i = 0; i < 3; ++i) {
        // The three captions stack 32 pixels apart at tops 280, 312 and 344. On a small screen
        // each moves 10 pixels left.
        DesignRow caption = Text(Element("lbfont", i), {424, 280.0 + 32 * i, 176, 28}, Fit::Placed, 14.25,
                                 COLOR_YELLOW, true);
        caption.bold = true;
        caption.alignment = 2;
        caption.caption = kRuleCaptions[i];
        caption.small = SmallPlace(424, 280.0 + 32 * i, -10, 0);
        rows.push_back(caption);
    }
}

// The wall tiles, the dice and the claim controls; the routines that show
// them place them.
void AddTiles(std::vector<DesignRow>& rows) {
    for (int i = 0; i < 136; ++i) {
        // The count matches WALL_SIZE. Only element 0 names the "MJ_Image" picture; the others
        // start with none until ShowTileImage or ShowWall fills them.
        DesignRow tile = Picture(Element("MJ_Image", i), {0, 0, 41, 57}, Fit::Kept, i == 0 ? "MJ_Image" : "", true, false);
        tile.cursor = true;
        rows.push_back(tile);
    }
    DesignRow prop = Picture("ImgProp(0)", {0, 0, 32, 32}, Fit::Kept, "", true, false);
    prop.cursor = true;
    rows.push_back(prop);
    // The plug-in gives the label its colour; until then it is white.
    DesignRow prop_label = Text("LbProp", {0, 0, 100, 50}, Fit::Kept, 15, 0xFFFFFF, false);
    prop_label.bold = true;
    rows.push_back(prop_label);
    for (int i = 0; i < 2; ++i)
        rows.push_back(Picture(Element("Sai_Image", i), {400.0 + 160 * i, 284, 50, 56}, Fit::Kept, "", false, false));
    for (int i = 0; i < 5; ++i) {
        // The five claim buttons stand 50 pixels apart from left 358. Only the first uses
        // Fit::Placed; the rest fit on their own.
        DesignRow button = Picture(Element("Operation", i), {358.0 + 50 * i, 461, 50, 69},
                                   i == 0 ? Fit::Placed : Fit::Own, "", false, false);
        button.cursor = true;
        rows.push_back(button);
    }
    // Twelve rows in all, Chi(0) to Chi(5) and then Gang(0) to Gang(5), all on the same rectangle.
    for (const char* choice : {"Chi", "Gang"})
        for (int i = 0; i < 6; ++i)
            rows.push_back(Picture(Element(choice, i), {408, 461, 40, 62}, Fit::Kept, "", true, false));
    static constexpr DesignRect kMarks[] = {{460, 530, 41, 41}, {60, 330, 41, 41}, {460, 100, 41, 41}, {900, 330, 41, 41}};
    for (int i = 0; i < 4; ++i) rows.push_back(Picture(Element("OK", i), kMarks[i], Fit::Placed, "OK", true, false));
    rows.push_back(Picture("img_vipshow", {360, 140, 308, 292}, Fit::Scaled, "", false, false));
    rows.push_back(Picture("img_buyvip", {400, 390, 223, 32}, Fit::Scaled, "", false, false));
    rows.push_back(Picture("img_vipclose", {635, 150, 25, 25}, Fit::Scaled, "", false, false));
}

// Name, coins and level of each screen position; elements 1 to 3 are made
// by the layout. The match score and place labels stay where element 0 is.
void AddPlayerLabels(std::vector<DesignRow>& rows) {
    // Each position's left and the tops of its name, coins and level lines. For example, Cash(2)
    // goes at left 509, top 40. Only position 0 starts visible.
    static constexpr double kPlaces[4][2] = {{181, 700}, {165, 15}, {509, 15}, {852, 15}};
    static constexpr double kRowTops[4][3] = {{700, 724, 744}, {15, 40, 64}, {15, 40, 64}, {15, 40, 64}};
    const struct {
        const char* name;
        uint32_t color;
    } kinds[] = {{"Nid", COLOR_WHITE}, {"Cash", COLOR_YELLOW}, {"Level", COLOR_LIGHT_CYAN}};
    for (int k = 0; k < 3; ++k)
        for (int p = 0; p < 4; ++p)
            rows.push_back(Text(Element(kinds[k].name, p), {kPlaces[p][0], kRowTops[p][k], 150, 18}, Fit::Placed, 9,
                                kinds[k].color, p == 0));
    // Every element of the score and place labels gets element 0's rectangle (left 181, tops 724
    // and 744), whatever its position.
    for (const auto& [name, color, top] : {std::tuple{"lbl_score", COLOR_YELLOW, 724.0},
                                            std::tuple{"lbl_sort", COLOR_LIGHT_CYAN, 744.0}})
        for (int p = 0; p < 4; ++p) rows.push_back(Text(Element(name, p), {181, top, 150, 18}, Fit::Kept, 9, color, false));
    rows.push_back(Text("lbl_matchtime", {400, 120, 224, 20}, Fit::Kept, 10, COLOR_YELLOW, true));
}

void AddChatArea(std::vector<DesignRow>& rows) {
    DesignRow upper = MakeRow("Sysmsg(0)", K::ListBox, {312, 696, 281, 13}, Fit::Scaled, false);
    upper.color = COLOR_LIGHT_GREEN;
    // back is set to 0 here. The lower list copies it, together with the colour and the font.
    upper.back = 0;
    // A chat line is cut at 50 columns: at 7.5 points, the chat history's
    // size, its 25 Chinese characters fit the box's width.
    upper.font = 7.5;
    // The list is 4 pixels taller and 2 higher than its scaled place.
    upper.small = SmallScreen{.design = {312, 696, 281, 13}, .offset = {0, -2, 0, 2}};
    rows.push_back(upper);
    // The lower list copies every field of the upper one and then overrides four of them. It sits
    // one row (13 pixels) lower, fits on its own and drops the small-screen placement.
    DesignRow lower = upper;
    lower.name = "Sysmsg(1)";
    lower.rect = {312, 709, 281, 13};
    lower.fit = Fit::Own;
    lower.small.reset();
    rows.push_back(lower);
    DesignRow chat_area = Text("Lbchat", {594, 694, 25, 33}, Fit::Scaled, 9, COLOR_WHITE, true);
    chat_area.cursor = true;
    rows.push_back(chat_area);
    rows.push_back(Text("Location", {760, 668, 250, 24}, Fit::Placed, 12, COLOR_WHITE, true));
    rows.push_back(Picture("imgword1", {640, 660, 29, 27}, Fit::Placed, "", false, true));
    rows.push_back(Picture("imgword2", {668, 660, 29, 27}, Fit::Placed, "", false, true));
    static constexpr double kToolbar[9][2] = {{573, 730}, {648, 699}, {718, 699}, {788, 699}, {858, 699},
                                              {648, 731}, {718, 731}, {788, 731}, {858, 731}};
    for (int i = 0; i < 9; ++i) {
        // Button 0 is 48 by 30 at (573, 730) and is the only one that starts visible; the other
        // eight are 55 by 31 in two rows of four.
        DesignRow button = Picture(Element("AnNiu", i), {kToolbar[i][0], kToolbar[i][1], i == 0 ? 48.0 : 55.0,
                                                         i == 0 ? 30.0 : 31.0},
                                   Fit::Placed, "", false, i == 0);
        button.cursor = true;
        rows.push_back(button);
    }
    DesignRow bank = Picture("Bank", {699, 658, 54, 31}, Fit::Scaled, "Bank", true, true);
    bank.tooltip = "单击打开您的道具仓库";
    bank.cursor = true;
    rows.push_back(bank);
    DesignRow props_area = Text("Proponeself", {0, 658, 100, 118}, Fit::Own, 9, COLOR_WHITE, true);
    // The own-props area is a visible label that takes no input.
    props_area.enabled = false;
    rows.push_back(props_area);
}

void AddClaimDisplays(std::vector<DesignRow>& rows) {
    // These rows have all-zero rectangles; their placement comes from the code that shows them.
    for (int i = 0; i < 4; ++i) rows.push_back(Picture(Element("Speak", i), {}, Fit::Kept, "Speak", false, false));
    rows.push_back(Picture("Words", {}, Fit::Kept, "", false, false));
    rows.push_back(Picture("ImgShuffle", {}, Fit::Kept, "ImgShuffle", false, false));
    rows.push_back(Text("LblShuffle", {}, Fit::Kept, 0, COLOR_LIGHT_YELLOW, false));
    // Beneath the table surface, never seen: they only hold the dice pictures.
    for (int i = 0; i < 16; ++i) {
        DesignRow holder = Picture(Element("SZ_Image", i), {}, Fit::Kept, "", false, false);
        // These are the only rows here whose container is the main form rather than the table
        // surface.
        holder.container = "MainForm";
        rows.push_back(holder);
    }
}

// The first three rows come before every group, so they lie lowest in the design's stacking order.
std::vector<DesignRow> MakeRows() {
    std::vector<DesignRow> rows;
    rows.push_back(Picture("imgLocation", {632, 654, 394, 39}, Fit::Scaled, "imgLocation", false, true));
    rows.push_back(Picture("Img_bg", {420, 270, 150, 150}, Fit::Kept, "Img_bg", true, false));
    rows.push_back(MakeRow("bombPlayer", K::Custom, {420, 270, 150, 150}, Fit::Kept, false));
    AddWildTiles(rows);
    AddSeats(rows);
    AddVideoBars(rows);
    AddPanels(rows);
    AddTiles(rows);
    AddPlayerLabels(rows);
    AddChatArea(rows);
    AddClaimDisplays(rows);
    return rows;
}

}  // namespace

const std::vector<DesignRow>& TableWindowDesign() {
    // The function-local static builds the list on the first call only, and C++ makes that first
    // initialisation thread-safe. Later calls return the same object.
    static const std::vector<DesignRow> rows = MakeRows();
    return rows;
}

const DesignRow& TableDesignRow(const std::string& name) {
    // The index is built on the first lookup and stores addresses of rows in the static list.
    // These stay valid because that list is const and never changes. With duplicate names, emplace
    // keeps the first row.
    static const std::unordered_map<std::string, const DesignRow*> by_name = [] {
        std::unordered_map<std::string, const DesignRow*> index;
        for (const DesignRow& row : TableWindowDesign()) index.emplace(row.name, &row);
        return index;
    }();
    const auto found = by_name.find(name);
    // An unknown name throws logic_error rather than returning a default row.
    if (found == by_name.end()) throw std::logic_error("no table design row " + name);
    return *found->second;
}

const DesignRow& ChatDesignRow() {
    // Built once as its own static and never added to TableWindowDesign, so TableDesignRow cannot
    // find it. Its text is limited to 100 characters.
    static const DesignRow row = [] {
        DesignRow chat = MakeRow("Chat", K::TextBox, {312, 732, 250, 33}, Fit::Scaled, false);
        chat.font = 15.75;
        chat.color = COLOR_LIGHT_CYAN;
        chat.back = 0;
        chat.max_length = 100;
        return chat;
    }();
    return row;
}
