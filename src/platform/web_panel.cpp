#include "platform/web_panel.h"

#include "platform/controls.h"
#include "platform/web_address.h"
#include "platform/web_engine.h"

namespace {

void Raise(const std::function<void()>& event) {
    if (event) event();
}

}  // namespace

WebPanel::WebPanel(Control& host, WebEngine& engine) : host_(host), engine_(engine) {
    start_.setSingleShot(true);
    start_.setInterval(0);
    QObject::connect(&start_, &QTimer::timeout, [this] { StartEngine(); });
}

WebPanel::~WebPanel() = default;

bool WebPanel::Navigate(const std::string& address) {
    const QUrl url = WebUrl(address);
    if (!IsWebUrl(url) || !host_.Widget()) return false;
    if (view_) {
        view_->Load(url);
        return true;
    }
    first_page_ = url;
    start_.start();
    return true;
}

void WebPanel::StartEngine() {
    if (QWidget* host = host_.Widget()) view_ = engine_.CreateView(host);
    if (!view_) return OnLoadEnd(WebView::LoadEnd::Failed);
    view_->onLoadEnd = [this](WebView::LoadEnd end) { OnLoadEnd(end); };
    view_->Load(first_page_);
}

void WebPanel::OnLoadEnd(WebView::LoadEnd end) {
    switch (end) {
    case WebView::LoadEnd::Succeeded:
        Raise(DownloadComplete);
        Raise(DocumentComplete);
        return;
    case WebView::LoadEnd::Failed:
        Raise(NavigateError);
        Raise(DownloadComplete);
        return;
    case WebView::LoadEnd::Stopped:
        Raise(DownloadComplete);
        return;
    }
}

#ifdef __SANITIZE_ADDRESS__
// Under AddressSanitizer: the browser engine's own library deletes some of its
// objects through a pointer of another size and keeps caches it never frees
// (as does the font library it calls). Neither is ours to mend; our code is
// checked for the first at compile time (-Wdelete-non-virtual-dtor).
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\n";
}
#endif
