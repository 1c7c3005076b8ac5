/*
 * Checks that the shell opens only web addresses, hands each link to the launcher whole, and logs
 * every opened address with the value of its z field replaced by "*". FakeShell records what it
 * was asked to open and writes the same log. The real Shell runs with a search path of one
 * temporary folder holding shell-script launchers. Standard error is sent to a file while it runs,
 * so the tests can check that the key never reaches the terminal. ScopedVariable and
 * StandardErrorCapture put the environment and descriptor 2 back when they end.
 */
#include "fake_shell.h"
#include "platform/event_log.h"
#include "platform/profile.h"
#include "platform/site_settings.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The two links differ only in the z value, which the log and the terminal must show as "*".
constexpr char KEY_LINK[] = "https://pay.example.org/vip?l=alice&z=SECRET&m=0123";
constexpr char KEY_LINK_SHOWN[] = "https://pay.example.org/vip?l=alice&z=*&m=0123";

// Members are built in declaration order, so the log's file path exists before the log, and the
// log exists before the shell that writes to it.
class ShellTest : public ::testing::Test {
protected:
    // Empty when the log file was never created, so a case that logged nothing compares equal to
    // "".
    std::string Logged() const {
        QFile file(dir.filePath("events.log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
    }
    QTemporaryDir dir;
    EventLog log{dir.filePath("events.log").toStdString()};
    FakeShell shell{log};
};

}  // namespace

// The shell must receive each link unmasked, quotes and angle brackets in the key included. The
// log masks only the z value, up to the next field, and keeps the fragment.
TEST_F(ShellTest, OpensWebAddressesWholeAndLogsThemWithTheKeyMasked) {
    const std::string link = "https://pay.example.org/vip?u=alice&z=SECRET&v=2#top";
    const std::string quoted_key = "https://pay.example.org/vip?u=alice&z=SE\"C<R>E'T&v=2";
    EXPECT_TRUE(shell.Open(link));
    EXPECT_TRUE(shell.Open(quoted_key));
    EXPECT_TRUE(shell.Open("http://example.org/alipay"));
    EXPECT_EQ(shell.opened, (std::vector<std::string>{link, quoted_key, "http://example.org/alipay"}));
    EXPECT_EQ(Logged(), "open\thttps://pay.example.org/vip?u=alice&z=*&v=2#top\n"
                        "open\thttps://pay.example.org/vip?u=alice&z=*&v=2\n"
                        "open\thttp://example.org/alipay\n");
}

TEST_F(ShellTest, OpensNothingButWebAddresses) {
    // Each is refused: no scheme, a scheme other than http or https, a scheme with no host, or a
    // bare path. A refused address is neither opened nor logged.
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", "http://",
                                "/netpay/netpaylog.php", "mailto:a@example.org"})
        EXPECT_FALSE(shell.Open(address)) << address;
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_EQ(Logged(), "");
}

// The key's value is masked whole, whatever it holds, up to the next field
// or the fragment; in a message, text after the key goes with it.
TEST(MaskedLinks, MasksEveryKeyValueWholeAndNothingElse) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // Only a field named exactly z is masked, even when empty, so xz keeps its value. A z= in the
    // path or in the fragment is left alone. In a message, everything after a masked key is
    // dropped, while a z=1 outside any link stays.
    const Case cases[] = {
        {"http://a/p?z=1", "http://a/p?z=*"},
        {"http://a/p?z=1&z=2&xz=3&z=", "http://a/p?z=*&z=*&xz=3&z=*"},
        {"http://a/p?x=1&z=KEY#z=frag", "http://a/p?x=1&z=*#z=frag"},
        {"http://a/z=1", "http://a/z=1"},
        {"http://a/p?z=K'E\"Y<>&m=1", "http://a/p?z=*&m=1"},
        {"http://a/p?z=<K>Y#top", "http://a/p?z=*#top"},
        {"http://a/p?z=K E\tY\nZ&m=1", "http://a/p?z=*&m=1"},
        {"z=1 cannot open 'http://a/p?z=K1' nor that", "z=1 cannot open 'http://a/p?z=*"},
        {"\"http://b/?y&z=K\"2\" or a&z=K3)\n", "\"http://b/?y&z=*&z=*"},
    };
    for (const Case& k : cases) EXPECT_EQ(MaskedLinks(k.text), k.shown) << k.text;
}

// What the process writes to its standard error (descriptor 2) while the
// capture lives, as a terminal would show it.
class StandardErrorCapture {
public:
    // Flushing first sends text already buffered by stdio to the real terminal. dup keeps the
    // original descriptor 2, dup2 points 2 at the file, and the file's own descriptor is then
    // closed because 2 now holds it.
    explicit StandardErrorCapture(const QString& path) : path_(path.toStdString()) {
        std::fflush(stderr);
        saved_ = dup(2);
        const int file = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, 2);
        close(file);
    }
    ~StandardErrorCapture() { Stop(); }
    // Stops the capture before reading, so the file holds everything written and later output goes
    // to the terminal again.
    std::string Text() {
        Stop();
        QFile file(QString::fromStdString(path_));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
    }

private:
    void Stop() {
        // saved_ is -1 once restored, so the destructor after Text does nothing twice.
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    std::string path_;
    int saved_ = -1;
};

// An environment variable set, or unset, for the life of the object.
class ScopedVariable {
public:
    // Whether the variable was set is recorded apart from its value, because qgetenv gives an
    // empty array both for an unset and for an empty variable. A null value unsets the variable.
    ScopedVariable(const char* name, const QByteArray* value) : name_(name), had_(qEnvironmentVariableIsSet(name)) {
        old_ = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    bool had_;
    QByteArray old_;
};

// The real shell with a search path of one folder, which holds the launchers
// a case installs: each writes the words it was given to a file of the
// folder named after it, and prints them on both its outputs.
class DesktopShell : public ::testing::Test {
protected:
    // The script writes its words to a .tmp file and then moves it into place. WordsGiven, which
    // waits only for the file to exist, therefore never reads it half written. Without the owner
    // execute bit the shell could not start it.
    void InstallLauncher(const QString& name) {
        const QString script = bin.filePath(name);
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("#!/bin/sh\necho \"%1 says $*\"\necho \"%1 warns $*\" >&2\n"
                                  "printf '%s\\n' \"$@\" > '%2.tmp' && /bin/mv '%2.tmp' '%2'\n")
                       .arg(name, script + ".words")
                       .toUtf8());
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    // The words the launcher `name` was started with, one a line; empty when
    // it did not run within 10 s.
    std::string WordsGiven(const QString& name) const {
        QFile file(bin.filePath(name + ".words"));
        // Polls every 20 ms because the launcher's words can appear after Open has returned.
        for (QDeadlineTimer deadline(10000); !file.exists() && !deadline.hasExpired();) QThread::msleep(20);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
    }
    std::string Logged() const {
        QFile file(dir.filePath("events.log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
    }

    QTemporaryDir dir;
    QTemporaryDir bin;
    // Declared after bin, whose path it reads. PATH then holds only bin, so only installed
    // launchers can be found, and BROWSER starts unset.
    const QByteArray search_path = bin.path().toUtf8();
    ScopedVariable path{"PATH", &search_path};
    ScopedVariable browser{"BROWSER", nullptr};
    EventLog log{dir.filePath("events.log").toStdString()};
    Shell shell{log};
};

// With no launcher, both calls fail and each log line gains a third field, "no launcher". Nothing
// the shell prints may carry the key value.
TEST_F(DesktopShell, WithoutALauncherNothingOpensAndTheKeyStaysOffTheTerminal) {
    StandardErrorCapture terminal(dir.filePath("stderr"));
    EXPECT_FALSE(shell.Open(KEY_LINK));
    EXPECT_FALSE(shell.OpenFolder("/tmp/photo"));
    const std::string shown = terminal.Text();
    EXPECT_EQ(shown.find("SECRET"), std::string::npos) << shown;
    EXPECT_EQ(Logged(), std::string("open\t") + KEY_LINK_SHOWN + "\tno launcher\nopen\t/tmp/photo\tno launcher\n");
}

// The launcher echoes its words, key included, on both of its outputs, so the key staying off the
// captured stderr shows that the launcher's output does not reach the process's descriptor 2.
TEST_F(DesktopShell, XdgOpenGetsTheWholeLinkAndItsOutputIsNotTheClients) {
    InstallLauncher("xdg-open");
    StandardErrorCapture terminal(dir.filePath("stderr"));
    EXPECT_TRUE(shell.Open(KEY_LINK));
    EXPECT_EQ(WordsGiven("xdg-open"), std::string(KEY_LINK) + "\n");
    const std::string shown = terminal.Text();
    EXPECT_EQ(shown.find("SECRET"), std::string::npos) << shown;
    EXPECT_EQ(Logged(), std::string("open\t") + KEY_LINK_SHOWN + "\n");
}

TEST_F(DesktopShell, BrowserVariableServesWithoutXdgOpen) {
    InstallLauncher("browser");
    struct Case {
        const char* variable;
        const char* words;
    };
    // BROWSER is a colon-separated list, and the first command found on the search path is used,
    // so "nothere" is skipped. Extra words follow the command. %s takes the address in place, and
    // without it the address comes last.
    const Case cases[] = {
        {"browser", "http://example.org/alipay\n"},
        {"nothere:browser --new-tab", "--new-tab\nhttp://example.org/alipay\n"},
        {"browser --open=%s --quiet", "--open=http://example.org/alipay\n--quiet\n"},
    };
    for (const Case& k : cases) {
        // Removed before each case so that WordsGiven waits for this run's file, not the last one.
        QFile::remove(bin.filePath("browser.words"));
        const QByteArray value(k.variable);
        ScopedVariable browser_now("BROWSER", &value);
        EXPECT_TRUE(shell.Open("http://example.org/alipay")) << k.variable;
        EXPECT_EQ(WordsGiven("browser"), k.words) << k.variable;
    }
    QFile::remove(bin.filePath("browser.words"));
    const QByteArray value("browser");
    ScopedVariable browser_now("BROWSER", &value);
    // A folder goes to the browser as a file URL with the space percent-encoded.
    EXPECT_TRUE(shell.OpenFolder("/tmp/my photos"));
    EXPECT_EQ(WordsGiven("browser"), "file:///tmp/my%20photos\n");
}

// A Qt warning that carries the link must reach the terminal in its masked form, with the raw
// value nowhere in it.
TEST_F(DesktopShell, QtMessagesShowNoLoginKey) {
    StandardErrorCapture terminal(dir.filePath("stderr"));
    qWarning("Unable to detect a web browser to launch '%s'", KEY_LINK);
    const std::string shown = terminal.Text();
    EXPECT_NE(shown.find(KEY_LINK_SHOWN), std::string::npos) << shown;
    EXPECT_EQ(shown.find("SECRET"), std::string::npos) << shown;
}

// A missing site.ini gives empty settings, and SitePage then returns "". The trailing slash of the
// address is dropped, so joining it with "/alipay" gives a single slash.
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
