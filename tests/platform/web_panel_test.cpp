// The web panel against pages served on 127.0.0.1: no browser before the
// first web address, which starts it after the event that asked, the events
// of a load, no context menu and no script dialog.
#include "page_server.h"
#include "platform/controls.h"
#include "platform/web_engine.h"
#include "platform/web_panel.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;

// The window is shown so that the host control inside it, and the browser later placed in it, are
// visible. Each panel callback appends its event's name. The engine library comes from
// MJ_WEB_LIBRARY.
class WebPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 200);
        window.show();
        host.Move(10, 20, 120, 90);
        panel.DocumentComplete = [this] { events.push_back("document"); };
        panel.DownloadComplete = [this] { events.push_back("download"); };
        panel.NavigateError = [this] { events.push_back("error"); };
        pages.Add("/page.html", "<html><body>page</body></html>");
    }
    // Null until a browser has been started in the host, so the tests use it to tell whether one
    // exists.
    QWidget* View() { return FindWebView(host.Widget()); }
    // The events of the next load, once it has ended: its download complete
    // comes with the other event of the same end.
    Events Load(const std::string& address) {
        // Clears first so that only this load's events come back, in the order they were raised. A
        // load has ended once "download" is in.
        events.clear();
        EXPECT_TRUE(panel.Navigate(address)) << address;
        const bool ended = QTest::qWaitFor([this] { return std::ranges::count(events, "download") > 0; }, 30000);
        EXPECT_TRUE(ended) << address;
        return events;
    }

    QWidget window;
    PictureBox host{&window, "Host"};
    WebEngine engine{MJ_WEB_LIBRARY};
    WebPanel panel{host, engine};
    PageServer pages;
    Events events;
};

TEST_F(WebPanelTest, OnlyWebAddressesWithAHostStartTheBrowser) {
    // Refused: an address without an http or https scheme or without a host. A refusal starts no
    // browser.
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "about:blank", "data:text/html,x",
                                "ftp://127.0.0.1/", "http://", "https:///page.html", "127.0.0.1/page.html"}) {
        EXPECT_FALSE(panel.Navigate(address)) << address;
        EXPECT_EQ(View(), nullptr) << address;
    }
    std::string shouted = pages.Url("/page.html");
    // The scheme matches whatever its letter case.
    shouted.replace(0, 4, "HTTP");
    EXPECT_EQ(Load(shouted), (Events{"download", "document"}));
    EXPECT_NE(View(), nullptr);
    EXPECT_EQ(pages.Requests("/page.html"), 1);
}

// The first Navigate returns at once, and the engine starts later from the event loop. The address
// given by Load before that replaces the waiting one, so the first page is never requested.
TEST_F(WebPanelTest, FirstPageStartsTheEngineAfterTheEventThatAskedForIt) {
    pages.Add("/later.html", "<html><body>later</body></html>");
    EXPECT_TRUE(panel.Navigate(pages.Url("/page.html")));
    EXPECT_EQ(Load(pages.Url("/later.html")), (Events{"download", "document"}));
    EXPECT_EQ(pages.Requests("/page.html"), 0) << "only the last address before the start loads";
    EXPECT_EQ(pages.Requests("/later.html"), 1);
}

TEST_F(WebPanelTest, WithoutTheEngineLibraryEveryPageFails) {
    // A library that cannot load still accepts the address. The failure comes from the event loop
    // as an error followed by a download, and no browser is made.
    WebEngine missing("/nonexistent/libmjweb.so");
    WebPanel lost(host, missing);
    events.clear();
    lost.DownloadComplete = [this] { events.push_back("download"); };
    lost.NavigateError = [this] { events.push_back("error"); };
    EXPECT_TRUE(lost.Navigate(pages.Url("/page.html")));
    EXPECT_TRUE(events.empty()) << "the start waits for the event loop";
    EXPECT_TRUE(QTest::qWaitFor([this] { return !events.empty(); }, 5000));
    EXPECT_EQ(events, (Events{"error", "download"}));
    EXPECT_EQ(View(), nullptr);
}

// A page can load while its host is hidden. Shown and moved, the browser fills the host from its
// own origin at the host's size, and the next load reuses it.
TEST_F(WebPanelTest, PageLoadsWhileHiddenAndThenFillsItsControl) {
    host.SetVisible(false);
    EXPECT_EQ(Load(pages.Url("/page.html")), (Events{"download", "document"}));
    QWidget* view = View();
    host.SetVisible(true);
    host.Move(30, 40, 82, 80);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->geometry() == QRect(0, 0, 82, 80); }, 5000));
    EXPECT_EQ(Load(pages.Url("/page.html")), (Events{"download", "document"}));
    EXPECT_EQ(View(), view) << "one browser per panel";
}

TEST_F(WebPanelTest, FailedLoadsRaiseNavigationErrorThenDownloadComplete) {
    // A missing page and a refused connection each end with an error followed by a download.
    EXPECT_EQ(Load(pages.Url("/missing.html")), (Events{"error", "download"}));
    EXPECT_EQ(Load(RefusedUrl()), (Events{"error", "download"}));
    EXPECT_EQ(Load(pages.Url("/page.html")), (Events{"download", "document"})) << "a failure is not final";
}

TEST_F(WebPanelTest, RightClickReachesThePageScriptButShowsNoMenu) {
    pages.Add("/script.html",
              "<html><head><title>ready</title><script>"
              "document.addEventListener('contextmenu', function () { document.title = 'asked'; });"
              "</script></head><body style='margin:0;height:100%'>script</body></html>");
    ASSERT_EQ(Load(pages.Url("/script.html")), (Events{"download", "document"}));
    QWidget* view = View();
    // The focus proxy is the widget that takes input, and it exists only some time after the load.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->focusProxy() != nullptr; }, 5000));
    QTest::mouseClick(view->focusProxy(), Qt::RightButton, {}, QPoint(40, 40));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->property("title") == "asked"; }, 10000)) << view->property("title").toString().toStdString();
    // Gives a menu time to appear before the top-level widgets are checked.
    QTest::qWait(300);
    for (const QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<const QMenu*>(top) && top->isVisible()) << "a context menu showed";
}

// Script dialogs would stop the table while its turn runs out: the page's
// script goes on at once with the answers of a player who closed them, and
// the event loop never waits for a window.
TEST_F(WebPanelTest, ScriptDialogsShowNothingAndAreAnsweredAtOnce) {
    // "false null" is the page's title when confirm answers false and prompt answers null, as for
    // a player who closed both dialogs.
    pages.Add("/dialogs.html", "<html><head><script>window.onload = function () {"
                               "alert('a'); var sure = confirm('c'); var text = prompt('p', 'x');"
                               "document.title = sure + ' ' + text; };</script></head><body>dialogs</body></html>");
    int ticks = 0, dialogs = 0;
    QTimer tick;
    // Runs during the load: a tick count above zero shows the event loop kept going, and a dialog
    // count of zero shows no modal window opened.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        // Closes what the page opened, so that a fault fails here and hangs nothing.
        if (QWidget* dialog = QApplication::activeModalWidget()) ++dialogs, dialog->close();
    });
    tick.start(20);
    EXPECT_EQ(Load(pages.Url("/dialogs.html")), (Events{"download", "document"}));
    QWidget* view = View();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->property("title") == "false null"; }, 10000))
        << view->property("title").toString().toStdString();
    EXPECT_EQ(dialogs, 0);
    EXPECT_GT(ticks, 0);
}

}  // namespace
