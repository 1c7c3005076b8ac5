/*
 * Reads the site's address and salt from the installation's settings file and builds page
 * addresses from that address.
 */
#include "platform/site_settings.h"

#include "platform/profile.h"

SiteSettings ReadSiteSettings(const std::string& program_folder) {
    const profile::File file(program_folder + "/" + SiteSettings::FILE_NAME);
    SiteSettings site{file.Get("site", "address", ""), file.Get("site", "salt", "")};
    while (site.address.ends_with('/')) site.address.pop_back();
    return site;
}

std::string SitePage(const SiteSettings& site, const std::string& path) {
    return site.address.empty() ? std::string() : site.address + path;
}
