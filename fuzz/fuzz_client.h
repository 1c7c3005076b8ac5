#pragma once
// What the fuzz targets on a whole client share: the offscreen application,
// the fake hall, and clients on fake time that are reused from input to
// input, returned to idle between inputs.
#include "platform/event_guard.h"
#include "test_client.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QWidget;

// The offscreen application and the fake hall, made once and kept to the
// process's end: the leak check at the exit then sees Qt's font caches still
// held, not freed halfway by the teardown. Call from LLVMFuzzerInitialize.
void StartFuzzApplication(int* argc, char*** argv);

// The hall line of the targets' clients: proxy type 3 keeps the socket
// closed, so nothing reaches the network. `fast` turns on the alternative
// (fast) mode; `watched` adds the watched player's id, for a watching client;
// `key` is the hall's key.
QString FuzzHallLine(bool fast = false, const QString& watched = {}, const QString& key = "KEY123");

// Handles what the clients posted (repaints, layout requests, queued calls,
// deferred deletes) as the event loop would: no loop runs while a target
// drives the ticks by hand, and left to pile up, every new post walks the
// whole queue.
void HandlePostedEvents();

// Runs `step` as the event loop runs a handler: a run-time error takes the
// client's error path, which ends the process. True when the process ended.
template <class Step>
bool EndsProcess(Step&& step) {
    try {
        Guarded(std::forward<Step>(step));
        return false;
    } catch (const ProcessEnded&) {
        return true;
    }
}

// A loaded client kept from input to input. Between inputs it returns to
// idle by its own routine, and its receive ring is emptied as a new
// connection empties it; only an input that ends the process (or a return to
// idle that does), or one that retires the client, costs a new client, built
// at the next input.
//
// A client installs the process's one error path as it is made and removes
// it as it goes; as several clients share this process, each input first
// puts back the path its own client installed.
class ReusedClient {
public:
    explicit ReusedClient(QString line) : line_(std::move(line)) {}
    // Runs `input` on the client, then returns it to idle and handles what
    // it posted.
    template <class Input>
    void Run(Input&& input) {
        if (!client_) Load();
        event_guard::SetErrorPath(error_path_);
        TestClient& t = *client_;
        if (EndsProcess([&] { input(t); }) || EndsProcess([&] { ReturnToIdle(t); }) ||
            EndsProcess(HandlePostedEvents) || std::exchange(retired_, false))
            Drop();
    }
    // The client is not used again after this input, which left it in a
    // state the return to idle does not undo: the next input gets a new one.
    void Retire() { retired_ = true; }

private:
    void Load();
    void Drop();
    static void ReturnToIdle(TestClient& t);
    QString line_;
    std::unique_ptr<TestClient> client_;
    event_guard::ErrorPath error_path_;
    bool retired_ = false;
};

// One playing client, for a target that needs no other.
ReusedClient& OnePlayingClient();
// An input that `run` runs on the one playing client.
using ClientInput = void (*)(TestClient& t, const uint8_t* data, size_t size);
void RunOnPlayingClient(ClientInput run, const uint8_t* data, size_t size);

// For a target on a file of the program folder: the input becomes the file
// `name` in the playing client's folder, then `load` reads it.
void LoadProgramFile(const std::string& name, const uint8_t* data, size_t size,
                     const std::function<void(TestClient&)>& load);

// Command 80 as the server sends it: where the match list lies (its MD5 and
// address) and the network side, north or south.
Frame MatchListLocation(const std::string& md5, const std::string& url, bool north);
// The match list kept in the client's matchlist/ folder as `name`.
void KeepMatchList(TestClient& t, const std::string& name, std::string_view bytes);

// Server bytes arriving in chunks of two sizes taken in turn, through the
// receive ring, the frame reader and the dispatcher, on fake time: after each
// chunk the main tick runs until no whole frame is left (a frame held at the
// head of the ring waits for the next chunk); after each tick `after_tick`
// runs, then what the tick posted is handled, as the event loop would handle
// it before the next tick.
class ServerFeed {
public:
    explicit ServerFeed(TestClient& t, std::function<void()> after_tick = {})
        : t_(t), after_tick_(std::move(after_tick)) {}
    // `time_passes`: after each chunk that brought a whole frame the time runs
    // on, a second a main tick, until the turn or start countdown has run out
    // (a prompt for the local seat is then played by the automatic play).
    void Feed(const uint8_t* data, size_t size, std::array<size_t, 2> sizes, bool time_passes);
    // The main tick after `seconds`, the hook, then what they posted.
    void TickAfter(double seconds);
    // The server's login reply accepting the player: the table is active.
    void AcceptLogin();

private:
    bool TickUntilNoWholeFrame(size_t bytes);
    void LetTimePass();
    TestClient& t_;
    std::function<void()> after_tick_;
};

// What a player can point at: the controls below `root` (itself included)
// that are shown and enabled and that `wanted` takes, by name and then by
// place, so that a choice names the same control from run to run.
std::vector<QWidget*> ControlsToPointAt(QWidget* root, const std::function<bool(const QWidget&)>& wanted);
// Every control below the root, for ControlsToPointAt.
inline bool AnyControl(const QWidget&) { return true; }
// The pointer over control `choice` (modulo their number) of `controls`:
// kind 0 a left click at its middle, 1 a move over it, 2 a press, a move
// across it and a release (a drag), 3 a right click. Then what that posted.
void PointAt(const std::vector<QWidget*>& controls, uint8_t choice, uint8_t kind);
