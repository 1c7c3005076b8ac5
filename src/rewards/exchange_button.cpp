// The jade exchange button on the table: released with any button, it opens
// or closes the prize exchange window.
#include "rewards/exchange_window.h"

#include "app/client.h"
#include "platform/mouse_events.h"

namespace {
constexpr int GIF_JADE_EXCHANGE_HOVER = 561;
}  // namespace

ExchangeWindow::ExchangeWindow(Client& client) : client(client) {}
ExchangeWindow::~ExchangeWindow() = default;

void ExchangeWindow::ImgJadeExch_MouseUp() {
    if (exchangeFrm && exchangeFrm->Visible()) {
        exchangeFrm->Hide();
        return;
    }
    // Made only on the first open; a hide keeps the window, so later opens reuse it with the page
    // it last showed.
    if (!exchangeFrm) exchangeFrm = std::make_unique<ExchangeForm>(client);
    exchangeFrm->CentreOver(client.mainForm);
    exchangeFrm->Show();
}

void ExchangeWindow::ConnectExchangeButton() {
    Table& t = client.table;
    Media& media = client.media;
    // The handler object lives in events, so its callbacks last as long as this ExchangeWindow.
    auto exchange = std::make_unique<ControlMouse>(*t.ImgJadeExch);
    exchange->MouseMove = [&media, &t](int16_t, int16_t, float, float) {
        // Tag "1" marks the hover picture as loaded, so further moves over the button do not
        // reload it.
        if (t.ImgJadeExch->Tag == "1") return;
        t.ImgJadeExch->Tag = "1";
        media.LoadResPicture(*t.ImgJadeExch, GIF_JADE_EXCHANGE_HOVER);
    };
    exchange->MouseUp = [this](int16_t, int16_t, float, float) { ImgJadeExch_MouseUp(); };
    events.push_back(std::move(exchange));
}
