/*
 * Tests HttpGet, a downloader that runs one request at a time, against a local PageServer. The
 * fixture rebuilds the download through Make with chosen Limits and records each StateChanged
 * value in states. Execute returns at once, and the outcome arrives later as one state event from
 * the Qt event loop. Only after that event can StatusCode, GetHeader and GetChunk read the answer.
 * A failed, cancelled or refused request leaves nothing to read.
 */
#include "platform/http_get.h"
#include "page_server.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every byte value, over and over.
std::string Bytes(size_t size) {
    // Because 7 is odd and so coprime with 256, each run of 256 consecutive positions holds every
    // byte value once; for example, position 37 gives 259 mod 256 = 3.
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7);
    return bytes;
}

std::string Lower(std::string text) {
    // Each char is cast to unsigned char first, because std::tolower is undefined for negative
    // values other than EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A local web server and a download with its state events recorded.
class HttpGetTest : public ::testing::Test {
protected:
    void Make(HttpGet::Limits limits) {
        get = std::make_unique<HttpGet>(limits);
        // The handler must be attached again on every Make, because each call builds a new
        // HttpGet.
        get->StateChanged = [this](int state) { states.push_back(state); };
    }

    void SetUp() override { Make({}); }

    // Starts the request and returns the state it ends in.
    int Run(const std::string& url) {
        EXPECT_TRUE(get->Execute(url));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !states.empty(); }, 5000));
        // If no event arrived within 5 s, the failed expectation is recorded and 0 is returned.
        return states.empty() ? 0 : states.back();
    }

    // The body in the chunk sizes a reader asks for: 10240 bytes, then 4096.
    std::string ReadBody() {
        std::string body;
        // The loop stops at the first empty chunk; for the 25000-byte body the reads are 10240
        // bytes, then 4096, 4096 and 4096, then 2472, then empty.
        for (auto chunk = get->GetChunk(10240); !chunk.empty(); chunk = get->GetChunk(4096))
            body.append(chunk.begin(), chunk.end());
        return body;
    }

    PageServer server;
    std::unique_ptr<HttpGet> get;
    std::vector<int> states;
};

TEST_F(HttpGetTest, AnswerGivesItsHeadersAndItsBodyInChunks) {
    const std::string body = Bytes(25'000);
    server.Add("/list.xml", body);
    ASSERT_TRUE(get->Execute(server.Url("/list.xml")));
    EXPECT_TRUE(get->StillExecuting());
    // Nothing can be read before the answer has arrived.
    EXPECT_TRUE(get->GetChunk(10240).empty());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !states.empty(); }, 5000));

    EXPECT_EQ(states, std::vector<int>{HttpGet::StateResponseCompleted});
    EXPECT_FALSE(get->StillExecuting());
    EXPECT_EQ(get->StatusCode(), 200);
    const std::string header = get->GetHeader();
    // rfind starting at position 0 tests for a prefix.
    EXPECT_EQ(header.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << header;
    EXPECT_NE(header.find("Content-Length: 25000\r\n"), std::string::npos) << header;
    // A zero-size request takes no bytes, as the full body still reads afterwards.
    EXPECT_EQ(get->GetChunk(0), std::vector<uint8_t>{});
    EXPECT_TRUE(ReadBody() == body);
    EXPECT_TRUE(get->GetChunk(4096).empty());
}

TEST_F(HttpGetTest, ErrorStatusIsAnAnswerReadFromItsStatus) {
    // An error status still completes the response; the caller must check StatusCode.
    EXPECT_EQ(Run(server.Url("/missing.xml")), HttpGet::StateResponseCompleted);
    EXPECT_EQ(get->StatusCode(), 404);
    EXPECT_NE(Lower(get->GetHeader()).find("404 not found"), std::string::npos);
    EXPECT_EQ(ReadBody(), "<html><body>missing</body></html>");
}

// The size limit on both sides, a stalled transfer and no server: each fails
// with nothing to read.
TEST_F(HttpGetTest, TransfersPastTheLimitsFailWithNothingToRead) {
    // With the default size limit, exactly 1 << 20 = 1,048,576 bytes completes and one more byte
    // fails.
    server.Add("/whole.xml", Bytes(1 << 20));
    server.Add("/over.xml", Bytes((1 << 20) + 1));
    server.AddStalled("/stalled.xml");
    const struct {
        std::string url;
        int time_ms;
        int state;
    } cases[] = {
        {server.Url("/whole.xml"), 60'000, HttpGet::StateResponseCompleted},
        {server.Url("/over.xml"), 60'000, HttpGet::StateError},
        {server.Url("/stalled.xml"), 100, HttpGet::StateError},
        {RefusedUrl(), 60'000, HttpGet::StateError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        states.clear();
        // The designated initialiser sets only time_ms, and the other limits keep their defaults;
        // 100 ms fails the stalled case quickly, while 60 s keeps the other cases from timing out.
        Make({.time_ms = c.time_ms});
        EXPECT_EQ(Run(c.url), c.state);
        EXPECT_EQ(states.size(), 1u);
        EXPECT_FALSE(get->StillExecuting());
        if (c.state == HttpGet::StateResponseCompleted) {
            EXPECT_TRUE(ReadBody() == Bytes(1 << 20));
            continue;
        }
        EXPECT_EQ(get->StatusCode(), 0);
        EXPECT_EQ(get->GetHeader(), "");
        EXPECT_TRUE(get->GetChunk(4096).empty());
    }
}

TEST_F(HttpGetTest, OneRequestAtATimeAndCancelEndsItWithoutAnEvent) {
    server.AddStalled("/stalled.xml");
    server.Add("/list.xml", "<list/>");
    ASSERT_TRUE(get->Execute(server.Url("/stalled.xml")));
    // The test waits until the server has actually seen the request, so the second Execute is
    // refused because a request is really in flight.
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.Requests("/stalled.xml") == 1; }, 5000));
    EXPECT_FALSE(get->Execute(server.Url("/list.xml")));

    get->Cancel();
    EXPECT_FALSE(get->StillExecuting());
    // The cancelled request never reports, so states holds only this request's event.
    EXPECT_EQ(Run(server.Url("/list.xml")), HttpGet::StateResponseCompleted);
    EXPECT_EQ(states.size(), 1u);
    EXPECT_EQ(server.Requests("/list.xml"), 1);

    // Cancel after completion also discards the stored header and body.
    get->Cancel();
    EXPECT_EQ(get->GetHeader(), "");
    EXPECT_TRUE(get->GetChunk(4096).empty());
}

TEST_F(HttpGetTest, OnlyWebAddressesAreFetched) {
    // These fail for different reasons: a scheme other than http or https, no host, no scheme at
    // all, an empty text, or a blank inside the host.
    for (const std::string address : {"file:///etc/passwd", "ftp://127.0.0.1/list.xml", "javascript:alert(1)",
                                      "http://", "127.0.0.1/list.xml", "", "http://bad host/"}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(IsWebAddress(address));
        EXPECT_FALSE(get->Execute(address));
        EXPECT_FALSE(get->StillExecuting());
    }
    // Running pending events shows that refused calls queue no delayed state event either.
    QCoreApplication::processEvents();
    EXPECT_TRUE(states.empty());
    // The scheme is matched regardless of letter case.
    EXPECT_TRUE(IsWebAddress("HTTPS://example.com/m2.xml"));
}

TEST_F(HttpGetTest, HandlerMayStartTheNextRequestOrDestroyTheDownload) {
    server.Add("/list.xml", "<list/>");
    get->StateChanged = [this](int state) {
        states.push_back(state);
        // On the first event, the error from the refused address, the handler cancels and starts a
        // new request from inside the callback.
        if (states.size() == 1) {
            get->Cancel();
            EXPECT_TRUE(get->Execute(server.Url("/list.xml")));
        } else {
            // The download is destroyed inside its own handler, which must be tolerated.
            get.reset();
        }
    };
    ASSERT_TRUE(get->Execute(RefusedUrl()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return states.size() == 2; }, 5000));
    EXPECT_EQ(states, (std::vector<int>{HttpGet::StateError, HttpGet::StateResponseCompleted}));
    EXPECT_EQ(get, nullptr);
    // Pending events are run once more, so anything queued around the destruction is processed
    // while the test is still alive.
    QTest::qWait(0);
}

}  // namespace
