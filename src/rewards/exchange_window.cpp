// The prize exchange window's layout, its catalogue pages and its buttons.
// Places are pixels of the 524 x 492 window.
#include "rewards/exchange_window.h"

#include "app/client.h"
#include "platform/colors.h"
#include "platform/gbk.h"
#include "platform/mouse_events.h"
#include "platform/window_design.h"
#include "rewards/site_links.h"

namespace {

constexpr const char* FORM = "exchangeFrm";
constexpr double WIDTH = 524, HEIGHT = 492;
constexpr double FRAME = 100, PICTURE_INSET = 8, SLOT_GAP_X = 10, SLOT_GAP_Y = 55;
constexpr double GRID_LEFT = 45, GRID_TOP = 70;
// Points of the prize names; a name wider than a slot's share of the row is
// set a point smaller, so that it does not run into its neighbour's.
constexpr double NAME_POINTS = 10;
constexpr int COLUMNS = 4;
constexpr double STRIP_W = 150, STRIP_H = 45, ARROW = 45;
constexpr double BUTTON_W = 100, BUTTON_H = 30;
constexpr uint32_t COLOR_ORANGE = 0x0080FF;
constexpr double HELP_SPARE = 8;
constexpr int GIF_EXCHANGE = 830, GIF_EXCHANGE_PRESSED = 831;
constexpr int GIF_BUY_MEMBER = 421, GIF_BUY_MEMBER_PRESSED = 422;
constexpr int FIRST_PRIZE_PICTURE = 888;

// The catalogue's texts: name, price and, for one row, an extra line.
const std::vector<std::vector<std::string>> CATALOGUE_TEXTS = {
    {"手机话费-10元", "翡翠20000个"},     {"手机话费-10元", "翡翠200个", "1张手机充值卡10元"},
    {"苏泊尔电压力锅", "翡翠578000个"},   {"美的微波炉", "翡翠918000个"},
    {"iPad4-16G", "翡翠7376000个"},       {"42寸创维电视", "翡翠6000000个"},
    {"华为手机", "翡翠2000000个"},        {"骏网一卡通10元", "翡翠20000个"},
    {"手机话费-20元", "翡翠40000个"},     {"手机话费-30元", "翡翠60000个"},
    {"手机话费-50元", "翡翠100000个"},    {"骏网一卡通15元", "翡翠30000个"},
    {"小胡鸭30元", "翡翠60000个"},        {"小胡鸭138元礼盒", "翡翠276000个"},
    {"小胡鸭238元礼盒", "翡翠476000个"},  {"哈尔斯不锈钢保温杯", "翡翠276000个"},
    {"九阳1.5L电水壶", "翡翠178000个"},   {"TCL电话机", "翡翠94000个"},
    {"朗科朗盛系列闪存盘", "翡翠118000个"}, {"朗科高速优盘", "翡翠138000个"},
};

// Sized to its text, so that no name loses its end to the slot's width.
std::unique_ptr<Label> CaptionLabel(QWidget* parent, const std::string& name, double points, uint32_t color) {
    auto label = std::make_unique<Label>(parent, name);
    label->SetTransparent(true);
    label->SetAutoSize(true);
    label->SetFontSize(points);
    label->SetForeColor(color);
    label->SetAlignment(2);
    return label;
}

void ShowName(Label& name, const std::string& text) {
    name.SetFontSize(NAME_POINTS);
    name.SetCaption(text);
    if (name.Width() > FRAME + SLOT_GAP_X) name.SetFontSize(NAME_POINTS - 1);
}

}  // namespace

const std::vector<PrizeItem>& PrizeCatalogue() {
    static const std::vector<PrizeItem> rows = [] {
        std::vector<PrizeItem> made;
        for (const auto& texts : CATALOGUE_TEXTS)
            made.push_back({texts, FIRST_PRIZE_PICTURE + static_cast<int>(made.size())});
        return made;
    }();
    return rows;
}

ExchangeForm::ExchangeForm(Client& client)
    : Form(FORM),
      scroll(Widget(), "scroll"),
      pageDown(Widget(), "pageDown"),
      pageUp(Widget(), "pageUp"),
      page(Widget(), "page"),
      help(Widget(), "help"),
      exchange(Widget(), "exchange"),
      img_buyvip(Widget(), "img_buyvip"),
      Label_close(Widget(), "Label_close"),
      client(client) {
    SetFrameless(true);
    SetShowInTaskbar(false);
    Move(0, 0, WIDTH, HEIGHT);
    ShowWindowPicture(*this, ScreenReady(client.media.pictures.FormPicture(FORM, "Form")));
    LayoutExchangeForm();
    ConnectHandlers();
    SetState(Normal);
    Hide();
}

ExchangeForm::~ExchangeForm() = default;

// The window is not kept above others: as a window the table owns it stays
// in front of the table, and the table's windows opened or clicked after it
// (the result boards, the settings) come in front of it.
void ExchangeForm::LayoutExchangeForm() {
    for (auto* images : {&imglist, &exchangelist})
        for (int k = 0; k <= SLOTS; ++k) {
            (*images)[k] = std::make_unique<Image>(Widget(), ArrayName(images == &imglist ? "imglist" : "exchangelist", k));
            (*images)[k]->SetStretch(true);
        }
    for (int k = 0; k <= SLOTS; ++k) {
        title1[k] = CaptionLabel(Widget(), ArrayName("title1", k), NAME_POINTS, COLOR_WHITE);
        title2[k] = CaptionLabel(Widget(), ArrayName("title2", k), 9, COLOR_GREEN);
    }
    imglist[0]->SetVisible(false);
    exchangelist[0]->SetVisible(false);
    for (int k = 1; k <= SLOTS; ++k) LayoutSlot(k);
    LayoutPaging();
    exchange.SetStretch(true);
    exchange.Move(WIDTH - BUTTON_W - 30, HEIGHT - BUTTON_H - 40, BUTTON_W, BUTTON_H);
    help.SetTransparent(true);
    help.SetAutoSize(true);
    help.SetFontSize(9);
    help.SetFontBold(true);
    help.SetForeColor(COLOR_ORANGE);
    help.SetCaption(gbk::FromUtf8("还有更多奖品,请浏览官网兑换页面!"));
    // Bold text can measure a little narrow; the spare pixels keep its end
    // whole, right-aligned against the button.
    help.SetAutoSize(false);
    help.SetAlignment(1);
    help.Move(exchange.Left() - help.Width() - HELP_SPARE, exchange.Top() + exchange.Height() - help.Height(),
              help.Width() + HELP_SPARE, help.Height());
    img_buyvip.SetStretch(true);
    img_buyvip.Move(30, exchange.Top(), BUTTON_W, BUTTON_H);
    client.media.LoadResPicture(img_buyvip, GIF_BUY_MEMBER);
    client.media.LoadResPicture(exchange, GIF_EXCHANGE);
    Label_close.SetTransparent(true);
    Label_close.Move(456, 8, 41, 25);
    LoadPrizeCatalogue();
    ShowPrizePage(1);
}

// Slot k's frame and the picture inside it; its captions are placed as
// their texts are shown.
void ExchangeForm::LayoutSlot(int k) {
    const int i = k - 1;
    const double left = (FRAME + SLOT_GAP_X) * (i % COLUMNS) + GRID_LEFT;
    const double top = (FRAME + SLOT_GAP_Y) * (i / COLUMNS) + GRID_TOP;
    Image& frame = *imglist[k];
    frame.Move(left, top, FRAME, FRAME);
    frame.SetPicture(-1, client.media.pictures.FormPicture(FORM, "imglist"));
    frame.ZOrder(1);
    const double inner = FRAME - 2 * PICTURE_INSET;
    exchangelist[k]->Move(left + PICTURE_INSET, top + PICTURE_INSET, inner, inner);
    exchangelist[k]->ZOrder(0);
    for (Label* label : {title1[k].get(), title2[k].get()}) label->ZOrder(0);
    PlaceCaptions(k);
}

// The captions keep their centre on the frame whatever their width: a long
// name reaches into the gaps beside it. The price lines follow the name.
void ExchangeForm::PlaceCaptions(int k) {
    const double centre = imglist[k]->Left() + FRAME / 2;
    Label& name = *title1[k];
    name.SetLeft(centre - name.Width() / 2);
    name.SetTop(imglist[k]->Top() + FRAME);
    title2[k]->SetLeft(centre - title2[k]->Width() / 2);
    title2[k]->SetTop(name.Top() + name.Height() + 2);
}

void ExchangeForm::LayoutPaging() {
    scroll.SetStretch(true);
    scroll.Move((WIDTH - STRIP_W) / 2, HEIGHT - STRIP_H - 80, STRIP_W, STRIP_H);
    scroll.SetPicture(-1, client.media.pictures.FormPicture(FORM, "scroll"));
    scroll.ZOrder(1);
    pageDown.SetStretch(true);
    pageDown.Move(scroll.Left(), scroll.Top(), ARROW, ARROW);
    pageDown.SetPicture(-1, client.media.pictures.FormPicture(FORM, "pageDown"));
    pageUp.SetStretch(true);
    pageUp.Move(scroll.Left() + STRIP_W - ARROW, scroll.Top(), ARROW, ARROW);
    pageUp.SetPicture(-1, client.media.pictures.FormPicture(FORM, "pageUp"));
    page.SetTransparent(true);
    page.SetAutoSize(true);
    page.SetFontSize(15);
    page.SetFontBold(true);
    page.SetForeColor(COLOR_WHITE);
    page.SetLeft(pageDown.Left() + ARROW + 15);
    page.SetTop(pageDown.Top() + 10);
}

void ExchangeForm::LoadPrizeCatalogue() {
    m_catalogue = PrizeCatalogue();
    m_page = 1;
    m_last_index = static_cast<int>(m_catalogue.size()) - 1;
    m_page_count = m_last_index / SLOTS + 1;
}

void ExchangeForm::ShowPrizePage(int p) {
    for (int k = 1; k <= SLOTS; ++k) {
        title1[k]->SetCaption("");
        title2[k]->SetCaption("");
        exchangelist[k]->ClearPicture();
    }
    const int start = (p - 1) * SLOTS;
    const int n = m_last_index - start < SLOTS ? m_last_index - start + 1 : SLOTS;
    for (int k = 1; k <= n; ++k) {
        const PrizeItem& row = m_catalogue[start + k - 1];
        client.media.LoadResPicture(*exchangelist[k], row.picture);
        ShowName(*title1[k], gbk::FromUtf8(row.texts[0]));
        std::string lines;
        for (size_t t = 1; t < row.texts.size(); ++t) lines += gbk::FromUtf8(row.texts[t]) + "\r\n";
        title2[k]->SetCaption(lines);
        PlaceCaptions(k);
    }
    page.SetCaption(std::to_string(m_page) + "/" + std::to_string(m_page_count));
}

void ExchangeForm::pageDown_Click() {
    if (m_page <= 1) return;
    ShowPrizePage(--m_page);
}

void ExchangeForm::pageUp_Click() {
    if (m_page >= m_page_count) return;
    ShowPrizePage(++m_page);
}

void ExchangeForm::ConnectHandlers() {
    const auto mouse = [this](Control& control) -> ControlMouse& {
        auto made = std::make_unique<ControlMouse>(control);
        ControlMouse& handlers = *made;
        events_.push_back(std::move(made));
        return handlers;
    };
    mouse(pageDown).Click = [this] { pageDown_Click(); };
    mouse(pageUp).Click = [this] { pageUp_Click(); };
    mouse(Label_close).Click = [this] { Hide(); };
    ControlMouse& web = mouse(exchange);
    web.MouseDown = [this](int16_t, int16_t, float, float) {
        OpenSitePage(client, "/duihuan");
        client.media.LoadResPicture(exchange, GIF_EXCHANGE_PRESSED);
    };
    web.MouseUp = [this](int16_t, int16_t, float, float) { client.media.LoadResPicture(exchange, GIF_EXCHANGE); };
    ControlMouse& buy = mouse(img_buyvip);
    buy.MouseDown = [this](int16_t, int16_t, float, float) {
        if (OwnNameIsBlank(client)) return;
        client.media.LoadResPicture(img_buyvip, GIF_BUY_MEMBER_PRESSED);
        OpenMemberLink(client);
    };
    buy.MouseUp = [this](int16_t, int16_t, float, float) { client.media.LoadResPicture(img_buyvip, GIF_BUY_MEMBER); };
    // The background drags the window by the pointer's movement; its
    // pictures and captions do not.
    ControlMouse& drag = mouse(*this);
    drag.MouseDown = [this](int16_t, int16_t, float x, float y) {
        m_dragging_ = true;
        m_drag_x_ = x, m_drag_y_ = y;
    };
    drag.MouseMove = [this](int16_t, int16_t, float x, float y) {
        if (m_dragging_) Move(Left() + x - m_drag_x_, Top() + y - m_drag_y_, Width(), Height());
    };
    drag.MouseUp = [this](int16_t, int16_t, float, float) { m_dragging_ = false; };
}
