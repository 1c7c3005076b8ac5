#pragma once
// The client: every subsystem and the table window, one instance per process.
#include "app/main_form.h"
#include "app/platform.h"
#include "app/window_events.h"
#include "connection/connection.h"
#include "dispatch/dispatch.h"
#include "matches/matches.h"
#include "media/media.h"
#include "panels/panels.h"
#include "play/play.h"
#include "props/props.h"
#include "rewards/rewards.h"
#include "seats/seats.h"
#include "session/table_session.h"
#include "settlement/settlement.h"
#include "shop/shop.h"
#include "table/table.h"
#include "video/video.h"

#include <cstdint>
#include <string>
#include <string_view>

// Construction order. Members are built in the order they are declared here
// and destroyed in reverse, and the constructors rely on it:
//   - session, plain state, is there before any subsystem reads it;
//   - mainForm comes first of the rest: the table, the panels and the window events put
//     their controls on, or watch, its table surface Pic1;
//   - media before table: the table's constructor loads its design pictures;
//   - table before panels: controls created later lie above earlier ones, and
//     the chat box lies above the table's controls;
//   - windowEvents last: once it exists the window's events reach every
//     subsystem, and being destroyed first it stops them before any goes.
// Every other subsystem's constructor only stores its Client&; the wiring
// between subsystems happens in the body of Client's constructor, once all
// exist. client.cpp checks this order at compile time.
class Client {
public:
    explicit Client(Platform& platform);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // The one place for input the client ignores: a server command nobody
    // handles ("command"), an unknown hall order ("hall"), a payload the
    // reader rejected ("frame"), an answer of the props plug-in ("plugin").
    // It writes the event log's "unknown" line.
    void LogUnknown(std::string_view what, int64_t detail) const;
    void LogUnknown(std::string_view what, const std::string& detail) const;

    Platform& platform;
    // Watch, scale, hand and turn state, read by every subsystem.
    TableSession session;
    MainForm mainForm;
    Media media;
    Table table;
    Panels panels;
    Connection connection;
    Dispatch dispatch;
    Play play;
    Seats seats;
    Settlement settlement;
    Matches matches;
    Shop shop;
    Rewards rewards;
    Props props;
    Video video;
    WindowEvents windowEvents;
};
