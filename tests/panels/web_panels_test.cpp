// The table's web panels against pages served on 127.0.0.1: the standing
// panel beside the corner picture and its final hiding after a failed page,
// the shuffle page under the shuffle picture, and refused addresses.
#include "../table/table_client.h"
#include "page_server.h"

#include <QTest>

namespace {

class WebPanels : public ::testing::Test {
protected:
    void SetUp() override {
        // Every page is served by the local PageServer, which counts requests per path.
        pages.Add("/ad.html", "<html><body>ad</body></html>");
        // Every frame of this page completes a document of its own.
        pages.Add("/frames.html", "<html><body><iframe src='/ad.html'></iframe><iframe src='/ad.html'></iframe>"
                                  "</body></html>");
    }
    Client& client() { return tc.client(); }
    Table& table() { return tc.table(); }
    PictureBox& standing() { return *table().WebBrowser1; }
    PictureBox& shuffle() { return client().panels.web.WebBrowser2(); }
    // The browser widget inside a panel; it stays null until a page has been opened there.
    static QWidget* View(Control& panel) { return FindWebView(panel.Widget()); }
    // Waits for the end of the next load of `page`.
    static bool Loaded(WebPanel& page) {
        bool ended = false;
        page.DownloadComplete = [&ended] { ended = true; };
        const bool loaded = QTest::qWaitFor([&ended] { return ended; }, 30000);
        page.DownloadComplete = nullptr;
        return loaded;
    }
    WebPanel& standingPage() { return client().panels.web.StandingPage(); }
    WebPanel& shufflePage() { return client().panels.web.ShufflePage(); }
    // True when the panel's widget is the last of its parent's children, which Qt keeps in
    // stacking order, so the last child is in front.
    static bool Front(Control& panel) {
        const QObjectList& siblings = panel.Widget()->parentWidget()->children();
        return siblings.indexOf(panel.Widget()) == siblings.size() - 1;
    }
    // Refused addresses are read from the log entries under "unknown".
    std::vector<std::vector<std::string>> PagesRefused() { return tc.t.Logged("unknown"); }

    TableClient tc;
    PageServer pages;
};

TEST_F(WebPanels, StandingPanelShowsAtLoginAndEveryDocumentPutsItBackBesideBird) {
    EXPECT_FALSE(standing().Visible());
    EXPECT_EQ(View(standing()), nullptr) << "no browser before a page";
    client().panels.web.OpenAdPage(pages.Url("/frames.html"));
    EXPECT_TRUE(standing().Visible());
    EXPECT_TRUE(Front(standing()));
    // The panel is moved away and another panel is raised over it, so the checks after loading
    // show that the completed document put it back and raised it.
    standing().Move(5, 6, 82, 80);
    shuffle().ZOrder(0);

    ASSERT_TRUE(Loaded(standingPage()));
    // Both iframes fetched /ad.html, and every completed document repositions the panel;
    // g_web_state 0 marks a successful page.
    EXPECT_EQ(pages.Requests("/ad.html"), 2);
    EXPECT_DOUBLE_EQ(standing().Left(), table().Bird->Left() + 2);
    EXPECT_DOUBLE_EQ(standing().Top(), table().Bird->Top() + 2);
    EXPECT_DOUBLE_EQ(standing().Width(), 82);
    EXPECT_TRUE(standing().Visible());
    EXPECT_TRUE(Front(standing()));
    EXPECT_EQ(client().panels.web.g_web_state, 0);
}

TEST_F(WebPanels, FailedStandingPageHidesThePanelAndNoLaterDocumentShowsIt) {
    client().panels.web.OpenAdPage(pages.Url("/missing.html"));
    ASSERT_TRUE(Loaded(standingPage()));
    EXPECT_FALSE(standing().Visible());
    // A failed page hides the panel and sets g_web_state to −1. That state keeps later documents
    // from moving or raising it: the left stays at 5 and it is not in front.
    EXPECT_EQ(client().panels.web.g_web_state, -1);

    // A later login still shows it while its page loads, but the completed
    // document no longer moves or raises it.
    client().panels.web.OpenAdPage(pages.Url("/ad.html"));
    standing().Move(5, 6, 82, 80);
    shuffle().ZOrder(0);
    ASSERT_TRUE(Loaded(standingPage()));
    EXPECT_DOUBLE_EQ(standing().Left(), 5);
    EXPECT_FALSE(Front(standing()));
}

TEST_F(WebPanels, ShufflePageShowsUnderTheShufflePictureAndTriesAgainAfterAFailure) {
    EXPECT_FALSE(shuffle().Visible()) << "the start-up hides it";
    client().panels.web.PlaceShufflePage(136, 560, 200, 80);
    Connection& c = client().connection;
    c.g_ad_url = pages.Url("/missing.html");
    // The shuffle page takes its address from g_ad_url. It shows in front while loading and hides
    // once the page fails; a later valid address is loaded again.
    c.client.panels.shuffle.ShowSeatShuffle();
    EXPECT_TRUE(shuffle().Visible());
    EXPECT_TRUE(Front(shuffle()));
    ASSERT_TRUE(Loaded(shufflePage()));
    EXPECT_FALSE(shuffle().Visible());

    c.g_ad_url = pages.Url("/ad.html");
    c.client.panels.shuffle.ShowSeatShuffle();
    ASSERT_TRUE(Loaded(shufflePage()));
    EXPECT_TRUE(shuffle().Visible());
    ExpectBox(shuffle(), {136, 560, 200, 80}, "1024x768");
    // The browser fills the panel at its own origin, 200x80 as placed.
    EXPECT_EQ(View(shuffle())->geometry(), QRect(0, 0, 200, 80));
    c.client.panels.shuffle.StopSeatShuffle();
    EXPECT_FALSE(shuffle().Visible());
}

// A file address, a javascript address and an empty string each leave both panels hidden with no
// browser created. Across the three calls the log holds exactly the two entries listed.
TEST_F(WebPanels, AddressesThatAreNotWebPagesLeaveThePanelsHiddenWithoutABrowser) {
    client().panels.web.OpenAdPage("file:///etc/passwd");
    client().panels.web.ShowShufflePage("javascript:alert(1).gamead");
    client().panels.web.ShowShufflePage("");
    EXPECT_FALSE(standing().Visible());
    EXPECT_FALSE(shuffle().Visible());
    EXPECT_EQ(View(standing()), nullptr);
    EXPECT_EQ(View(shuffle()), nullptr);
    EXPECT_EQ(PagesRefused(), (std::vector<std::vector<std::string>>{{"page", "1"}, {"page", "2"}}));
}

}  // namespace
