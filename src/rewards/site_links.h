#pragma once
// Links to the operator's web site. The site's address and the salt of its
// signed links come from the installation's site settings; without them no
// link is made.
#include "platform/site_settings.h"

#include <string>

// The text as a query value: "&", "=", "#", "%", "+", space, control
// characters and bytes above ASCII as %XX, so that no value can change the
// query; every other byte as it is.
std::string QueryValue(const std::string& text);

// The membership purchase page for the account `login` with the hall's key:
// signed with the MD5 of login, key and salt as they are, the values
// encoded. Empty without a site address or salt.
std::string MemberLink(const SiteSettings& site, const std::string& login, const std::string& key);

// Blank: empty or spaces only.
bool IsBlankName(const std::string& name);
