#pragma once
// A web page shown inside a control, in place of the embedded browser
// control: navigate, and the events of a document completed, a download
// completed and a navigation failed. The page never offers a context menu and
// its script dialogs show nothing.
// The browser engine starts only at the first page, after the event that
// asked for it, so a table that shows no page never pays for it and the first
// page never holds up the event that opens it.
#include "platform/web_view.h"

#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>

class Control;
class WebEngine;

class WebPanel {
public:
    // The page fills `host`, follows its size and shows when it shows.
    WebPanel(Control& host, WebEngine& engine);
    ~WebPanel();
    WebPanel(const WebPanel&) = delete;
    WebPanel& operator=(const WebPanel&) = delete;

    // Starts loading `address` (one character per byte) when it is an http or
    // https address with a host, and returns true; any other address loads
    // nothing and returns false. A page the engine cannot show fails.
    bool Navigate(const std::string& address);

    // Raised when a page has loaded, after DownloadComplete.
    std::function<void()> DocumentComplete;
    // Raised when a load ends, whether it loaded, failed or was cut short by
    // the next one.
    std::function<void()> DownloadComplete;
    // Raised when a page could not be loaded (no answer, an HTTP error status
    // or no engine), before DownloadComplete.
    std::function<void()> NavigateError;

private:
    void StartEngine();
    void OnLoadEnd(WebView::LoadEnd end);

    Control& host_;
    WebEngine& engine_;
    std::unique_ptr<WebView> view_;
    // The first page, while the engine waits for the event loop.
    QUrl first_page_;
    QTimer start_;
};
