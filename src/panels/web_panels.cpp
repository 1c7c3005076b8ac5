// The table's two web panels. The standing panel shows the page the login
// reply names and stands 2 pixels inside the corner picture Bird once its page
// has loaded; after a failed page it is hidden and no later document shows it.
// The shuffle page shows under the seat-shuffle picture while the seats are
// shuffled; a failed page hides it until the next shuffle tries again.
#include "panels/web_panels.h"

#include "app/client.h"

namespace {
// Detail of the unknown-input line for an address that is not a web page.
constexpr int64_t STANDING_PANEL = 1, SHUFFLE_PANEL = 2;
constexpr double BIRD_INSET = 2;
}  // namespace

WebPanels::WebPanels(Client& client) : client(client) {}

WebPanels::~WebPanels() = default;

WebPanel& WebPanels::StandingPage() {
    if (!standing_page_) {
        standing_page_ = std::make_unique<WebPanel>(*client.table.WebBrowser1, client.platform.web);
        standing_page_->DocumentComplete = [this] { WebBrowser1_DocumentComplete(); };
        standing_page_->NavigateError = [this] { WebBrowser1_NavigateError(); };
    }
    return *standing_page_;
}

PictureBox& WebPanels::WebBrowser2() {
    if (!web_browser2_) {
        web_browser2_ = std::make_unique<PictureBox>(client.mainForm.Pic1.Widget(), "WebBrowser2");
        web_browser2_->SetVisible(false);
    }
    return *web_browser2_;
}

WebPanel& WebPanels::ShufflePage() {
    if (!shuffle_page_) {
        shuffle_page_ = std::make_unique<WebPanel>(WebBrowser2(), client.platform.web);
        shuffle_page_->NavigateError = [this] { WebBrowser2_NavigateError(); };
    }
    return *shuffle_page_;
}

void WebPanels::OpenAdPage(const std::string& url) {
    if (!StandingPage().Navigate(url)) return client.LogUnknown("page", STANDING_PANEL);
    PictureBox& panel = *client.table.WebBrowser1;
    panel.ZOrder(0);
    panel.SetVisible(true);
}

// Every completed document, a frame's too, puts the panel back in its place.
void WebPanels::WebBrowser1_DocumentComplete() {
    if (g_web_state != 0) return;
    Table& table = client.table;
    table.WebBrowser1->SetLeft(table.Bird->Left() + BIRD_INSET);
    table.WebBrowser1->SetTop(table.Bird->Top() + BIRD_INSET);
    table.WebBrowser1->ZOrder(0);
    table.WebBrowser1->SetVisible(true);
}

void WebPanels::WebBrowser1_NavigateError() {
    client.table.WebBrowser1->SetVisible(false);
    g_web_state = -1;
}

// Without an address from the login there is no page to show.
void WebPanels::ShowShufflePage(const std::string& url) {
    if (url.empty()) return;
    if (!ShufflePage().Navigate(url)) return client.LogUnknown("page", SHUFFLE_PANEL);
    WebBrowser2().ZOrder(0);
    WebBrowser2().SetVisible(true);
}

void WebPanels::HideShufflePage() { WebBrowser2().SetVisible(false); }

void WebPanels::PlaceShufflePage(double left, double top, double width, double height) {
    WebBrowser2().Move(left, top, width, height);
}

void WebPanels::WebBrowser2_NavigateError() { HideShufflePage(); }
