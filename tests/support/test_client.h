#pragma once
// A client on fake time in a temp program folder, for tests that drive its
// routines and handlers directly. Ending the process throws ProcessEnded.
#include "app/client.h"
#include "fake_clock.h"
#include "fake_shell.h"
#include "fake_sound_out.h"
#include "platform/event_log.h"
#include "platform/hall_link.h"
#include "platform/notifier.h"
#include "platform/process.h"
#include "platform/runtime_error.h"
#include "platform/web_engine.h"

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

struct TestClient {
    explicit TestClient(const QString& command_line = {});
    ~TestClient();

    QTemporaryDir folder;
    FakeClock clock;
    // The event log, on, in the temp folder.
    EventLog log{(folder.path() + "/events.log").toStdString()};
    // The hall of a FakeHall made before the client.
    HallLink hall{HallLink::DefaultSocketFolder()};
    Notifier notifier{log};
    FakeSoundOut sound;
    // Pages opened, recorded.
    FakeShell shell{log};
    // The build's engine library.
    WebEngine web{MJ_WEB_LIBRARY};
    std::unique_ptr<Process> process;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Client> client;
    // Message boxes shown, as "title|text" in UTF-8.
    std::vector<std::string> boxes;

    std::string Path(const std::string& name) const;
    // Lines of the event log of the given kind, each without its kind.
    std::vector<std::vector<std::string>> Logged(const std::string& kind) const;
    Connection& connection() { return client->connection; }
    TableSession& session() { return client->session; }
};

// A hall command line of fifteen fields; `fields` replaces fields by number.
QString HallLine(uint16_t port, std::initializer_list<std::pair<int, QString>> fields = {});

// Runs the start-up; true when it ended the process.
bool Load(TestClient& t);
// The start-up, after which the main tick runs only when a test calls Tick.
bool LoadTickByHand(TestClient& t);
// Runs `count` main ticks. Every tick ends with TimerBong on again; it is then
// switched off so that waiting for a socket runs no tick.
void Tick(Connection& c, int count = 1);
bool WaitConnected(Connection& c);
// One-pixel pictures under the given resource ids, read by the client's
// loaders instead of its built-in resources.
void ProvidePictures(TestClient& t, std::initializer_list<int> ids);
