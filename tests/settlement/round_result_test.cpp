// Command 17: each frame fills the record of the seat it names; the fourth
// of a hand starts the board, or hands the end of the hand to the plug-in.
#include "settlement_table.h"

#include "settlement/round_result.h"

namespace {

// Uses the shared settlement fixture unchanged.
class RoundResult : public SettlementTable {};

TEST_F(RoundResult, FrameFillsTheRecordOfItsSeatsPosition) {
    SeatResult r;
    r.bars = -300;
    r.currency = 257;
    // Bytes 202..240 are distinct and above 127, so each field shows in its own slot without sign
    // extension.
    for (int k = 2; k <= 40; ++k) r.field[k] = static_cast<uint8_t>(200 + k);
    for (int position = 0; position < 4; ++position) {
        Receive(DetailFrame(position, r));
        // A record holds 41 int16 values: 0 holds bars, 1 holds currency, and 2..40 hold the
        // frame's fields.
        const int16_t(&record)[41] = settlement().g_round_result[position];
        EXPECT_EQ(record[0], -300) << position;
        EXPECT_EQ(record[1], 257) << position;
        for (int k = 2; k <= 40; ++k) EXPECT_EQ(record[k], static_cast<uint8_t>(200 + k)) << position << " " << k;
        // The settle count climbs 1, 2, 3 with the first three frames, and the fourth frame
        // returns it to 0.
        EXPECT_EQ(client().dispatch.g_settle_count, position == 3 ? 0 : position + 1);
    }
}

// The sign byte: only 2 makes the hand score negative.
TEST_F(RoundResult, HandScoreAndLevelTextComeFromTheirFields) {
    struct Case {
        int64_t magnitude;
        uint8_t sign;
        double score;
    };
    // The last case fills all eight magnitude bytes with sign 0 and expects the value back whole
    // and positive.
    const Case cases[] = {{80, 1, 80}, {80, 3, 80}, {80, 2, -80}, {0x0102030405060708, 0, 72623859790382856.0}};
    for (const Case& c : cases) {
        SeatResult r;
        r.Score(c.magnitude).Set(21, c.sign);
        int16_t record[41] = {};
        for (int k = 2; k <= 40; ++k) record[k] = r.field[k];
        EXPECT_EQ(HandScore(record), c.score) << c.magnitude << " " << int(c.sign);
    }
    int16_t record[41] = {};
    const std::string eight = G("一二三四五六七八");
    // The level text takes 16 bytes from field 22: eight two-byte characters.
    for (int k = 0; k < 16; ++k) record[22 + k] = static_cast<uint8_t>(eight[k]);
    EXPECT_EQ(LevelText(record), eight);
    // A zero at field 26 cuts the text after bytes 22..25, that is, two characters.
    record[26] = 0;
    EXPECT_EQ(LevelText(record), G("一二"));
    // A zero at the first byte gives an empty text.
    record[22] = 0;
    EXPECT_EQ(LevelText(record), "");
}

TEST_F(RoundResult, ResultTextEndsAtItsFirstZeroByteWithoutBlanks) {
    struct Case {
        std::string bytes;  // from byte 235
        std::string text;
    };
    // A 20-byte text is kept whole. The tail case runs 21 bytes from 235 through 255, so the text
    // may reach byte 255.
    const std::string twenty(20, 'x');
    const std::string tail = std::string(19, 'y') + G("中");  // the pair begins at byte 254
    const Case cases[] = {
        {"  " + G("恭喜") + "  ", G("恭喜")},
        {std::string("ab\0cd", 5), "ab"},
        {twenty, twenty},
        {tail, tail},
        {"", ""},
    };
    for (const Case& c : cases) {
        // The frame starts zeroed, so the byte after each text ends it, and the empty case reads a
        // zero at byte 235.
        Frame frame{};
        for (size_t i = 0; i < c.bytes.size(); ++i) frame[235 + i] = static_cast<uint8_t>(c.bytes[i]);
        EXPECT_EQ(ResultText(frame), c.text) << U(c.text);
    }
}

// The text shows only when the fourth frame asks for it.
TEST_F(RoundResult, FourthFrameDecidesWhetherTheTextShows) {
    Amounts({0, 0, 0, 0});
    // The first three frames ask for their text to show, and the fourth asks for it hidden.
    for (int p = 0; p < 3; ++p) Receive(DetailFrame(p, SeatResult{}, true, "shown"));
    Receive(DetailFrame(3, SeatResult{}, false, "hidden"));
    // The flag and the text come from the fourth frame alone.
    EXPECT_EQ(settlement().g_result_flag, 0);
    EXPECT_EQ(settlement().g_result_text, "hidden");
    for (int p = 0; p < 4; ++p)
        for (const std::string& line : Lines(*score().State[p])) EXPECT_EQ(line.find("shown"), std::string::npos);
}

TEST_F(RoundResult, FourthFrameBuildsTheBoardWithoutThePlugin) {
    Amounts({0, 0, 0, 0});
    for (int p = 0; p < 3; ++p) Receive(DetailFrame(p, SeatResult{}));
    // No board row exists until the fourth frame arrives.
    EXPECT_EQ(hero().Num->ListCount(), 0);
    Receive(DetailFrame(3, SeatResult{}));
    EXPECT_EQ(hero().Num->ListCount(), 1);
    // Not marked for the plug-in: one loaded later must not build it again.
    EXPECT_EQ(client().props.g_prop_result_on, 0);
    // A plug-in loaded later with its buffer on runs a feed step, and the row count stays at 1.
    client().props.Prop_GameDllState = 1;
    client().props.g_prop_buffer_on = true;
    client().props.FeedStep();
    EXPECT_EQ(hero().Num->ListCount(), 1);
}

TEST_F(RoundResult, FourthFrameWithThePluginLeavesTheBoardToIt) {
    Props& props = client().props;
    props.Prop_GameDllState = 1;
    // A leftover name and score for seat 2 are put in place before the hand.
    props.g_prop_result_names[2] = "stale";
    props.g_prop_result_scores[2] = 9;
    Amounts({0, 0, 0, 0});
    for (int p = 0; p < 4; ++p) Receive(DetailFrame(p, SeatResult{}));
    EXPECT_EQ(hero().Num->ListCount(), 0);
    // The plug-in is told to show the end, and the result is marked as its own, with the old seat
    // 2 entries cleared.
    EXPECT_EQ(props.g_prop_show_end, 1);
    EXPECT_EQ(props.g_prop_result_on, -1);
    EXPECT_EQ(props.g_prop_result_names[2], "");
    EXPECT_EQ(props.g_prop_result_scores[2], 0);
}

}  // namespace
