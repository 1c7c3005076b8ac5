#include "fuzz_client.h"

#include "connection/channel_commands.h"
#include "connection/commands.h"
#include "fake_hall.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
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

QString FuzzHallLine(bool fast, const QString& watched, const QString& key) {
    return HallLine(1, {{2, key}, {6, "3"}, {11, fast ? "1" : "0"}}) + watched;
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

void RunOnPlayingClient(ClientInput run, const uint8_t* data, size_t size) {
    OnePlayingClient().Run([run, data, size](TestClient& t) { run(t, data, size); });
}

Frame MatchListLocation(const std::string& md5, const std::string& url, bool north) {
    constexpr int kMd5At = 16, kUrlAt = 48;
    constexpr uint8_t kSideNorth = 2, kSideSouth = 1;
    Frame frame{};
    frame[3] = CMD_MATCH_LIST;
    std::copy(md5.begin(), md5.end(), frame.begin() + kMd5At);
    std::copy(url.begin(), url.end(), frame.begin() + kUrlAt);
    // After the address's zero byte: version, side, membership, room base.
    frame[kUrlAt + url.size() + 2] = north ? kSideNorth : kSideSouth;
    return frame;
}

void KeepMatchList(TestClient& t, const std::string& name, std::string_view bytes) {
    const std::filesystem::path path = t.client->matches.list_fetch.MatchListPath(name);
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

void LoadProgramFile(const std::string& name, const uint8_t* data, size_t size,
                     const std::function<void(TestClient&)>& load) {
    OnePlayingClient().Run([&](TestClient& t) {
        std::ofstream(t.Path(name), std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
        load(t);
    });
}

namespace {

// A frame held at the head of the ring stays there: the ticks for one chunk
// are bounded, the held frame waits for the next chunk.
constexpr int kTicksPerFrame = 4;
constexpr double kTickSeconds = 0.05;
// A countdown takes its seconds from one byte.
constexpr int kMostSeconds = 255;

}  // namespace

void ServerFeed::Feed(const uint8_t* data, size_t size, std::array<size_t, 2> sizes, bool time_passes) {
    for (size_t at = 0, k = 0; at < size; ++k) {
        const size_t chunk = std::min(sizes[k % 2], size - at);
        t_.connection().StoreReceivedBytes(data + at, chunk);
        at += chunk;
        if (TickUntilNoWholeFrame(t_.connection().link.RecvWaiting()) && time_passes) LetTimePass();
    }
}

void ServerFeed::TickAfter(double seconds) {
    t_.clock.Advance(seconds);
    Tick(t_.connection());
    if (after_tick_) after_tick_();
    HandlePostedEvents();
}

void ServerFeed::AcceptLogin() {
    Frame reply{};
    reply[3] = CMD_LOGIN;
    reply[15] = 1;
    Feed(reply.data(), reply.size(), {FRAME_SIZE, FRAME_SIZE}, false);
}

// True when a tick ran.
bool ServerFeed::TickUntilNoWholeFrame(size_t bytes) {
    Connection& c = t_.connection();
    const int most = static_cast<int>(bytes / FRAME_SIZE + 2) * kTicksPerFrame;
    int i = 0;
    for (; i < most && c.link.HasFrame(); ++i) TickAfter(kTickSeconds);
    return i > 0;
}

// The seconds left on the countdown, and one more for it to run out; the
// countdowns count only at an active table.
void ServerFeed::LetTimePass() {
    Connection& c = t_.connection();
    const auto counting = [&c] { return c.g_table_active && (c.g_turn_countdown_on || c.g_start_countdown_on); };
    for (int s = std::min<int>(t_.client->session.g_countdown_left, kMostSeconds); s >= 0 && counting(); --s)
        TickAfter(1);
}

std::vector<QWidget*> ControlsToPointAt(QWidget* root, const std::function<bool(const QWidget&)>& wanted) {
    std::vector<QWidget*> found;
    if (!root || root->isHidden()) return found;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* widget : all)
        if (widget->property("mjControl").toBool() && widget->isVisibleTo(root) && widget->isEnabled() &&
            wanted(*widget))
            found.push_back(widget);
    std::sort(found.begin(), found.end(), [](const QWidget* a, const QWidget* b) {
        return std::tuple(a->objectName(), a->x(), a->y()) < std::tuple(b->objectName(), b->x(), b->y());
    });
    return found;
}

namespace {

// A handler may destroy the control it was called for: the events after it
// then go nowhere.
void Send(const QPointer<QWidget>& widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons held) {
    if (!widget) return;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

}  // namespace

void PointAt(const std::vector<QWidget*>& controls, uint8_t choice, uint8_t kind) {
    if (controls.empty()) return;
    const QPointer<QWidget> widget = controls[choice % controls.size()];
    const QPointF middle(widget->width() / 2.0, widget->height() / 2.0);
    const Qt::MouseButton button = kind % 4 == 3 ? Qt::RightButton : Qt::LeftButton;
    switch (kind % 4) {
    case 1:
        Send(widget, QEvent::MouseMove, middle, Qt::NoButton, Qt::NoButton);
        break;
    case 2:
        Send(widget, QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
        Send(widget, QEvent::MouseMove, middle, Qt::NoButton, Qt::LeftButton);
        Send(widget, QEvent::MouseButtonRelease, middle, Qt::LeftButton, Qt::NoButton);
        break;
    default:
        Send(widget, QEvent::MouseButtonPress, middle, button, button);
        Send(widget, QEvent::MouseButtonRelease, middle, button, Qt::NoButton);
        break;
    }
    HandlePostedEvents();
}
