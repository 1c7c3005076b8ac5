#pragma once
// The operator's web site, a setting of each installation: "site.ini" in the
// program folder, section "site". Nothing of it is built into the program; an
// empty address means no page of the site opens.
#include <string>

struct SiteSettings {
    static constexpr char FILE_NAME[] = "site.ini";
    // Scheme and host ("https://example.org"), without a trailing "/".
    std::string address;
    // The secret the signed links of the site are made with.
    std::string salt;
};

SiteSettings ReadSiteSettings(const std::string& program_folder);

// A page of the site: its address followed by `path`; empty without an
// address.
std::string SitePage(const SiteSettings& site, const std::string& path);
