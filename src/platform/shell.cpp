#include "platform/shell.h"

#include "platform/event_log.h"
#include "platform/web_address.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <algorithm>

bool Shell::Open(const std::string& address) {
    if (!IsWebUrl(WebUrl(address))) return false;
    log_.Write({"open", MaskedAddress(address)});
    return Launch(address);
}

bool Shell::OpenFolder(const std::string& folder) {
    log_.Write({"open", folder});
    return LaunchFolder(folder);
}

bool Shell::Launch(const std::string& address) { return QDesktopServices::openUrl(WebUrl(address)); }

bool Shell::LaunchFolder(const std::string& folder) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder)));
}

std::string MaskedAddress(const std::string& address) {
    const size_t query = address.find('?');
    if (query == std::string::npos) return address;
    const size_t end = std::min(address.find('#', query), address.size());
    std::string masked = address.substr(0, query + 1);
    for (size_t field = query + 1; field <= end;) {
        const size_t next = std::min(address.find('&', field), end);
        const std::string part = address.substr(field, next - field);
        masked += part.starts_with("z=") ? "z=*" : part;
        if (next < end) masked += '&';
        field = next + 1;
    }
    return masked + address.substr(end);
}
