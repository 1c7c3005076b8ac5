/*
 * A TestClient is driven against a local TestGameServer, with time advanced only by explicit
 * ticks. Start, SendLogin and LogIn build on one another in that order, and each returns false at
 * the first step that fails. Receive has the server send a frame, then ticks until the client has
 * processed it. Received and NewPosts know that all earlier traffic has arrived because they send
 * a marker behind it and wait for it, relying on in-order delivery.
 */
#include "connected_client.h"

#include "connection/commands.h"
#include "connection/hall_messages.h"

#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

// The direct route aims the hall line at the server's port. The other route gives the entries the
// header describes as proxy type 3, so no socket opens.
ConnectedClient::ConnectedClient(Route route)
    : t(route == Route::Direct ? HallLine(server.Port()) : HallLine(1, {{6, "3"}})),
      c(t.connection()),
      session(t.session()),
      table(t.client->table),
      dispatch(t.client->dispatch) {}

bool ConnectedClient::Start() {
    // LoadTickByHand returning true means the start-up ended the process.
    if (LoadTickByHand(t)) return false;
    // With a proxy type other than none there is nothing to wait for. Otherwise both the client
    // and the server must see the connection.
    return c.g_proxy_type != PROXY_NONE || (WaitConnected(c) && server.WaitForClient());
}

bool ConnectedClient::SendLogin() {
    if (!Start()) return false;
    Tick(c, LOGIN_PERIOD);
    // The first frame the server gets must be the login command, or the login counts as failed.
    if (!server.WaitForFrames(1) || server.frames[0][3] != CMD_LOGIN) return false;
    login = server.frames[0];
    server.frames.clear();
    return true;
}

bool ConnectedClient::LogIn() {
    if (!SendLogin()) return false;
    // The server's reply with byte 15 set to 1 accepts the login. Success is then judged by
    // g_reconnect_allowed becoming -1.
    Receive(MakeFrame(CMD_LOGIN, {{15, 1}}));
    c.TimerKeepAlive.SetEnabled(false);
    return c.g_reconnect_allowed == -1;
}

void ConnectedClient::LogInAgain() {
    c.hall.WindowProc(WM_HALL_FORCE_LEAVE);
    // The current socket is remembered so the wait below can tell when the server has accepted a
    // new one.
    QTcpSocket* const first = server.Socket();
    c.hall.WindowProc(WM_HALL_RECONNECT);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Socket() != first; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.Winsock1.State() == TcpLink::StateConnected; }));
    Tick(c, LOGIN_PERIOD);
    Receive(MakeFrame(CMD_LOGIN, {{15, 1}}));
    c.TimerKeepAlive.SetEnabled(false);
}

void ConnectedClient::Receive(const Frame& frame) {
    server.Send(frame);
    // The frame must be in the link before the receive-period ticks run, or those ticks would find
    // nothing to process.
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.link.HasFrame(); }));
    Tick(c, RECEIVE_PERIOD);
}

std::vector<Frame> ConnectedClient::Received() {
    // The marker goes straight to the socket behind everything queued. Once the server's last
    // frame equals the marker, it is popped so that tests never see it.
    if (c.Winsock1.State() == TcpLink::StateConnected) {
        const Frame marker = MakeFrame(kMarkerCommand);
        c.Winsock1.SendData(marker.data(), marker.size());
        const bool arrived = QTest::qWaitFor([&] { return !server.frames.empty() && server.frames.back() == marker; });
        if (!arrived) ADD_FAILURE() << "the marker never reached the server";
        else server.frames.pop_back();
    } else if (!server.WaitForEnd()) {
        ADD_FAILURE() << "the server never saw the end of the stream";
    }
    return server.frames;
}

std::vector<Frame> ConnectedClient::Received(uint8_t command) {
    std::vector<Frame> found;
    for (const Frame& frame : Received())
        if (frame[3] == command) found.push_back(frame);
    return found;
}

std::vector<uint32_t> ConnectedClient::NewPosts() {
    c.hall.PostToHall(kHallMarker);
    const bool arrived = QTest::qWaitFor([&] {
        const auto posted = hall.Posted();
        return posted.size() > posts_seen_ && posted.back() == kHallMarker;
    });
    if (!arrived) {
        ADD_FAILURE() << "the hall never got the marker";
        return {};
    }
    const auto posted = hall.Posted();
    // Posts seen by earlier calls and the trailing marker are both left out. posts_seen_ counts
    // the marker, so the next call starts after it.
    std::vector<uint32_t> fresh(posted.begin() + static_cast<long>(posts_seen_), posted.end() - 1);
    posts_seen_ = posted.size();
    return fresh;
}

// Only ProcessEnded is caught, so any other exception passes through to the test.
bool Ends(const std::function<void()>& routine) {
    try {
        routine();
    } catch (const ProcessEnded&) {
        return true;
    }
    return false;
}
