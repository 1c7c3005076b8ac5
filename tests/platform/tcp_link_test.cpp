/*
 * Checks TcpLink against a TcpRecorder server on the loopback address. The cases cover connecting,
 * data both ways, a close by the peer and by the link itself, refused or impossible ports, and
 * destroying the link inside its own event. The fixture ties every callback to a counter, and its
 * data handler drains the link through GetData into received. The tests then wait on those values
 * with qWaitFor, which runs the event loop that delivers the events.
 */
#include "platform/tcp_link.h"
#include "tcp_recorder.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A game server on 127.0.0.1 and a link with its events recorded.
class TcpLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        link->RemoteHost = "127.0.0.1";
        link->RemotePort = server.Port();
        link->onConnect = [this] { ++connects; };
        link->onClose = [this] { ++closes; };
        link->onError = [this] { ++errors; };
        // Records the count the event reports, then takes the data, so nothing is left waiting in
        // the link between events.
        link->onDataArrival = [this](int waiting) {
            arrivals.push_back(waiting);
            const auto bytes = link->GetData();
            received.insert(received.end(), bytes.begin(), bytes.end());
        };
    }

    // Connects and returns the server's end of the connection.
    QTcpSocket* Accept() {
        link->Connect();
        EXPECT_TRUE(server.WaitForClient(5000));
        EXPECT_TRUE(QTest::qWaitFor([this] { return connects == 1; }, 5000));
        return server.Socket();
    }

    // Bytes the server writes after what a test watches: once they arrived,
    // every event raised before them was handled.
    void SendMarker() {
        // Events arrive in order, so once the marker byte is in, any close or error raised before
        // it has already been counted.
        const size_t before = received.size();
        server.Send("m");
        EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() == before + 1; }, 5000));
    }

    TcpRecorder server;
    std::unique_ptr<TcpLink> link = std::make_unique<TcpLink>();
    int connects = 0, closes = 0, errors = 0;
    std::vector<int> arrivals;
    std::vector<uint8_t> received;
};

TEST_F(TcpLinkTest, ConnectsAndCarriesDataBothWaysInPieces) {
    EXPECT_EQ(link->State(), TcpLink::StateClosed);
    QTcpSocket* peer = Accept();
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(link->State(), TcpLink::StateConnected);

    peer->write("abc");
    peer->flush();
    ASSERT_TRUE(QTest::qWaitFor([this] { return received.size() == 3; }, 5000));
    peer->write("defg");
    peer->flush();
    ASSERT_TRUE(QTest::qWaitFor([this] { return received.size() == 7; }, 5000));
    // Fewer bytes than the read before: those alone.
    peer->write("hi");
    peer->flush();
    ASSERT_TRUE(QTest::qWaitFor([this] { return received.size() == 9; }, 5000));
    EXPECT_EQ(received, Bytes("abcdefghi"));
    // Three writes, each awaited before the next, raise at least two data events.
    EXPECT_GE(arrivals.size(), 2u);
    // Each event drained the link, so no bytes wait here.
    EXPECT_TRUE(link->GetData().empty());

    const auto first = Bytes("hello "), second = Bytes("server");
    // Two sends reach the server as one 12-byte stream in order.
    link->SendData(first.data(), first.size());
    link->SendData(second.data(), second.size());
    ASSERT_TRUE(server.WaitForBytes(12, 5000));
    EXPECT_EQ(server.received, "hello server");
    EXPECT_EQ(closes + errors, 0);
}

TEST_F(TcpLinkTest, ConnectsByHostName) {
    link->RemoteHost = "localhost";
    EXPECT_NE(Accept(), nullptr);
    EXPECT_EQ(link->State(), TcpLink::StateConnected);
}

TEST_F(TcpLinkTest, PeerCloseRaisesCloseAndLeavesTheLinkClosed) {
    QTcpSocket* peer = Accept();
    ASSERT_NE(peer, nullptr);
    peer->write("bye");
    peer->disconnectFromHost();
    ASSERT_TRUE(QTest::qWaitFor([this] { return closes == 1; }, 5000));
    EXPECT_EQ(link->State(), TcpLink::StateClosed);
    EXPECT_EQ(received, Bytes("bye"));  // bytes sent before the close still arrive
    EXPECT_EQ(errors, 0);
}

// Close raises no onClose, and Connect on an open link drops the old connection without one
// either. SendMarker lets any late close event arrive before the counts are checked.
TEST_F(TcpLinkTest, OwnCloseRaisesNothingAndReconnectClosesFirst) {
    QTcpSocket* first = Accept();
    ASSERT_NE(first, nullptr);
    link->Close();
    EXPECT_EQ(link->State(), TcpLink::StateClosed);

    link->Connect();
    ASSERT_TRUE(QTest::qWaitFor([this] { return connects == 2; }, 5000));
    link->Connect();  // while connected: the old connection goes first
    ASSERT_TRUE(QTest::qWaitFor([this] { return connects == 3; }, 5000));
    EXPECT_EQ(link->State(), TcpLink::StateConnected);
    SendMarker();
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(errors, 0);
}

TEST_F(TcpLinkTest, RefusedConnectionRaisesErrorUntilClosed) {
    server.Stop();  // nobody listens on that port now
    link->Connect();
    ASSERT_TRUE(QTest::qWaitFor([this] { return errors == 1; }, 5000));
    EXPECT_EQ(link->State(), TcpLink::StateError);
    EXPECT_EQ(connects + closes, 0);
    link->Close();
    EXPECT_EQ(link->State(), TcpLink::StateClosed);
}

TEST_F(TcpLinkTest, PortOutOfRangeFailsLikeAnUnreachableServer) {
    // 65536 plus the port does not fit a 16-bit port. The link must not cut it down to the
    // server's own port, so no client reaches the server, and the error comes later from the event
    // loop.
    link->RemotePort = 65536 + server.Port();
    link->Connect();
    EXPECT_EQ(errors, 0);  // raised from the event loop, not inside Connect
    ASSERT_TRUE(QTest::qWaitFor([this] { return errors == 1; }, 5000));
    EXPECT_EQ(link->State(), TcpLink::StateError);
    EXPECT_EQ(server.Socket(), nullptr);
}

TEST_F(TcpLinkTest, LinkDestroyedInsideItsEventsHearsNothingMore) {
    QTcpSocket* peer = Accept();
    ASSERT_NE(peer, nullptr);
    // The handler destroys the link. The disconnect queued after "x" must then raise no onClose,
    // and the 50 ms wait gives any late event time to run.
    link->onDataArrival = [this](int) { link.reset(); };
    peer->write("x");
    peer->disconnectFromHost();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !link; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(closes, 0);
}

}  // namespace
