#pragma once
// A web page shown inside a control, in place of the embedded browser
// control: navigate, and the events of a document completed, a download
// completed and a navigation failed. The page never offers a context menu.
// The browser engine starts only at the first page, so a table that shows no
// page never pays for it.
#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <string>

class Control;
class QWebEngineView;
class QWebEngineLoadingInfo;

class WebPanel {
public:
    // The page fills `host`, follows its size and shows when it shows.
    explicit WebPanel(Control& host);
    ~WebPanel();
    WebPanel(const WebPanel&) = delete;
    WebPanel& operator=(const WebPanel&) = delete;

    // Starts loading `address` (one character per byte) when it is an http or
    // https address with a host, and returns true; any other address loads
    // nothing and returns false.
    bool Navigate(const std::string& address);

    // Raised when a page has loaded, after DownloadComplete.
    std::function<void()> DocumentComplete;
    // Raised when a load ends, whether it loaded, failed or was cut short by
    // the next one.
    std::function<void()> DownloadComplete;
    // Raised when a page could not be loaded (no answer, or an HTTP error
    // status), before DownloadComplete.
    std::function<void()> NavigateError;

private:
    void CreateView();
    void OnLoading(const QWebEngineLoadingInfo& info);

    Control& host_;
    QPointer<QWebEngineView> view_;
    QMetaObject::Connection loading_;
};
