#pragma once
// A small HTTP server on 127.0.0.1 serving the pages a test gives it; any
// other path answers 404. Each answer closes its connection.
#include <QByteArray>
#include <QTcpServer>
#include <map>
#include <set>
#include <string>

class PageServer {
public:
    PageServer();
    // `path` starts with "/"; the body is sent as UTF-8 HTML.
    void Add(const std::string& path, const std::string& html);
    // `path` answers its head and the first bytes of a longer body, then
    // sends nothing more and keeps the connection open.
    void AddStalled(const std::string& path);
    // "http://127.0.0.1:<port><path>".
    std::string Url(const std::string& path) const;
    // Requests for `path` answered so far.
    int Requests(const std::string& path) const;

private:
    void Answer(class QTcpSocket* socket);
    QTcpServer server_;
    std::map<std::string, std::string> pages_;
    std::set<std::string> stalled_;
    std::map<std::string, int> requests_;
};

// An address on 127.0.0.1 where nobody listens.
std::string RefusedUrl();

// The browser view inside `host`, once the engine library has made it.
class QWidget;
QWidget* FindWebView(QWidget* host);
