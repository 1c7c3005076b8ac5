/*
 * Tests for the frame layer. ParseHeader and BuildHeader map a MsgInfo to and from the 16-byte
 * header of a FRAME_SIZE frame, and WriteChatPayload fills the chat text and name regions after
 * it. FrameReader reads bytes, integers and text inside a frame and throws RuntimeError outside
 * it. FrameLink keeps a receive ring and a send queue: bytes stored in any split come out as whole
 * frames, in order. A frame can be put back and read again, outgoing frames are stamped with the
 * last kept echo tag, and overflowing either receive buffer restores the hall and ends the
 * process. The last test runs the link over a real socket at a fixed pace.
 */
#include "connection/commands.h"
#include "connection/frame.h"
#include "connected_client.h"
#include "platform/runtime_error.h"

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Starts from an all-zero frame, so only the listed bytes are non-zero.
Frame FrameWith(std::initializer_list<std::pair<int, uint8_t>> bytes) {
    Frame frame{};
    for (const auto& [index, value] : bytes) frame[index] = value;
    return frame;
}

// The indices of the non-zero bytes.
std::vector<int> NonZero(const Frame& frame) {
    std::vector<int> indices;
    for (int i = 0; i < FRAME_SIZE; ++i)
        if (frame[i] != 0) indices.push_back(i);
    return indices;
}

// The four header values are big-endian words at bytes 8 to 15. Only command 17 reads them as
// signed. For other commands just the low byte remains: 0xFFFE gives 254 and 0x012C gives 44,
// while command 17 gives -2 and 300.
TEST(ParseHeader, ValueWordsAreSignedOnlyForScoreDetail) {
    struct Case {
        uint8_t cmd, hi, lo;
        int16_t value;
    };
    for (const Case& c : {Case{17, 0xFF, 0xFE, -2}, Case{5, 0xFF, 0xFE, 254}, Case{17, 0x01, 0x2C, 300},
                          Case{2, 0x01, 0x2C, 44}, Case{17, 0x80, 0x00, -32768}, Case{17, 0x7F, 0xFF, 32767}}) {
        SCOPED_TRACE(testing::Message() << "cmd " << int(c.cmd) << " bytes " << int(c.hi) << " " << int(c.lo));
        // The same word in all four places, so a wrong offset shows too.
        Frame frame = FrameWith({{3, c.cmd}});
        // Word i sits at bytes 8+2i and 9+2i, so the four copies cover bytes 8 to 15.
        for (int i = 0; i < 4; ++i) {
            frame[8 + 2 * i] = c.hi;
            frame[9 + 2 * i] = c.lo;
        }
        const MsgInfo msg = ParseHeader(frame);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(msg.Value[i], c.value) << "Value(" << i << ")";
    }
}

// With command 17 the words are 00 01, FF FF, 01 00 and 00 04, giving 1, -1, 256 and 4.
TEST(ParseHeader, ReadsEachValueFromItsOwnWord) {
    const MsgInfo msg = ParseHeader(FrameWith({{3, 17}, {9, 1}, {10, 0xFF}, {11, 0xFF}, {12, 1}, {15, 4}}));
    EXPECT_EQ(msg.Value, (std::array<int16_t, 4>{1, -1, 256, 4}));
}

// Byte 2 is ignored: 0x01 there does not enter the command, which stays 2. The seat keeps only the
// low nibble of byte 6, so 0x34 gives 4.
TEST(ParseHeader, CommandIsByte3AloneAndSeatTheLowNibble) {
    const MsgInfo msg = ParseHeader(FrameWith({{2, 0x01}, {3, 0x02}, {5, 0x99}, {6, 0x34}, {7, 0x77}}));
    EXPECT_EQ(msg.cmd, 2);
    EXPECT_EQ(msg.b5, 0x99);
    EXPECT_EQ(msg.seat, 4);
    EXPECT_EQ(msg.tag, 0x77);
}

// A fresh MsgInfo with only the command and seat set yields exactly two non-zero bytes: byte 3
// holds the command value 24 and byte 6 holds seat 4.
TEST(BuildHeader, KeepAliveFrameIsZeroButCommandAndSeat) {
    MsgInfo msg;
    msg.cmd = CMD_KEEPALIVE;
    msg.seat = 4;
    const Frame frame = BuildHeader(msg);
    EXPECT_EQ(NonZero(frame), (std::vector<int>{3, 6}));
    EXPECT_EQ(frame[3], 24);
    EXPECT_EQ(frame[6], 4);
}

// BuildHeader writes the command as a word over bytes 2 and 3, so 0x0102 becomes 01 02, although
// ParseHeader reads byte 3 alone. Negative values go out as two's complement: -32768 is 80 00 and
// -2 is FF FE. Nothing is written past byte 15.
TEST(BuildHeader, WritesValuesBigEndianTwosComplement) {
    MsgInfo msg;
    msg.cmd = 0x0102;
    msg.b5 = 5;
    msg.seat = 8;
    msg.tag = 9;
    msg.Value = {0x4015, 300, -32768, -2};
    const Frame frame = BuildHeader(msg);
    const std::vector<uint8_t> header(frame.begin(), frame.begin() + 16);
    EXPECT_EQ(header, (std::vector<uint8_t>{0, 0, 1, 2, 0, 5, 8, 9, 0x40, 0x15, 0x01, 0x2C, 0x80, 0x00, 0xFF, 0xFE}));
    EXPECT_EQ(NonZero(frame).back(), 15);
}

// The extremes -32768 and 32767 survive the trip only because the score-detail command is parsed
// as signed.
TEST(BuildHeader, ScoreDetailRoundTripsThroughParse) {
    MsgInfo msg;
    msg.cmd = CMD_SCORE_DETAIL;
    msg.seat = 15;
    msg.tag = 3;
    msg.Value = {-32768, -1, 0, 32767};
    const MsgInfo back = ParseHeader(BuildHeader(msg));
    EXPECT_EQ(back.cmd, msg.cmd);
    EXPECT_EQ(back.seat, msg.seat);
    EXPECT_EQ(back.tag, msg.tag);
    EXPECT_EQ(back.Value, msg.Value);
}

class ChatPayload : public testing::Test {
protected:
    // Puts the chat kind in Value[0] before BuildHeader, then writes text and name over the built
    // header.
    Frame Build(int16_t kind, const std::string& text, const std::string& name = "alice") {
        MsgInfo msg;
        msg.cmd = CMD_CHAT;
        msg.Value[0] = kind;
        Frame frame = BuildHeader(msg);
        WriteChatPayload(frame, text, name);
        return frame;
    }
    static std::string Bytes(const Frame& frame, int from, int end) {
        return std::string(frame.begin() + from, frame.begin() + end);
    }
    static bool ZeroFrom(const Frame& frame, int from) {
        return std::all_of(frame.begin() + from, frame.end(), [](uint8_t b) { return b == 0; });
    }
    static std::string Repeat(const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    }
};

// 120 single-byte characters are cut to 100, which fill bytes 16 to 115.
TEST_F(ChatPayload, SingleByteTextIsCutAt100Characters) {
    const std::string text = Repeat("0123456789", 12);
    const Frame frame = Build(CHAT_KIND_TEXT, text);
    EXPECT_EQ(Bytes(frame, 16, 116), text.substr(0, 100));
    EXPECT_TRUE(ZeroFrom(frame, 116));
}

// 100 double-byte characters take 200 bytes, ending at byte 215. Whether 100, 101 or 150 are
// given, byte 216 and everything after it stay zero, since a text kind carries no name.
TEST_F(ChatPayload, DoubleByteTextFillsTo215AndLeaves216Zero) {
    const std::string zhong = "\xD6\xD0";
    for (int chars : {100, 101, 150}) {
        SCOPED_TRACE(chars);
        const Frame frame = Build(CHAT_KIND_TEXT, Repeat(zhong, chars));
        EXPECT_EQ(Bytes(frame, 16, 216), Repeat(zhong, 100));
        EXPECT_TRUE(ZeroFrom(frame, 216));
    }
}

// 99 bytes of 'a' plus one whole two-byte character make 101 bytes, ending at byte 116. The second
// double-byte character is dropped.
TEST_F(ChatPayload, MixedTextCountsCharactersNotBytes) {
    // 99 single-byte characters and then two double-byte ones: the 100th
    // character is the first double-byte one, taken whole.
    const std::string text = Repeat("a", 99) + "\xD6\xD0\xCE\xC4";
    const Frame frame = Build(CHAT_KIND_TEXT, text);
    EXPECT_EQ(Bytes(frame, 16, 117), Repeat("a", 99) + "\xD6\xD0");
    EXPECT_TRUE(ZeroFrom(frame, 117));
}

TEST_F(ChatPayload, NameOnlyForPhrasesAndEmoticons) {
    for (int16_t kind : {0, 1, 2, 3, 4, -1, 257}) {
        SCOPED_TRACE(kind);
        const Frame frame = Build(kind, "hi");
        // Kinds 1 to 3 carry the name as a zero at byte 216, "alice" at bytes 217 to 221 and a
        // zero at 222. Every other kind, including -1 and 257, leaves that region zero.
        const bool named = kind >= 1 && kind <= 3;
        EXPECT_EQ(Bytes(frame, 216, 223), named ? std::string("\0alice\0", 7) : std::string(7, '\0'));
        EXPECT_TRUE(ZeroFrom(frame, 223));
    }
}

// A 40-character name is cut to 16 bytes at 217 to 232, so bytes from 233 on are zero.
TEST_F(ChatPayload, LongNameStopsAt232) {
    const Frame frame = Build(CHAT_KIND_EMOTICON, "x", Repeat("n", 40));
    EXPECT_EQ(Bytes(frame, 217, 233), Repeat("n", 16));
    EXPECT_TRUE(ZeroFrom(frame, 233));
}

TEST(FrameReader, ReadsWithinTheFrameAndThrowsOutside) {
    Frame frame{};
    // Byte i holds i mod 256, so each read below can be checked against its offset.
    for (int i = 0; i < FRAME_SIZE; ++i) frame[i] = static_cast<uint8_t>(i);
    const FrameReader reader(frame);

    EXPECT_EQ(reader.Byte(0), 0);
    EXPECT_EQ(reader.Byte(271), 271 & 255);
    EXPECT_EQ(reader.U32BigEndian(268), 0x0C0D0E0Fu);
    EXPECT_EQ(reader.U32LittleEndian(268), 0x0F0E0D0Cu);
    EXPECT_EQ(reader.U64LittleEndian(264), 0x0F0E0D0C0B0A0908ull);
    EXPECT_EQ(reader.Text(270, 272), "\x0E\x0F");

    // Every read that starts before 0 or ends past byte 271 throws: a U32 at 269 needs bytes up to
    // 272, a U64 at 265 needs bytes up to 272, and INT32_MAX must not wrap around into range. A
    // text region whose end comes before its start also throws.
    EXPECT_THROW(reader.Byte(-1), RuntimeError);
    EXPECT_THROW(reader.Byte(272), RuntimeError);
    EXPECT_THROW(reader.U32BigEndian(269), RuntimeError);
    EXPECT_THROW(reader.U32LittleEndian(-1), RuntimeError);
    EXPECT_THROW(reader.U64LittleEndian(265), RuntimeError);
    EXPECT_THROW(reader.U64LittleEndian(INT32_MAX), RuntimeError);
    EXPECT_THROW(reader.Text(200, 273), RuntimeError);
    EXPECT_THROW(reader.Text(-1, 10), RuntimeError);
    EXPECT_THROW(reader.Text(20, 10), RuntimeError);
}

// The text end is exclusive: 217 to 219 gives "bo". A region that starts on a zero byte, or an
// empty region, gives "".
TEST(FrameReader, TextStopsAtFirstZeroOrRegionEnd) {
    const Frame frame = FrameWith({{16, 'a'}, {17, 0xD6}, {18, 0xD0}, {20, 'z'}, {217, 'b'}, {218, 'o'}, {219, 'b'}});
    const FrameReader reader(frame);
    EXPECT_EQ(reader.Text(16, 216), "a\xD6\xD0");
    EXPECT_EQ(reader.Text(217, 219), "bo");
    EXPECT_EQ(reader.Text(19, 216), "");
    EXPECT_EQ(reader.Text(100, 100), "");
}

// --- the frame link ------------------------------------------------------------

Frame Numbered(int n) {
    // Each byte depends on n and its index, wrapping at 256, so two numbered frames differ
    // everywhere and a misplaced byte is caught.
    Frame frame;
    for (int i = 0; i < FRAME_SIZE; ++i) frame[i] = static_cast<uint8_t>(n * 7 + i);
    return frame;
}

// Frames stored in any split, also across the end of the ring, are read in
// order; a frame put back is read again byte for byte.
TEST(FrameLink, ReadsWholeFramesInOrderAndRereadsOnePutBack) {
    std::vector<uint8_t> stream;
    for (int n : {1, 2}) {
        const Frame frame = Numbered(n);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    // Starting at 0 keeps both frames inside the ring. Starting at RING_SIZE - FRAME_SIZE makes
    // the second frame wrap, and starting at RING_SIZE - 100 makes the first frame wrap.
    for (int32_t start : {0, RING_SIZE - FRAME_SIZE, RING_SIZE - 100}) {
        SCOPED_TRACE(start);
        auto link = std::make_unique<FrameLink>();
        link->g_recv_read = link->g_recv_write = start;
        size_t at = 0;
        for (size_t size : {1, 270}) {
            ASSERT_TRUE(link->StoreReceivedBytes(stream.data() + at, size));
            at += size;
        }
        // 1 + 270 = 271 bytes is one short of a frame.
        EXPECT_FALSE(link->HasFrame()) << "271 bytes";
        for (size_t size : {1, 100, 171}) {
            ASSERT_TRUE(link->StoreReceivedBytes(stream.data() + at, size));
            at += size;
        }
        // 271 + 1 + 100 + 171 = 543 bytes, one byte short of two frames.
        EXPECT_EQ(link->RecvWaiting(), 2 * FRAME_SIZE - 1);
        Frame msg{};
        MsgInfo info;
        ASSERT_TRUE(link->HasFrame());
        link->ReadPacket(msg, info);
        EXPECT_EQ(msg, Numbered(1));
        EXPECT_EQ(info.cmd, Numbered(1)[3]);
        // After putting the first frame back, the same frame is read again. The second frame then
        // still lacks its final byte, so HasFrame is false until that byte is stored.
        link->UnreadPacket();
        link->ReadPacket(msg, info);
        EXPECT_EQ(msg, Numbered(1)) << "read again";
        EXPECT_FALSE(link->HasFrame());
        ASSERT_TRUE(link->StoreReceivedBytes(stream.data() + at, 1));
        link->ReadPacket(msg, info);
        EXPECT_EQ(msg, Numbered(2));
        EXPECT_EQ(link->RecvWaiting(), 0);
    }
}

TEST(FrameLink, QueuedFramesCarryTheEchoTagOfTheLastKeptFrame) {
    auto link = std::make_unique<FrameLink>();
    // The echo tag is the pair of bytes at 260 and 261 of the kept frame.
    link->KeepEchoTag(FrameWith({{260, 0x12}, {261, 0x34}}));
    Frame out = Numbered(3);
    link->StampEchoTag(out);
    ASSERT_TRUE(link->QueueUntaggedFrame(out));
    EXPECT_EQ(out[260], 0x12) << "the caller's frame is stamped";
    EXPECT_EQ(out[261], 0x34);
    EXPECT_EQ(link->SendWaiting(), FRAME_SIZE);
    ASSERT_TRUE(link->HasFrameToSend());
    EXPECT_EQ(link->TakeFrameToSend(), out);
    EXPECT_FALSE(link->HasFrameToSend());

    Frame login{};
    // Keeping an all-zero frame replaces the earlier tag, so the next stamp leaves a zero frame
    // unchanged.
    link->KeepEchoTag(FrameWith({}));
    link->StampEchoTag(login);
    EXPECT_EQ(login, Frame{}) << "a tag of zeros is kept too";
}

// Both sides of each limit: the receive ring holds 139,263 bytes and the
// proxy buffer 1,023; the next byte restores the hall and ends the client.
TEST(FrameLink, ReceiveOverflowRestoresTheHallAndEnds) {
    struct Case { bool proxy; size_t accepted; };
    // accepted is one byte below each capacity. Filling to it must not touch the hall, and one
    // more byte must end the process.
    for (const Case& row : {Case{false, RING_SIZE - 1}, Case{true, PROXY_BUFFER_SIZE - 1}}) {
        SCOPED_TRACE(row.proxy ? "proxy buffer" : "receive ring");
        ConnectedClient t(ConnectedClient::Route::None);
        ASSERT_TRUE(t.Start());
        Connection& c = t.c;
        FakeHall& hall = t.hall;
        // Setting g_direct_socket to 0 sends stored bytes to the proxy buffer instead of the
        // receive ring.
        if (row.proxy) c.g_direct_socket = 0;
        const std::vector<uint8_t> bytes(row.accepted, 0);
        c.StoreReceivedBytes(bytes.data(), bytes.size());
        EXPECT_TRUE(hall.Commands().empty());
        EXPECT_THROW(c.StoreReceivedBytes(bytes.data(), 1), ProcessEnded);
        // 0xF120 is the same system command the hall channel sends when restoring the hall window.
        EXPECT_EQ(hall.Commands(), std::vector<uint32_t>{0xF120});
    }
}

// --- the frame link over a real socket -----------------------------------------

// A server sending a frame every 60 ms for 10 s, on the test's own clock: each
// frame is sent and has arrived before the next 10 ms step, and the main tick
// runs every 50 ms. Every frame is taken, in order, by the end of the stream.
TEST(FrameLink, PacedStreamIsReadAsFastAsItArrives) {
    // Frames go out at 0, 60, ... 9960 ms, which makes 167 frames. The loop runs two ticks past
    // the stream so the last frames can be taken.
    constexpr int kPeriodMs = 60, kStreamMs = 10000, kTickMs = 50;
    ConnectedClient t;
    ASSERT_TRUE(t.Start());
    Connection& c = t.c;
    TestGameServer& server = t.server;
    c.g_login_pending = false;

    int sent = 0;
    std::vector<int> taken;
    // Frames already taken plus bytes still waiting; a send counts as arrived once this reaches
    // sent whole frames.
    auto arrived = [&] { return static_cast<int>(taken.size()) * FRAME_SIZE + c.link.RecvWaiting(); };
    for (int ms = 0; ms <= kStreamMs + 2 * kTickMs; ms += 10) {
        if (ms % kPeriodMs == 0 && ms < kStreamMs) {
            // Bytes 16 and 17 carry the frame's sequence number, high byte first.
            server.Send(MakeFrame(CMD_KEEPALIVE, {{16, uint8_t(sent >> 8)}, {17, uint8_t(sent)}}));
            ++sent;
            ASSERT_TRUE(QTest::qWaitFor([&] { return arrived() == sent * FRAME_SIZE; })) << "frame " << sent;
        }
        if (ms % kTickMs == 0) {
            const int32_t read = c.link.g_recv_read;
            Tick(c);
            // A tick that moved g_recv_read has taken a frame, and its number is read back from
            // the received frame.
            if (c.link.g_recv_read != read) taken.push_back(c.Received().Byte(16) << 8 | c.Received().Byte(17));
        }
    }
    std::vector<int> all(sent);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(sent, 167);
    EXPECT_EQ(taken.size(), all.size());
    // Equality with 0..166 shows every frame was taken once, in order, with none skipped or
    // repeated.
    EXPECT_EQ(taken, all);
}

}  // namespace
