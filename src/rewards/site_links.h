#pragma once
// Links to the operator's web site. The site's address and the salt of its
// signed links come from the installation's site settings; without them no
// link is made.
#include "platform/site_settings.h"

#include <string>

class Client;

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

// The site in the player's browser, as the buy panel, the exchange window
// and the membership panel open it. A page of the site; nothing without a
// site address.
void OpenSitePage(Client& client, const std::string& path);
// The own account's signed membership purchase page; nothing for a blank
// name or without the site's settings.
void OpenMemberLink(Client& client);
bool OwnNameIsBlank(const Client& client);
