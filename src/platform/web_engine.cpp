/*
 * Makes browser views from the engine library named at construction: each call loads that library,
 * looks up its one export and hands back the view it makes, owned by the caller. A failure is
 * warned about only once per engine.
 */
#include "platform/web_engine.h"

#include "platform/web_view.h"

#include <QLibrary>
#include <QtGlobal>

WebEngine::WebEngine(std::string library) : library_(std::move(library)) {}

// The library stays loaded for good: the engine cannot be unloaded.
std::unique_ptr<WebView> WebEngine::CreateView(QWidget* host) {
    QLibrary library(QString::fromStdString(library_));
    const auto create = reinterpret_cast<CreateWebViewFunction>(library.resolve(CREATE_WEB_VIEW));
    if (create) return std::unique_ptr<WebView>(create(host));
    if (!failure_told_) qWarning("no web pages: %s", qPrintable(library.errorString()));
    failure_told_ = true;
    return nullptr;
}
