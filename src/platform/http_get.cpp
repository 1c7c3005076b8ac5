#include "platform/http_get.h"

#include "platform/event_guard.h"
#include "platform/web_address.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

// The status line as the server would have sent it, then every header line.
std::string HeaderText(const QNetworkReply& reply, int status) {
    const bool http2 = reply.attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
    const QByteArray reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    QByteArray text = (http2 ? "HTTP/2 " : "HTTP/1.1 ") + QByteArray::number(status);
    if (!reason.isEmpty()) text += ' ' + reason;
    text += "\r\n";
    for (const auto& [name, value] : reply.rawHeaderPairs()) text += name + ": " + value + "\r\n";
    return text.toStdString();
}

}  // namespace

bool IsWebAddress(const std::string& address) { return IsWebUrl(WebUrl(address)); }

struct HttpGet::Impl {
    Impl(HttpGet& owner, Limits limits) : owner(owner), limits(limits) {}
    // The manager owns its replies, and either may be inside one of its own
    // signals when the handler destroys this object: both go later.
    ~Impl() {
        Drop();
        manager->deleteLater();
    }

    void Start(const QUrl& url);
    void OnReadyRead();
    void OnFinished();
    // Stops listening to the running request and lets it go.
    void Drop();
    void Forget();
    // Ends the request with `state`. The handler runs last: it may destroy
    // this object.
    void Finish(int state);

    HttpGet& owner;
    const Limits limits;
    QNetworkAccessManager* manager = new QNetworkAccessManager;
    // Receives the running request's signals; gone with this object.
    QObject listener;
    QNetworkReply* reply = nullptr;
    QTimer* deadline = nullptr;
    QByteArray body;
    qsizetype read = 0;
    std::string header;
    int status = 0;
    bool complete = false;
};

void HttpGet::Impl::Start(const QUrl& url) {
    Forget();
    reply = manager->get(QNetworkRequest(url));
    deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::readyRead, &listener, [this] { OnReadyRead(); });
    QObject::connect(reply, &QNetworkReply::finished, &listener, [this] { OnFinished(); });
    QObject::connect(deadline, &QTimer::timeout, &listener, [this] { Finish(StateError); });
    deadline->start(limits.time_ms);
}

void HttpGet::Impl::OnReadyRead() {
    body += reply->readAll();
    if (body.size() > limits.body_bytes) Finish(StateError);
}

// Any HTTP answer counts as answered, an error status or a body cut short
// included; without a status the request never got one.
void HttpGet::Impl::OnFinished() {
    body += reply->readAll();
    status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0 || body.size() > limits.body_bytes) return Finish(StateError);
    header = HeaderText(*reply, status);
    complete = true;
    Finish(StateResponseCompleted);
}

void HttpGet::Impl::Drop() {
    if (!reply) return;
    QObject::disconnect(reply, nullptr, &listener, nullptr);
    deadline->stop();
    reply->abort();
    reply->deleteLater();
    reply = nullptr;
    deadline = nullptr;
}

void HttpGet::Impl::Forget() {
    body.clear();
    read = 0;
    header.clear();
    status = 0;
    complete = false;
}

void HttpGet::Impl::Finish(int state) {
    Drop();
    if (state == StateError) Forget();
    const auto handler = owner.StateChanged;
    if (handler) Guarded(handler, state);
}

HttpGet::HttpGet() : HttpGet(Limits{}) {}
HttpGet::HttpGet(Limits limits) : impl_(std::make_unique<Impl>(*this, limits)) {}
HttpGet::~HttpGet() = default;

bool HttpGet::Execute(const std::string& address) {
    if (impl_->reply || !IsWebAddress(address)) return false;
    impl_->Start(WebUrl(address));
    return true;
}

void HttpGet::Cancel() {
    impl_->Drop();
    impl_->Forget();
}

bool HttpGet::StillExecuting() const { return impl_->reply != nullptr; }

std::string HttpGet::GetHeader() const { return impl_->header; }

int HttpGet::StatusCode() const { return impl_->status; }

std::vector<uint8_t> HttpGet::GetChunk(int size) {
    if (!impl_->complete || size <= 0) return {};
    const qsizetype count = std::min<qsizetype>(size, impl_->body.size() - impl_->read);
    const auto first = impl_->body.cbegin() + impl_->read;
    impl_->read += count;
    return {first, first + count};
}
