#pragma once
// The web panels: the standing panel (the table's WebBrowser1, over the
// corner picture Bird) and the shuffle page (WebBrowser2, under the shuffle
// picture), each showing its page through a WebPanel whose browser starts at
// its first address. An address that is not a web page leaves the panel
// hidden and is logged as unknown "page" 1 or 2.
#include "platform/controls.h"
#include "platform/web_panel.h"

#include <cstdint>
#include <memory>
#include <string>

class Client;

class WebPanels {
public:
    explicit WebPanels(Client& client);
    ~WebPanels();

    void OpenAdPage(const std::string& url);
    void ShowShufflePage(const std::string& url);
    void HideShufflePage();
    // The shuffle page's place and size, in table pixels.
    void PlaceShufflePage(double left, double top, double width, double height);
    // Made hidden at its first use, as are the two pages.
    PictureBox& WebBrowser2();
    WebPanel& StandingPage();
    WebPanel& ShufflePage();

    // -1 once the standing panel's page failed: a completed document no
    // longer shows it.
    int16_t g_web_state = 0;

private:
    void WebBrowser1_DocumentComplete();
    void WebBrowser1_NavigateError();
    void WebBrowser2_NavigateError();

    Client& client;
    std::unique_ptr<PictureBox> web_browser2_;
    std::unique_ptr<WebPanel> standing_page_, shuffle_page_;
};
