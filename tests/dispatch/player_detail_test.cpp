/*
 * Checks ParsePlayerDetail against hand-built command-20 frames. Texts sit at fixed offsets and
 * end at their first zero byte or at their field's end. Eight-byte numbers are read as unsigned
 * little-endian into doubles, four-byte counts as unsigned into 64-bit integers, and sex and vip
 * as single bytes. Each test writes a zeroed frame with Put or PutLittleEndian and reads it back
 * through Parse into a fresh record. The last test passes its own record to show which fields the
 * parser leaves alone.
 */
#include "connection/commands.h"
#include "dispatch/player_detail.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

Frame PlayerFrame() {
    Frame frame{};
    frame[3] = CMD_PLAYER_INFO;
    return frame;
}

// Copies only the given bytes, with no terminator, so a text shorter than its field ends at
// whatever the frame already holds.
void Put(Frame& frame, int at, const std::string& bytes) {
    std::memcpy(frame.data() + at, bytes.data(), bytes.size());
}

// Writes value low byte first over width bytes; bits above 8*width are dropped.
void PutLittleEndian(Frame& frame, int at, int width, uint64_t value) {
    for (int i = 0; i < width; ++i) frame[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

PlayerDetail Parse(const Frame& frame) {
    PlayerDetail record;
    ParsePlayerDetail(record, FrameReader(frame));
    return record;
}

// Every byte 16-271 non-zero, then each text filled to its field's end: no
// zero byte ends any text, so a field read one byte too far shows.
TEST(ParsePlayerDetail, TextsFilledToTheirEndsStopAtTheirFields) {
    Frame frame = PlayerFrame();
    std::memset(frame.data() + 16, 'z', FRAME_SIZE - 16);
    // The username fills all 32 bytes of 16-47 and the level name all 16 of 112-127, so each can
    // end only at its field's edge.
    const std::string username = "\xD5\xC5" + std::string(28, 'u') + "\xC8\xFD";  // 32 bytes
    const std::string location = "\xB1\xB1\xBE\xA9\xCA\xD0\xC7\xF8";             // 8 bytes
    const std::string levelname = std::string(16, '\xB8');
    const std::string title = std::string(24, '\xB0');
    Put(frame, 16, username);
    Put(frame, 48, "w10aaaaaaaaaaaaa");
    Put(frame, 72, location);
    Put(frame, 112, levelname);
    Put(frame, 168, "account_16_bytes");
    Put(frame, 184, title);
    Put(frame, 210, "GROUPxyz");
    Put(frame, 218, "SETabcde");
    const PlayerDetail record = Parse(frame);
    EXPECT_EQ(record.username, username);
    EXPECT_EQ(record.avatar, "w10aaaaaaaaaaaaa");
    EXPECT_EQ(record.location, location);
    EXPECT_EQ(record.levelname, levelname);
    EXPECT_EQ(record.account, "account_16_bytes");
    EXPECT_EQ(record.title, title);
    EXPECT_EQ(record.voice_group, "GROUPxyz");
    EXPECT_EQ(record.voice_set, "SETabcde");
    // sex and vip come from the same 'z' fill, which shows they are single bytes at 64 and 209.
    EXPECT_EQ(record.sex, 'z');
    EXPECT_EQ(record.vip, 'z');
}

TEST(ParsePlayerDetail, TextsEndAtTheirFirstZeroByte) {
    struct Case {
        const char* what;
        int at;
        std::string bytes;
        std::string PlayerDetail::*field;
        std::string expected;
    };
    // An all-zero avatar reads as "m1", while other empty texts stay empty. A zero byte inside a
    // text cuts it there, and a final 0xB1 at byte 47 is kept whole.
    const Case cases[] = {
        {"empty avatar", 48, std::string(16, '\0'), &PlayerDetail::avatar, "m1"},
        {"short avatar", 48, std::string("m3\0w5", 5), &PlayerDetail::avatar, "m3"},
        {"zero at 72", 72, std::string("\0\xB1\xB1\xBE", 4), &PlayerDetail::location, ""},
        {"zero at 74", 72, std::string("\xB1\xB1\0\0\xCA\xD0", 6), &PlayerDetail::location, "\xB1\xB1"},
        {"lead byte at 47", 16, std::string(31, 'a') + "\xB1", &PlayerDetail::username, std::string(31, 'a') + "\xB1"},
        {"name with a gap", 16, std::string("ab\0cd", 5), &PlayerDetail::username, "ab"},
        {"empty account", 168, std::string("\0bob", 4), &PlayerDetail::account, ""},
        {"voice text kept as sent", 210, "../x", &PlayerDetail::voice_group, "../x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame frame = PlayerFrame();
        Put(frame, c.at, c.bytes);
        EXPECT_EQ(Parse(frame).*c.field, c.expected);
    }
}

TEST(ParsePlayerDetail, EightByteNumbersAreUnsignedLittleEndian) {
    struct Case {
        uint64_t value;
        double expected;
    };
    // 2^53+1 has no double, so it reads as 2^53; UINT64_MAX rounds up to 2^64.
    const Case cases[] = {
        {0, 0},
        {0x2710, 10000},  // bytes 10 27 00 ...
        {(uint64_t{1} << 53) - 1, 9007199254740991.0},
        {(uint64_t{1} << 53) + 1, 9007199254740992.0},  // lowest bit lost
        {UINT64_MAX, 18446744073709551616.0},
    };
    const std::pair<int, double PlayerDetail::*> fields[] = {
        {80, &PlayerDetail::score},     {88, &PlayerDetail::member},  {96, &PlayerDetail::ucoin},
        {104, &PlayerDetail::spare1},   {128, &PlayerDetail::spare2}, {136, &PlayerDetail::spare3},
        {144, &PlayerDetail::roominfo}, {226, &PlayerDetail::uid},
    };
    for (const Case& c : cases) {
        for (const auto& [at, field] : fields) {
            SCOPED_TRACE(testing::Message() << "byte " << at << " value " << c.value);
            Frame frame = PlayerFrame();
            PutLittleEndian(frame, at, 8, c.value);
            const PlayerDetail record = Parse(frame);
            EXPECT_EQ(record.*field, c.expected);
            // Nothing else took the bytes.
            double sum = 0;
            // The sum equals the value only if every other field read 0.
            for (const auto& [other_at, other] : fields) sum += record.*other;
            EXPECT_EQ(sum, c.expected);
        }
    }
}

TEST(ParsePlayerDetail, CountsAreUnsigned32BitLittleEndian) {
    struct Case {
        uint32_t value;
        int64_t expected;
    };
    // 0x80000000 reads as 2147483648 and not as a negative number, so the counts are unsigned.
    const Case cases[] = {{0x0101, 257}, {0x7FFFFFFF, 2147483647}, {0x80000000, 2147483648}, {UINT32_MAX, 4294967295}};
    const std::pair<int, int64_t PlayerDetail::*> fields[] = {
        {152, &PlayerDetail::logins}, {156, &PlayerDetail::drops}, {160, &PlayerDetail::wins}, {164, &PlayerDetail::losses}};
    for (const Case& c : cases) {
        for (const auto& [at, field] : fields) {
            SCOPED_TRACE(testing::Message() << "byte " << at << " value " << c.value);
            Frame frame = PlayerFrame();
            PutLittleEndian(frame, at, 4, c.value);
            const PlayerDetail record = Parse(frame);
            EXPECT_EQ(record.*field, c.expected);
            EXPECT_EQ(record.logins + record.drops + record.wins + record.losses, c.expected);
        }
    }
}

TEST(ParsePlayerDetail, SingleBytesAndWhatTheFrameDoesNotCarry) {
    Frame frame = PlayerFrame();
    frame[64] = 1;
    frame[65] = 7;  // outside the record
    frame[208] = 1;
    frame[209] = 255;
    PlayerDetail record;
    // voice_tone and hand_visible are preset to show the parser leaves them as they were.
    // username, which the frame does carry, is overwritten by the empty text.
    record.voice_tone = 3;
    record.hand_visible = -1;
    record.username = "old";
    ParsePlayerDetail(record, FrameReader(frame));
    EXPECT_EQ(record.sex, 1);
    EXPECT_EQ(record.vip, 255);
    EXPECT_EQ(record.voice_tone, 3);
    EXPECT_EQ(record.hand_visible, -1);
    EXPECT_EQ(record.username, "");
}

}  // namespace
