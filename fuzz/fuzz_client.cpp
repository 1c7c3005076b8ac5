#include "fuzz_client.h"

#include "fake_hall.h"

#include <QApplication>
#include <cstdlib>
#include <fstream>

void StartFuzzApplication(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own event dispatcher wakes itself once until its events are
    // handled; the GLib one writes to its wake-up descriptor at every posted
    // event, a system call for each of the hundred or so an input posts.
    qputenv("QT_NO_GLIB", "1");
    static QApplication* app = new QApplication(*argc, *argv);
    // Made before any client: it points the runtime folder at its own.
    static FakeHall* hall = new FakeHall;
    (void)app;
    (void)hall;
}

QString FuzzHallLine(bool fast, const QString& watched) {
    return HallLine(1, {{6, "3"}, {11, fast ? "1" : "0"}}) + watched;
}

void ReusedClient::Load() {
    client_ = std::make_unique<TestClient>(line_);
    error_path_ = event_guard::SetErrorPath(nullptr);
    event_guard::SetErrorPath(error_path_);
    // The start-up itself ending is nothing a target can test.
    if (LoadTickByHand(*client_)) std::abort();
}

void ReusedClient::Drop() {
    client_.reset();
    error_path_ = nullptr;
}

void ReusedClient::ReturnToIdle(TestClient& t) {
    Connection& c = t.connection();
    c.ResetToIdle();
    c.link.ResetNetBuffers();
}

void HandlePostedEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ReusedClient& OnePlayingClient() {
    static ReusedClient* client = new ReusedClient(FuzzHallLine());
    return *client;
}

void LoadProgramFile(const std::string& name, const uint8_t* data, size_t size,
                     const std::function<void(TestClient&)>& load) {
    OnePlayingClient().Run([&](TestClient& t) {
        std::ofstream(t.Path(name), std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
        load(t);
    });
}
