// A props plug-in for the props target, built from the plug-in header alone:
// every answer it gives comes from the bytes that the target hands it before
// each input (mjfuzz_props_answers). They hold one stream for each member
// that answers, in the order of kMembers, each a 16-bit little-endian length
// and its bytes; a member takes what each call needs from its own stream, so
// that the answers do not depend on how often the others were called. Once
// its stream is spent, a member answers as a plain working plug-in does
// (ready, nothing queued, scores complete and empty). Members that only
// listen take nothing.
//
// It keeps the interface's rules on what it hands out (every pointer valid
// for its length until the next call); what it hands out is otherwise
// anything the interface lets through: lengths the client must refuse,
// counts and numbers past 16 bits, pictures that are no pictures, positions
// far off the table, and members that throw.
#include "mjtable/props_plugin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A 1 x 1 picture, for the boxes and the prize that should show.
constexpr uint8_t kPicture[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
                                0x00, 0xff, 0xcc, 0x00, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x01, 0x00,
                                0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
                                0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};
// The byte that makes an answering member throw instead.
constexpr uint8_t kThrow = 0xEE;

// The members with a stream of their own, in the order of the streams.
enum Member { kInitdll, kGetBaoInfo, kCheckSendBuff, kGetSendBuff, kGetScoreInfo, kSetUserinfo, kShowVrVideo,
              kClearUser, kAinit, kMembers };

struct Stream {
    std::vector<uint8_t> bytes;
    size_t at = 0;
};
std::array<Stream, kMembers> g_streams;
// The stream of the member running.
Stream* g_stream = &g_streams[0];

bool Spent() { return g_stream->at >= g_stream->bytes.size(); }
uint8_t Byte() { return Spent() ? 0 : g_stream->bytes[g_stream->at++]; }

// A member's call starts on its stream; its next byte throws when it says so.
void Answering(Member member) {
    g_stream = &g_streams[member];
    if (!Spent() && g_stream->bytes[g_stream->at] == kThrow) {
        ++g_stream->at;
        throw std::runtime_error("the plug-in failed");
    }
}

// Truth: the fallback once spent, else the byte's low bit.
int32_t Truth(int32_t fallback) { return Spent() ? fallback : Byte() & 1; }

// A number: mostly small ones, sometimes the four raw bytes that follow.
int32_t Number() {
    const uint8_t b = Byte();
    if (b < 0xF0) return b * 4;
    uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) raw = raw << 8 | Byte();
    switch (b) {
    case 0xF0: return std::numeric_limits<int32_t>::max();
    case 0xF1: return std::numeric_limits<int32_t>::min();
    case 0xF2: return -static_cast<int32_t>(raw & 0xFFFF);
    default: return static_cast<int32_t>(raw);
    }
}

// What the plug-in handed out last: each valid until its next call.
struct Texts {
    std::array<std::string, 12> kept;
    // A text longer than the interface allows, handed out whole.
    std::string oversized = std::string(MJTABLE_PROPS_TEXT_MAX + 1, 'x');
    int next = 0;
};
Texts g_texts;
std::vector<uint8_t> g_picture_bytes[2];
std::vector<uint8_t> g_frame;
std::vector<int32_t> g_geometry, g_style;

// A text: its length byte, then its bytes; length bytes past 0xFC hand out
// what the client must refuse (no bytes behind a length, a negative length,
// an oversized text).
mjtable_props_text Text() {
    const uint8_t length = Byte();
    switch (length) {
    case 0xFD: return {nullptr, 3};
    case 0xFE: return {"abc", -1};
    case 0xFF: return {g_texts.oversized.data(), static_cast<int32_t>(g_texts.oversized.size())};
    default: break;
    }
    std::string& kept = g_texts.kept[g_texts.next++ % g_texts.kept.size()];
    kept.clear();
    for (uint8_t k = 0; k < length && !Spent(); ++k) kept += static_cast<char>(Byte());
    return {kept.data(), static_cast<int32_t>(kept.size())};
}

// A picture: 0 none, 1 the small picture, 2 bytes from the stream (a length
// byte, then the bytes), 3 no bytes behind a length.
mjtable_props_picture Picture(int slot) {
    std::vector<uint8_t>& bytes = g_picture_bytes[slot];
    switch (Byte() % 4) {
    case 1: bytes.assign(std::begin(kPicture), std::end(kPicture)); break;
    case 2: {
        const uint8_t length = Byte();
        bytes.clear();
        for (uint8_t k = 0; k < length && !Spent(); ++k) bytes.push_back(Byte());
        break;
    }
    case 3: return {nullptr, 16};
    default: return {nullptr, 0};
    }
    return {bytes.data(), static_cast<int32_t>(bytes.size())};
}

template <size_t N>
void Numbers(int32_t (&out)[N]) {
    for (int32_t& value : out) value = Number();
}

// An array of the stream's numbers: its count byte (0 to 7), then the numbers.
const int32_t* Array(std::vector<int32_t>& kept, int32_t& count) {
    kept.assign(Byte() % 8, 0);
    for (int32_t& value : kept) value = Number();
    count = static_cast<int32_t>(kept.size());
    return kept.empty() ? nullptr : kept.data();
}

// A score: a whole number, or one of the values no score should be.
double Score() {
    const uint8_t kind = Byte();
    switch (kind) {
    case 0xFD: return std::numeric_limits<double>::quiet_NaN();
    case 0xFE: return std::numeric_limits<double>::infinity();
    case 0xFF: return 1e300;
    default: return Number() - 200.0 * (kind & 1);
    }
}

int32_t Initdll(const mjtable_props_init*) {
    Answering(kInitdll);
    return Truth(1);
}

int32_t GetBaoInfo(mjtable_props_boxes* boxes) {
    Answering(kGetBaoInfo);
    if (Spent()) return 0;
    const int32_t on = Byte() & 1;
    for (auto& position : boxes->box_pos) Numbers(position);
    Numbers(boxes->box_centre);
    for (auto& target : boxes->prize_target) Numbers(target);
    Numbers(boxes->box_label_pos);
    Numbers(boxes->box_timer);
    boxes->box_picture = Picture(0);
    Numbers(boxes->box_size);
    boxes->prize_picture = Picture(1);
    Numbers(boxes->prize_size);
    return on;
}

int32_t CheckSendBuff() {
    Answering(kCheckSendBuff);
    return Spent() ? 0 : Number();
}

void GetSendBuff(mjtable_props_message* message) {
    Answering(kGetSendBuff);
    if (Spent()) return;
    message->type = static_cast<int32_t>(Byte() % 8) - 1;
    message->text = Text();
    const uint8_t frame = Byte();
    g_frame.assign(frame % 2 ? MJTABLE_PROPS_FRAME_SIZE : frame / 2, 0);
    for (uint8_t& byte : g_frame) byte = Byte();
    message->bytes = g_frame.empty() ? nullptr : g_frame.data();
    message->byte_count = static_cast<int32_t>(g_frame.size());
    message->geometry = Array(g_geometry, message->geometry_count);
    message->style = Array(g_style, message->style_count);
}

int32_t GetScoreInfo(mjtable_props_scores* scores) {
    Answering(kGetScoreInfo);
    if (Spent()) return 1;
    // Not complete yet: the client asks again at its next tick.
    if (Byte() % 3 == 0) return 0;
    for (int k = 0; k < MJTABLE_PROPS_POSITIONS; ++k) {
        scores->names[k] = Text();
        scores->scores[k] = Score();
    }
    for (auto& row : scores->texts)
        for (auto& text : row) text = Text();
    return 1;
}

int32_t SetUserinfo(const mjtable_props_user*) {
    Answering(kSetUserinfo);
    return Truth(1);
}

int32_t ShowVrVideo(int32_t, int32_t, int32_t) {
    Answering(kShowVrVideo);
    return Truth(0);
}

int32_t ClearUser(int32_t) {
    Answering(kClearUser);
    return Number();
}

int32_t Ainit(mjtable_props_text) {
    Answering(kAinit);
    return Number();
}

void Listen() {}
void ListenTo(int32_t) {}
void ListenToTwo(int32_t, int32_t) {}
void ListenToFrame(const uint8_t*, int32_t) {}
void ListenToState(int32_t, int32_t, int32_t) {}

const mjtable_props_api kApi = {
    .version = MJTABLE_PROPS_VERSION,
    .Initdll = Initdll,
    .GetBaoInfo = GetBaoInfo,
    .CheckSendBuff = CheckSendBuff,
    .GetSendBuff = GetSendBuff,
    .GetScoreInfo = GetScoreInfo,
    .InitShowEnd = Listen,
    .InitShowNext = ListenTo,
    .ShowGif = ListenToTwo,
    .Rec_MSG = ListenToFrame,
    .SetUserinfo = SetUserinfo,
    .ClearUser = ClearUser,
    .rec_state = ListenToState,
    .Ainit = Ainit,
    .SetKeyDown = ListenTo,
    .setbankstate = ListenTo,
    .FixBuffPos = Listen,
    .ShowVrVideo = ShowVrVideo,
    .UpdataMyProp = ListenTo,
    .InitExit = ListenTo,
};

}  // namespace

extern "C" {

MJTABLE_PROPS_EXPORT const mjtable_props_api* mjtable_props_entry(int32_t version) {
    return version == MJTABLE_PROPS_VERSION ? &kApi : nullptr;
}

// The answers of the next input, copied from the streams at `data`; every
// stream starts again, those the bytes lack empty. Returns the bytes the
// streams took.
MJTABLE_PROPS_EXPORT size_t mjfuzz_props_answers(const uint8_t* data, size_t size) {
    size_t at = 0;
    for (Stream& stream : g_streams) {
        size_t length = 0;
        if (at + 2 <= size) {
            length = std::min<size_t>(data[at] | data[at + 1] << 8, size - at - 2);
            at += 2;
        }
        stream.bytes.assign(data + at, data + at + length);
        stream.at = 0;
        at += length;
    }
    return at;
}

}  // extern "C"
