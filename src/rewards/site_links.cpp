/*
 * Builds and opens the site's pages: query values are percent-encoded, and the member link carries
 * the login, the launch key and an MD5 check over both together with the site's salt.
 */
#include "rewards/site_links.h"

#include "app/client.h"
#include "media/md5.h"
#include "platform/process.h"
#include "platform/shell.h"

namespace {

bool KeptInQuery(unsigned char c) {
    // Control characters, space and bytes outside ASCII are encoded, as are the query's own
    // separators.
    if (c <= 0x20 || c >= 0x7F) return false;
    return c != '&' && c != '=' && c != '#' && c != '%' && c != '+';
}

}  // namespace

std::string QueryValue(const std::string& text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string value;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (KeptInQuery(c)) {
            value += ch;
        } else {
            value += '%';
            // Each encoded byte becomes two upper-case hex digits: a space gives %20, '&' gives
            // %26.
            value += HEX[c >> 4];
            value += HEX[c & 15];
        }
    }
    return value;
}

std::string MemberLink(const SiteSettings& site, const std::string& login, const std::string& key) {
    // Without both an address and a salt there is no link.
    if (site.address.empty() || site.salt.empty()) return {};
    // The check hashes the raw login and key, not their encoded forms.
    const std::string check = Md5OfString(login + key + site.salt);
    return SitePage(site, "/chongzhi/member.php?l=" + QueryValue(login) + "&z=" + QueryValue(key) + "&m=" + check);
}

bool IsBlankName(const std::string& name) { return name.find_first_not_of(' ') == std::string::npos; }

void OpenSitePage(Client& client, const std::string& path) {
    const std::string page = SitePage(ReadSiteSettings(client.platform.process.ProgramFolder()), path);
    if (!page.empty()) client.platform.shell.Open(page);
}

bool OwnNameIsBlank(const Client& client) { return IsBlankName(client.table.custom[0].name); }

void OpenMemberLink(Client& client) {
    // A blank own name opens nothing.
    if (OwnNameIsBlank(client)) return;
    const SiteSettings site = ReadSiteSettings(client.platform.process.ProgramFolder());
    const std::string link = MemberLink(site, client.table.custom[0].name, client.connection.g_launch_key);
    if (!link.empty()) client.platform.shell.Open(link);
}
