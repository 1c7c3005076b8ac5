#pragma once
// The one interface between the client and its browser engine library
// (libmjweb.so, beside the program): the library makes a view inside a host
// widget and reports how each load ended. Both sides are built together.
#include <functional>

class QUrl;
class QWidget;

class WebView {
public:
    enum class LoadEnd { Succeeded, Failed, Stopped };
    virtual ~WebView() = default;
    virtual void Load(const QUrl& url) = 0;
    // Raised once at the end of every load.
    std::function<void(LoadEnd)> onLoadEnd;
};

// The library's one export: a view filling `host`, owned by the caller.
using CreateWebViewFunction = WebView* (*)(QWidget* host);
inline constexpr char CREATE_WEB_VIEW[] = "mjweb_create_view";
