#pragma once
// A client of a game server on 127.0.0.1 with the fake hall present, on fake
// time; the main tick runs only when a test calls it.
#include "fake_hall.h"
#include "game_server.h"
#include "test_client.h"

#include <functional>
#include <vector>

// Not a command of the game: written straight to the client's socket after
// what a test watches, so that once it reached the server nothing sent
// earlier is still on its way.
constexpr uint8_t kMarkerCommand = 0xFF;
// Not a message of the game: posted to the hall to find where the client's
// posts end.
constexpr uint32_t kHallMarker = 0xBEEF;

struct ConnectedClient {
    enum class Route {
        Direct,  // to the test server
        None,    // proxy type 3: the socket stays closed
    };
    explicit ConnectedClient(Route route = Route::Direct);

    // Runs the start-up with the main tick off and, on the direct route,
    // waits for the connection. False when the start-up ended the process or
    // no connection came.
    bool Start();
    // Start, then the main tick sends the login frame; the server keeps it in
    // `login` and forgets it from `frames`.
    bool SendLogin();
    // SendLogin, then the server accepts the login. The keep-alive is
    // stopped so that frames leave only when a test queues them.
    bool LogIn();
    // The hall takes the client back to idle and, by its reconnect order, to
    // the same game server, where it logs in again.
    void LogInAgain();
    // The server sends a frame and the ticks run until the receive step took it.
    void Receive(const Frame& frame);
    // Every frame the server received, once all the client sent has arrived:
    // after the end of the stream when the client closed its socket, else
    // after a marker the test writes to the socket.
    std::vector<Frame> Received();
    // The received frames of one command.
    std::vector<Frame> Received(uint8_t command);
    // The messages the client posted to the hall since the last call. Records
    // keep their order on the link, so once a marker posted after them
    // arrived nothing is in flight.
    std::vector<uint32_t> NewPosts();

    FakeHall hall;
    TestGameServer server;
    TestClient t;
    Connection& c;
    TableSession& session;
    Table& table;
    Dispatch& dispatch;
    Frame login{};

private:
    size_t posts_seen_ = 0;
};

// Runs a routine; true when it ended the process.
bool Ends(const std::function<void()>& routine);
