// Video frames and the video chat around them: a client with the video
// setting forced on (the start-up clears it; nothing else switches it on)
// and a video device of the tests, whose events the input raises: frames
// from the peers and from the own camera, links made and the relay's login,
// with the peers' names and link states changing under them; between them
// the player's pointer on the video controls (the displays, the tool bars,
// the open-video buttons, the pop-out windows) and the video timers.
//
// Input: operations, each an operation byte and its operands:
//   0  a peer's frame:      slot byte (0 to 4), then a frame (below)
//   1  the camera's frame:  a frame
//   2  a link made:         slot byte, state byte
//   3  the relay's login:   state byte
//   4  a link's state:      slot byte (1 to 3), state byte
//   5  a link's peer:       slot byte (1 to 3), name byte (one of the four
//                           players, or nobody)
//   6  the pointer:         control byte, kind byte (PointAt) on the video
//                           controls of the table and of the pop-out windows
//   7  the timers:          the zoom timer and the displays' timers that are on
//   8  leaving the table:   the peers' links and pictures reset
//   9  a player's record:   seat byte (0 unseated, 1, 2, 4, 8, or 15 the
//                           own), name byte; through the dispatcher, which
//                           starts the own camera and links the others
// A frame is its kind byte, then: 0 none; 1 a 160 x 120 picture filled with
// a pattern (a length byte, then up to 32 bytes repeated); 2 that picture
// with one byte of its header changed (place, value); 3 any bytes (a 16-bit
// little-endian length, then the bytes). Uses one loaded client, returned to
// idle between inputs.
#include "connection/commands.h"
#include "fake_video_device.h"
#include "fuzz_client.h"

#include <QWidget>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

namespace {

constexpr const char* kNames[4] = {"alice", "bob", "carol", "dave"};
constexpr uint8_t kSeats[] = {0, 1, 2, 4, 8, 15};
// Command 20: the seat in byte 6, the nickname from byte 16, the account
// from byte 168.
constexpr int kSeatAt = 6, kNicknameAt = 16, kAccountAt = 168;
constexpr int kPatternMost = 32;

FakeVideoDevice* g_device = nullptr;

class Operands {
public:
    Operands(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Left() const { return at_ < size_; }
    uint8_t Byte() { return Left() ? data_[at_++] : 0; }
    // Up to `count` bytes, fewer where the input ends.
    std::string Bytes(size_t count) {
        count = std::min(count, size_ - at_);
        std::string bytes(reinterpret_cast<const char*>(data_ + at_), count);
        at_ += count;
        return bytes;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// A well-formed frame: a BMP header of 160 x 120 pixels at 24 bits and the
// pixels, the pattern repeated.
VideoFrame Picture(const std::string& pattern) {
    VideoFrame frame(VIDEO_FRAME_BYTES, 0);
    const auto put32 = [&frame](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) frame[at + i] = static_cast<uint8_t>(value >> (8 * i));
    };
    frame[0] = 'B';
    frame[1] = 'M';
    put32(2, VIDEO_FRAME_BYTES);
    put32(10, VIDEO_FRAME_HEADER);
    put32(14, 40);
    put32(18, VIDEO_FRAME_WIDTH);
    put32(22, VIDEO_FRAME_HEIGHT);
    put32(26, 1 | 24 << 16);
    put32(34, VIDEO_FRAME_BYTES - VIDEO_FRAME_HEADER);
    for (size_t k = 0; VIDEO_FRAME_HEADER + k < frame.size(); ++k)
        frame[VIDEO_FRAME_HEADER + k] = pattern.empty() ? 0x80 : static_cast<uint8_t>(pattern[k % pattern.size()]);
    return frame;
}

VideoFrame ReadFrame(Operands& in) {
    switch (in.Byte() % 4) {
    case 1: return Picture(in.Bytes(in.Byte() % (kPatternMost + 1)));
    case 2: {
        VideoFrame frame = Picture({});
        const uint8_t place = in.Byte() % VIDEO_FRAME_HEADER;
        frame[place] = in.Byte();
        return frame;
    }
    case 3: {
        const size_t low = in.Byte();
        const size_t length = low | size_t(in.Byte()) << 8;
        const std::string bytes = in.Bytes(length);
        return VideoFrame(bytes.begin(), bytes.end());
    }
    default: return {};
    }
}

int16_t Slot(Operands& in) { return static_cast<int16_t>(in.Byte() % 5); }
int16_t LinkSlot(Operands& in) { return static_cast<int16_t>(in.Byte() % 3 + 1); }

bool IsVideoControl(const QWidget& control) {
    static const QString kPrefixes[] = {"ImgKuang(", "PicLocal(", "ImCmd(", "vshow(", "zara1", "ImgShow("};
    for (const QString& prefix : kPrefixes)
        if (control.objectName().startsWith(prefix)) return true;
    return false;
}

std::vector<QWidget*> VideoControls(TestClient& t) {
    Video& video = t.client->video;
    std::vector<QWidget*> controls = ControlsToPointAt(t.client->mainForm.Pic1.Widget(), IsVideoControl);
    for (int index = 0; index < 4; ++index)
        if (PopOutWindow* popout = video.PopOut(index)) {
            const auto shown = ControlsToPointAt(popout->Widget(), AnyControl);
            controls.insert(controls.end(), shown.begin(), shown.end());
        }
    return controls;
}

Frame PlayerRecord(uint8_t seat, const char* name) {
    Frame frame{};
    frame[3] = CMD_PLAYER_INFO;
    frame[kSeatAt] = seat;
    std::memcpy(&frame[kNicknameAt], name, std::strlen(name));
    std::memcpy(&frame[kAccountAt], name, std::strlen(name));
    return frame;
}

void FireTimers(Video& video) {
    if (video.Timer_Zoom.Enabled()) video.Timer_Zoom.Fire();
    for (Timer& timer : video.Timer_Vshow)
        if (timer.Enabled()) timer.Fire();
}

// Video on, the four players named and each peer slot linked to one of the
// others; the own record starts the camera.
void SwitchVideoOn(TestClient& t) {
    Video& video = t.client->video;
    video.UseDevice(*g_device);
    video.SetVideoOn(true);
    for (int p = 0; p < 4; ++p) t.client->table.custom[p].name = kNames[p];
    g_device->peer_names = {"carol", "bob", "dave"};
    g_device->link_states = {15, 15, 15};
    g_device->calls.clear();
    for (auto& sent : g_device->sent) sent.clear();
}

void Run(TestClient& t, const uint8_t* data, size_t size) {
    SwitchVideoOn(t);
    Video& video = t.client->video;
    Operands in(data, size);
    while (in.Left()) {
        switch (in.Byte() % 10) {
        case 0: {
            const int16_t slot = Slot(in);
            g_device->RaiseFrameReceived(slot, ReadFrame(in));
            break;
        }
        case 1: g_device->RaiseFrameCaptured(ReadFrame(in)); break;
        case 2: {
            const int16_t slot = Slot(in);
            g_device->RaisePeerConnected(slot, in.Byte());
            break;
        }
        case 3: g_device->RaiseLoginState(in.Byte()); break;
        case 4: {
            const int16_t slot = LinkSlot(in);
            g_device->link_states[slot - 1] = in.Byte();
            break;
        }
        case 5: {
            const int16_t slot = LinkSlot(in);
            const uint8_t name = in.Byte() % 5;
            g_device->peer_names[slot - 1] = name < 4 ? kNames[name] : "";
            break;
        }
        case 6: {
            const uint8_t choice = in.Byte();
            PointAt(VideoControls(t), choice, in.Byte());
            break;
        }
        case 7: FireTimers(video); break;
        case 8: video.LeaveVideoPeers(); break;
        default: {
            const uint8_t seat = kSeats[in.Byte() % std::size(kSeats)];
            const Frame record = PlayerRecord(seat, kNames[in.Byte() % 4]);
            ServerFeed(t).Feed(record.data(), record.size(), {FRAME_SIZE, FRAME_SIZE}, false);
            break;
        }
        }
        HandlePostedEvents();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzApplication(argc, argv);
    // Made once and kept: it outlives every client that uses it.
    g_device = new FakeVideoDevice;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RunOnPlayingClient(Run, data, size);
    return 0;
}
