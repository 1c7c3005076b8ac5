#include "platform/web_panel.h"

#include "platform/controls.h"

#include <QQuickWindow>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <unistd.h>

namespace {

// Once per process, before the engine's first page. The panels are small and
// need no GPU, and headless or virtual displays have none: the engine draws
// in software. As root the engine refuses to start inside its sandbox.
void PrepareEngine() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu").trimmed());
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

// Addresses come from the server: only web pages are opened, never local
// files or scripts.
bool IsWebAddress(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

}  // namespace

WebPanel::WebPanel(Control& host) : host_(host) {}

WebPanel::~WebPanel() {
    // The page reports its end while it is torn down; nobody listens by then.
    QObject::disconnect(loading_);
    delete view_.data();
}

bool WebPanel::Navigate(const std::string& address) {
    const QUrl url(QString::fromLatin1(address.data(), static_cast<qsizetype>(address.size())));
    if (!IsWebAddress(url) || !host_.Widget()) return false;
    if (!view_) CreateView();
    view_->load(url);
    return true;
}

void WebPanel::CreateView() {
    PrepareEngine();
    QWidget* host = host_.Widget();
    view_ = new QWebEngineView(host);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    if (!host->layout()) {
        auto* layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    host->layout()->addWidget(view_);
    loading_ = QObject::connect(view_->page(), &QWebEnginePage::loadingChanged, view_,
                                [this](const QWebEngineLoadingInfo& info) { OnLoading(info); });
}

void WebPanel::OnLoading(const QWebEngineLoadingInfo& info) {
    const auto raise = [](const std::function<void()>& event) {
        if (event) event();
    };
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        raise(DownloadComplete);
        raise(DocumentComplete);
        return;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        raise(NavigateError);
        raise(DownloadComplete);
        return;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        raise(DownloadComplete);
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
