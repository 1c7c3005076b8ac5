// The props bag window's design and the wiring of its handlers.
#include "props/goods_window.h"

#include "app/client.h"
#include "media/item_picture.h"
#include "panels/floating_windows.h"
#include "platform/colors.h"
#include "platform/mouse_events.h"
#include "platform/window_design.h"

namespace {

// Pixels of the window (the design's 4440 x 3300 twips / 15).
const DesignRow kWindow = WindowRow("FrmGoods", 296, 220, "道具仓库");

// Each item place is ITEM_SIZE pixels square; places stand ITEM_STEP apart in four columns, and
// ITEM_TOPS gives the top of the first and the second row.
constexpr double ITEM_LEFT = 30, ITEM_STEP = 64, ITEM_SIZE = 56;
constexpr double ITEM_TOPS[2] = {68, 124};
constexpr double PAGE_TOP = 186;

const std::vector<DesignRow> kRows = [] {
    std::vector<DesignRow> rows;
    // Place k goes to column k % 4 and row k / 4: place 5, for example, stands at left 30 + 64 * 1
    // = 94 and top ITEM_TOPS[1] = 124.
    for (int k = 0; k < GOODS_PAGE_ITEMS; ++k)
        rows.push_back(MakeRow(ArrayName("iPic1", k), ControlKind::Custom,
                               {ITEM_LEFT + ITEM_STEP * (k % 4), ITEM_TOPS[k / 4], ITEM_SIZE, ITEM_SIZE}, Fit::Kept,
                               false));
    rows.push_back(MakeRow("ImgPage(0)", ControlKind::Image, {72, PAGE_TOP, 40, 20}, Fit::Kept, false));
    rows.push_back(MakeRow("ImgPage(1)", ControlKind::Image, {176, PAGE_TOP, 40, 20}, Fit::Kept, false));
    // The label stands in the gap between the previous button (72 to 112) and the next button (176
    // to 216); it sizes itself to its caption and centres it.
    DesignRow page = MakeRow("LblshowPage", ControlKind::Label, {135, PAGE_TOP + 2, 18, 16}, Fit::Kept, false);
    page.color = COLOR_WHITE;
    page.alignment = 2;
    page.auto_size = true;
    page.font = 9.75;
    rows.push_back(page);
    rows.push_back(MakeRow("ImgClose", ControlKind::Image, {268, 8, 20, 20}, Fit::Kept));
    return rows;
}();

// The maker DesignedControls uses for Custom rows; in kRows only the item places are Custom, so
// each becomes an iPic under its row's name.
std::unique_ptr<Control> MakeItem(QWidget* parent, const DesignRow& row) {
    return std::make_unique<iPic>(parent, row.name);
}

}  // namespace

GoodsForm::GoodsForm(Client& client, GoodsBag& bag) : Form("FrmGoods"), drag_(*this, WindowDrag::Buttons::LeftOnly) {
    SetFrameless(true);
    SetShowInTaskbar(false);
    Media& media = client.media;
    const DesignPictures pictures = PanelPictures(media, kWindow.name);
    ApplyWindowDesign(*this, kWindow, pictures);
    DesignedControls made(kRows, Widget(), pictures, {}, MakeItem);
    made.TakeArray(iPic1, "iPic1");
    made.TakeArray(ImgPage, "ImgPage");
    ImgClose = made.Take<Image>("ImgClose");
    LblshowPage = made.Take<Label>("LblshowPage");
    // Tag "0" marks a button as showing its normal picture, which MarkHover compares against;
    // button i's normal picture is GOODS_PAGE_PICTURE + 2 * i (640 or 642), and its hover picture
    // is the number after it.
    for (int i = 0; i < 2; ++i) {
        ImgPage[i]->Tag = "0";
        media.LoadResPicture(*ImgPage[i], GOODS_PAGE_PICTURE + 2 * i);
        events_.push_back(std::make_unique<MouseEvents>(
            *ImgPage[i], [&bag, i](bool over) { if (over) bag.ImgPage_MouseMove(i); },
            [&bag, i] { bag.ImgPage_Click(i); }));
    }
    ImgClose->Tag = "0";
    media.LoadResPicture(*ImgClose, GOODS_CLOSE_PICTURE);
    events_.push_back(std::make_unique<MouseEvents>(
        *ImgClose, [&bag](bool over) { if (over) bag.ImgClose_MouseMove(); }, [&bag] { bag.ImgClose_Click(); }));
    // A move over the bare background puts every button back to its normal picture through
    // FrmGoods_MouseMove.
    auto background = std::make_unique<ControlMouse>(*this);
    background->MouseMove = [&bag](int16_t, int16_t, float, float) { bag.FrmGoods_MouseMove(); };
    events_.push_back(std::move(background));
    drag_.Watch(*this);
    SetState(Normal);
    CentreOver(client.mainForm);
    Hide();
    // The Tag is the page the window keeps: TaggedPage reads it, so the first opening asks for
    // page 1.
    Tag = "1";
}

GoodsForm::~GoodsForm() = default;
