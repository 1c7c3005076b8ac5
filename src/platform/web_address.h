#pragma once
// Addresses come from the server: only http and https addresses with a host
// are fetched or shown, never local files or scripts. One character per byte.
#include <QByteArray>
#include <QUrl>
#include <string>

// A byte past ASCII is percent-encoded as it stands: the server's addresses
// are GBK, and the byte taken as a character of its own would go out as that
// character's UTF-8 ("\xB1" as "%C2%B1").
inline QUrl WebUrl(const std::string& address) {
    QByteArray bytes;
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            bytes += c;
        else
            bytes += '%' + QByteArray::number(byte, 16).toUpper();
    }
    return QUrl(QString::fromLatin1(bytes));
}

inline bool IsWebUrl(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}
