// The two result windows: their designs, their loading, dragging and
// closing, and the rows kept in step across the lists of Hero.
#include "settlement/result_boards.h"

#include "app/client.h"
#include "platform/colors.h"
#include "platform/list_rows.h"
#include "platform/window_design.h"

#include <cstdlib>

namespace {

// LoadBoard passes this one opacity to both Score and Hero, so the two boards look alike.
constexpr int BOARD_OPACITY = 200;
constexpr uint32_t LIST_BACK = 0x80C0FF;     // light orange, RGB 255 192 128
// Player names on both boards use this colour, and so do Hero's two fixed captions.
constexpr uint32_t NAME_COLOR = COLOR_LIGHT_YELLOW;

// Every text of the boards is bold.
DesignRow Bold(std::string name, ControlKind kind, DesignRect rect, double font, uint32_t color) {
    DesignRow row = MakeRow(std::move(name), kind, rect, Fit::Kept);
    // List and Text start from this row and then add their own fields; callers only choose the
    // name, kind, rect, font and colour.
    row.font = font;
    row.bold = true;
    row.color = color;
    return row;
}

DesignRow List(std::string name, DesignRect rect, double font, uint32_t color) {
    DesignRow row = Bold(std::move(name), ControlKind::ListBox, rect, font, color);
    // Only list rows get a back colour here; labels and images are given none.
    row.back = LIST_BACK;
    return row;
}

DesignRow Text(std::string name, DesignRect rect, double font, uint32_t color, const char* caption = "") {
    DesignRow row = Bold(std::move(name), ControlKind::Label, rect, font, color);
    // The caption is empty unless one is passed; only Hero's Label1 and Label2 pass one.
    row.caption = caption;
    return row;
}

DesignRow Avatar(std::string name, DesignRect rect) {
    DesignRow row = MakeRow(std::move(name), ControlKind::Image, rect, Fit::Kept);
    // Avatar rows are the only rows here that set stretch.
    row.stretch = true;
    return row;
}

// One close button at the top right from `left`: the second picture is its
// look under the pointer, shown over the first (two pictures side by side
// read as two buttons).
void AddClosePictures(std::vector<DesignRow>& rows, double left) {
    for (int k = 0; k < 2; ++k) {
        // Both pictures share one 18 by 18 rect, so the second lies exactly over the first. Each
        // one's control name is also its picture name, which lets TakeArray hand them out as
        // Image1[0] and Image1[1]. Score passes 598, putting the button at x 618; Hero passes 608,
        // putting it at x 628.
        DesignRow row = MakeRow(ArrayName("Image1", k), ControlKind::Image, {left + 20, 8, 18, 18}, Fit::Kept);
        row.picture = ArrayName("Image1", k);
        row.cursor = true;
        // Only the first starts visible; LoadBoard's handlers show the second when the pointer
        // enters the first, and hide it when the pointer leaves the second.
        row.visible = k == 0;
        rows.push_back(row);
    }
}

// Places in pixels of the window (the design's twips / 15).
std::vector<DesignRow> ScoreRows() {
    // The ArrayName index p ties each control to a screen position. For example, position 1 has
    // its detail list at x 162, its final list at 164, its avatar at 168 and its name at 216.
    // Detail lists run from y 84 to 412, and the final lists start just below them at 422.
    std::vector<DesignRow> rows;
    const double detail_left[] = {6, 162, 322, 485};
    const double final_left[] = {8, 164, 326, 486};
    const double tou_left[] = {8, 168, 328, 488};
    const double id_left[] = {56, 216, 376, 536};
    for (int p = 0; p < 4; ++p)
        rows.push_back(List(ArrayName("State", p), {detail_left[p], 84, 153, 328}, 9, COLOR_BLACK));
    for (int p = 0; p < 4; ++p)
        rows.push_back(List(ArrayName("State", p + 4), {final_left[p], 422, 147, 50}, 9, COLOR_RED));
    for (int p = 0; p < 4; ++p) rows.push_back(Avatar(ArrayName("Tou", p), {tou_left[p], 32, 45, 41}));
    for (int p = 0; p < 4; ++p) rows.push_back(Text(ArrayName("ID", p), {id_left[p], 40, 100, 18}, 10.5, NAME_COLOR));
    AddClosePictures(rows, 598);
    return rows;
}

std::vector<DesignRow> HeroRows() {
    std::vector<DesignRow> rows;
    // In Hero, Num is the leftmost list at x 8 and the four Grade lists follow it. Each column's
    // total sits below at y 408, on the same level as Label2's caption.
    const double grade_left[] = {134, 260, 394, 526};
    const double sum_left[] = {144, 272, 400, 536};
    const double tou_left[] = {136, 264, 392, 528};
    const double id_left[] = {176, 304, 432, 568};
    rows.push_back(List("Num", {8, 74, 121, 316}, 10.5, COLOR_BLACK));
    for (int p = 0; p < 4; ++p)
        rows.push_back(List(ArrayName("Grade", p), {grade_left[p], 74, 125, 314}, 10.5, COLOR_BLACK));
    for (int p = 0; p < 4; ++p) {
        DesignRow sum = Text(ArrayName("sumScore", p), {sum_left[p], 408, 113, 25}, 12, COLOR_LIGHT_RED);
        // The totals are the only rows that set an alignment.
        sum.alignment = 2;
        rows.push_back(sum);
    }
    rows.push_back(Text("Label2", {32, 408, 100, 20}, 10.5, NAME_COLOR, "输赢总分："));
    for (int p = 0; p < 4; ++p) rows.push_back(Avatar(ArrayName("Tou", p), {tou_left[p], 24, 41, 41}));
    for (int p = 0; p < 4; ++p) rows.push_back(Text(ArrayName("ID", p), {id_left[p], 32, 90, 18}, 9, NAME_COLOR));
    rows.push_back(Text("Label1", {16, 32, 110, 18}, 9, NAME_COLOR, "点击查看明细"));
    AddClosePictures(rows, 608);
    return rows;
}

// Sizes are in pixels. Both close buttons fit inside their windows: 618 + 18 = 636 is under 640,
// and 628 + 18 = 646 is under 655.
const DesignRow kScoreWindow = WindowRow("Score", 640, 480, "战绩板");
const DesignRow kHeroWindow = WindowRow("Hero", 655, 454, "英雄榜");
// These rows are built once and shared by every window made from them; the constructors below
// build their controls from them.
const std::vector<DesignRow> kScoreRows = ScoreRows();
const std::vector<DesignRow> kHeroRows = HeroRows();

// The boards have no mouse cursor picture of their own: their close pictures
// show the table window's.
DesignPictures Pictures(Media& media, const std::string& window) {
    // The lambda keeps media by reference and the window name by copy, so media must outlive it.
    // For window "Hero", a request for kCursorPicture is looked up under "MainForm", and any other
    // picture under "Hero".
    return [&media, window](const std::string& picture) {
        return media.pictures.FormPicture(picture == kCursorPicture ? "MainForm" : window, picture);
    };
}

// A borderless window of its own design: translucent, dragged by a press on
// the window, and hidden by either close picture.
void LoadBoard(Form& window, const DesignRow& design, Media& media, std::array<std::unique_ptr<Image>, 2>& close,
               std::vector<std::unique_ptr<MouseEvents>>& close_events, WindowDrag& drag) {
    window.SetFrameless(true);
    window.SetShowInTaskbar(false);
    ApplyWindowDesign(window, design, Pictures(media, design.name));
    window.SetOpacity(BOARD_OPACITY);
    // A press anywhere on the window drags it; HeroForm also registers its labels and avatars as
    // handles.
    drag.Watch(window);
    // close[1] is the hover picture. Both handlers hold hover and the window by reference, so the
    // MouseEvents kept in close_ live only as long as the form that owns them.
    Image& hover = *close[1];
    close_events.push_back(std::make_unique<MouseEvents>(
        *close[0], [&hover](bool over) { if (over) hover.SetVisible(true); }, [&window] { window.Hide(); }));
    close_events.push_back(std::make_unique<MouseEvents>(
        hover, [&hover](bool over) { if (!over) hover.SetVisible(false); }, [&window] { window.Hide(); }));
}

void ShowListsAsDesigned(const DesignedControls& made) {
    // The cast passes only list boxes to ShowDesignRows; labels and images are skipped.
    for (const auto& [row, control] : made.Index())
        if (auto* list = dynamic_cast<ListBox*>(control)) ShowDesignRows(*list);
}

}  // namespace

ScoreForm::ScoreForm(Settlement& settlement) : Form("Score"), drag_(*this) {
    Media& media = settlement.client.media;
    DesignedControls made(kScoreRows, Widget(), Pictures(media, "Score"));
    ShowListsAsDesigned(made);
    made.TakeArray(State, "State");
    made.TakeArray(Tou, "Tou");
    made.TakeArray(ID, "ID");
    made.TakeArray(Image1, "Image1");
    // LoadBoard dereferences close[0] and close[1], so Image1 has to be taken from made before
    // this call.
    LoadBoard(*this, kScoreWindow, media, Image1, close_, drag_);
    // The board is centred once and then starts hidden; ShowDrawHandResult, ToggleScore and
    // List_DblClick show it later.
    settlement.CentreOverTable(*this);
    Hide();
}

HeroForm::HeroForm(Settlement& settlement) : Form("Hero"), settlement_(settlement), drag_(*this) {
    Media& media = settlement.client.media;
    DesignedControls made(kHeroRows, Widget(), Pictures(media, "Hero"));
    ShowListsAsDesigned(made);
    Num = made.Take<ListBox>("Num");
    made.TakeArray(Grade, "Grade");
    made.TakeArray(sumScore, "sumScore");
    Label1 = made.Take<Label>("Label1");
    Label2 = made.Take<Label>("Label2");
    made.TakeArray(Tou, "Tou");
    made.TakeArray(ID, "ID");
    made.TakeArray(Image1, "Image1");
    LoadBoard(*this, kHeroWindow, media, Image1, close_, drag_);
    drag_.Watch(*Label1);
    for (int k = 0; k < 4; ++k) {
        drag_.Watch(*ID[k]);
        drag_.Watch(*Tou[k]);
        // k is captured by value, so each Grade list reports its own index.
        Grade[k]->MouseDown = [this, k] { Grade_MouseDown(k); };
        Grade[k]->DblClick = [this] { List_DblClick(); };
    }
    Num->MouseDown = [this] { Num_MouseDown(); };
    Num->DblClick = [this] { List_DblClick(); };
    SetState(Normal);
    settlement.CentreOverTable(*this);
    // The lists may still be empty at this point; ScrollToLastRows skips empty lists.
    ScrollToLastRows();
    Hide();
}

void HeroForm::Grade_MouseDown(int k) {
    // For example, clicking row 3 of Grade[1] selects row 3 in Grade 0, 2 and 3 and in Num, so one
    // row reads straight across all five lists.
    const int row = Grade.at(k)->ListIndex();
    for (auto& grade : Grade)
        if (grade != Grade[k]) grade->SetListIndex(row);
    Num->SetListIndex(row);
}

void HeroForm::Num_MouseDown() {
    const int row = Num->ListIndex();
    // Num drives all four Grade lists at once.
    for (auto& grade : Grade) grade->SetListIndex(row);
}

// The selected row's hand number is the one shown in Num, so a hand that
// started but was never settled shifts no later row onto the wrong board.
void HeroForm::List_DblClick() {
    const int row = Num->ListIndex();
    // With no selection the index is -1, so the text is empty and strtol gives 0; LoadScoreList
    // returns at once for hand 0 and the window shows what it already held. For a text such as
    // "12", strtol gives hand 12.
    const std::string shown = row >= 0 ? Num->List(row) : std::string();
    const int16_t hand = static_cast<int16_t>(std::strtol(shown.c_str(), nullptr, 10));
    settlement_.LoadScoreList(hand);
    ScoreForm& score = settlement_.Score();
    // Topmost keeps Score in front of Hero, from which it was opened.
    score.SetTopmost(true);
    settlement_.CentreOverTable(score);
    score.Show();
}

void HeroForm::ScrollToLastRows() {
    for (auto& grade : Grade)
        if (grade->ListCount() > 0) grade->SetTopIndex(grade->ListCount() - 1);
}
