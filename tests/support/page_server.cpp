/*
 * Serves HTML pages over HTTP on a local port. Each accepted socket is answered once its request
 * head is complete, and requests are counted by path. A registered page gets 200, an unknown path
 * a 404 page, and a stalled path a reply promising more body than it sends, left open.
 */
#include "page_server.h"

#include <QTcpSocket>
#include <QWidget>

PageServer::PageServer() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            // The socket is the context of its handlers, so they go with it when deleteLater
            // deletes it after the disconnect.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void PageServer::Add(const std::string& path, const std::string& html) { pages_[path] = html; }

void PageServer::AddStalled(const std::string& path) { stalled_.insert(path); }

std::string PageServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
}

int PageServer::Requests(const std::string& path) const {
    const auto found = requests_.find(path);
    return found == requests_.end() ? 0 : found->second;
}

// Once the request's head is in: "GET <path> HTTP/1.1".
void PageServer::Answer(QTcpSocket* socket) {
    // Waits for the blank line that ends the head; data arriving in pieces calls this again until
    // it is there. Only the first 64 KiB are searched.
    if (!socket->peek(1 << 16).contains("\r\n\r\n")) return;
    // The path is the second word of the first line; a line with fewer words gives an empty path.
    const QList<QByteArray> words = socket->readAll().split('\n').value(0).split(' ');
    const std::string path = words.value(1).toStdString();
    ++requests_[path];
    if (stalled_.count(path)) {
        // Content-Length says 100 but only 11 body bytes follow and the socket stays open, so the
        // client keeps waiting for the rest.
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nfirst bytes");
        return;
    }
    const auto page = pages_.find(path);
    const QByteArray body = page == pages_.end() ? QByteArray("<html><body>missing</body></html>")
                                                 : QByteArray::fromStdString(page->second);
    const QByteArray status = page == pages_.end() ? "404 Not Found" : "200 OK";
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // Closing after the reply ends the connection, as the Connection: close header announced.
    socket->disconnectFromHost();
}

// Takes a free port from the system and releases it, so a connection to the returned address is
// normally refused, unless another process takes the port in between.
std::string RefusedUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

QWidget* FindWebView(QWidget* host) {
    // Only direct children are checked; inherits() compares class names through Qt's meta-object
    // data, so a subclass of the view matches too.
    for (QWidget* child : host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->inherits("QWebEngineView")) return child;
    return nullptr;
}
