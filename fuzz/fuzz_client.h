#pragma once
// What the fuzz targets on a whole client share: the offscreen application,
// the fake hall, and clients on fake time that are reused from input to
// input, returned to idle between inputs.
#include "platform/event_guard.h"
#include "test_client.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The offscreen application and the fake hall, made once and kept to the
// process's end: the leak check at the exit then sees Qt's font caches still
// held, not freed halfway by the teardown. Call from LLVMFuzzerInitialize.
void StartFuzzApplication(int* argc, char*** argv);

// The hall line of the targets' clients: proxy type 3 keeps the socket
// closed, so nothing reaches the network. `fast` turns on the alternative
// (fast) mode; `watched` adds the watched player's id, for a watching client.
QString FuzzHallLine(bool fast = false, const QString& watched = {});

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
// idle that does) costs a new client, built at the next input.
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
            EndsProcess(HandlePostedEvents))
            Drop();
    }

private:
    void Load();
    void Drop();
    static void ReturnToIdle(TestClient& t);
    QString line_;
    std::unique_ptr<TestClient> client_;
    event_guard::ErrorPath error_path_;
};

// One playing client, for a target that needs no other.
ReusedClient& OnePlayingClient();

// For a target on a file of the program folder: the input becomes the file
// `name` in the playing client's folder, then `load` reads it.
void LoadProgramFile(const std::string& name, const uint8_t* data, size_t size,
                     const std::function<void(TestClient&)>& load);
