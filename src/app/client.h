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
#include "settlement/settlement.h"
#include "table/table.h"
#include "video/video.h"

class Client {
public:
    explicit Client(Platform& platform);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    Platform& platform;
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
    Rewards rewards;
    Props props;
    Video video;
    WindowEvents windowEvents;
};
