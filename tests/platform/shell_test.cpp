#include "fake_shell.h"
#include "platform/event_log.h"
#include "platform/profile.h"
#include "platform/site_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ShellTest : public ::testing::Test {
protected:
    std::string Logged() const {
        QFile file(dir.filePath("events.log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
    }
    QTemporaryDir dir;
    EventLog log{dir.filePath("events.log").toStdString()};
    FakeShell shell{log};
};

}  // namespace

TEST_F(ShellTest, OpensWebAddressesWholeAndLogsThemWithTheKeyMasked) {
    const std::string link = "https://pay.example.org/vip?u=alice&z=SECRET&v=2#top";
    EXPECT_TRUE(shell.Open(link));
    EXPECT_TRUE(shell.Open("http://example.org/alipay"));
    EXPECT_EQ(shell.opened, (std::vector<std::string>{link, "http://example.org/alipay"}));
    EXPECT_EQ(Logged(), "open\thttps://pay.example.org/vip?u=alice&z=*&v=2#top\nopen\thttp://example.org/alipay\n");
}

TEST_F(ShellTest, OpensNothingButWebAddresses) {
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", "http://",
                                "/netpay/netpaylog.php", "mailto:a@example.org"})
        EXPECT_FALSE(shell.Open(address)) << address;
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_EQ(Logged(), "");
}

TEST(MaskedAddress, MasksEveryKeyValueAndNothingElse) {
    EXPECT_EQ(MaskedAddress("http://a/p?z=1"), "http://a/p?z=*");
    EXPECT_EQ(MaskedAddress("http://a/p?z=1&z=2&xz=3&z="), "http://a/p?z=*&z=*&xz=3&z=*");
    EXPECT_EQ(MaskedAddress("http://a/p?x=1&z=KEY#z=frag"), "http://a/p?x=1&z=*#z=frag");
    EXPECT_EQ(MaskedAddress("http://a/z=1"), "http://a/z=1");
}

TEST(SiteSettingsFile, ReadsAddressAndSaltAndMissingFileIsEmpty) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    EXPECT_EQ(SitePage(ReadSiteSettings(folder), "/alipay"), "");
    profile::WriteKeys(folder + "/site.ini", "site", {{"address", "https://example.org/"}, {"salt", "pepper"}});
    const SiteSettings site = ReadSiteSettings(folder);
    EXPECT_EQ(site.address, "https://example.org");
    EXPECT_EQ(site.salt, "pepper");
    EXPECT_EQ(SitePage(site, "/alipay"), "https://example.org/alipay");
}
