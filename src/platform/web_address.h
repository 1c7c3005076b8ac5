#pragma once
// Addresses come from the server: only http and https addresses with a host
// are fetched or shown, never local files or scripts. One character per byte.
#include <QUrl>
#include <string>

inline QUrl WebUrl(const std::string& address) {
    return QUrl(QString::fromLatin1(address.data(), static_cast<qsizetype>(address.size())));
}

inline bool IsWebUrl(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}
