// The browser engine library: the only code that speaks to the browser
// engine. The client loads it at its first page.
#include "platform/web_view.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QPointer>
#include <QQuickWindow>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <unistd.h>

// Qt's own, exported but in no public header: the engine reads the format of
// this context when it starts.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

// Once per process, before the engine's first page. The panels are small and
// need no GPU, and headless or virtual displays have none: the engine draws
// in software. As root the engine refuses to start inside its sandbox.
// Linked into the program, the engine would have the application make a
// shared OpenGL context at start-up (a software renderer under X11, for every
// client); loaded at the first page it finds none, and is given one that is
// never made current, as it draws without OpenGL.
void PrepareEngine() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    if (!QOpenGLContext::globalShareContext()) qt_gl_set_global_share_context(new QOpenGLContext(QCoreApplication::instance()));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu").trimmed());
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

// A page's script dialogs and its file choice would stop the whole table
// while its turn runs out: they are answered here and show nothing. An alert
// is dropped, a question is declined and a prompt is cancelled; a file field
// gets no file, as the client gives a page none of the player's files.
class QuietPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
};

class EngineView : public WebView {
public:
    explicit EngineView(QWidget* host) : view_(new QWebEngineView(host)) {
        view_->setPage(new QuietPage(view_));
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        if (!host->layout()) {
            auto* layout = new QVBoxLayout(host);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        host->layout()->addWidget(view_);
        loading_ = QObject::connect(view_->page(), &QWebEnginePage::loadingChanged, view_,
                                    [this](const QWebEngineLoadingInfo& info) { OnLoading(info); });
    }
    ~EngineView() override {
        // The page reports its end while it is torn down; nobody listens by then.
        QObject::disconnect(loading_);
        delete view_.data();
    }
    void Load(const QUrl& url) override { view_->load(url); }

private:
    void OnLoading(const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus || !onLoadEnd) return;
        onLoadEnd(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus ? LoadEnd::Succeeded
                  : info.status() == QWebEngineLoadingInfo::LoadFailedStatus  ? LoadEnd::Failed
                                                                              : LoadEnd::Stopped);
    }

    QPointer<QWebEngineView> view_;
    QMetaObject::Connection loading_;
};

}  // namespace

extern "C" Q_DECL_EXPORT WebView* mjweb_create_view(QWidget* host) {
    PrepareEngine();
    return new EngineView(host);
}
