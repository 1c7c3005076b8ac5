// The prize ranking: the box's button and its queries, the list frames and
// their merge into the recent and pinned rows, and the rows as drawn.
#include "shop_table.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace {

// One list record as ListFrame lays it out. The defaults give the name "bob", the award "award"
// and category 1.
struct RankRecord {
    uint32_t id = 0;
    std::string name = "bob";
    uint32_t time = 0;
    std::string award = "award";
    uint16_t cigarettes = 0;
    uint32_t coins = 0;
    std::vector<std::pair<uint16_t, uint32_t>> items;
    uint8_t category = 1;
};

// Writes four bytes little-endian and drops any byte past the frame's end. This is how a record
// running past the end is cut.
void Put32(Frame& f, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        if (at + i < f.size()) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
// Copies the text's bytes with no terminator. The frame starts zeroed, so a shorter text is
// followed by zero bytes.
void PutText(Frame& f, size_t at, const std::string& text) {
    for (size_t i = 0; i < text.size() && at + i < f.size(); ++i) f[at + i] = static_cast<uint8_t>(text[i]);
}

// A list frame (kind 4) holding the records one after the other; a record
// running past the frame's end is cut there.
Frame ListFrame(const std::vector<RankRecord>& records, uint8_t flag = 0, uint8_t kind = 4) {
    Frame f{};
    f[3] = CMD_PRIZE_RANK;
    // The header holds the kind at 16, the flag at 17 and the record count at 18; records follow
    // from 19.
    f[16] = kind, f[17] = flag, f[18] = static_cast<uint8_t>(records.size());
    size_t at = 19;
    for (const RankRecord& r : records) {
        // Offsets within a record: name 4, 16 bytes; time 20; award 24, 24 bytes; cigarettes 48, 2
        // bytes; coins 50; item count 54; then 6-byte pairs and a category byte. A record with no
        // items takes 56 bytes.
        Put32(f, at, r.id);
        PutText(f, at + 4, r.name);
        Put32(f, at + 20, r.time);
        PutText(f, at + 24, r.award);
        Put32(f, at + 48, r.cigarettes);
        // Put32 writes four bytes for the 16-bit cigarettes, so coins must follow it. Coins then
        // overwrite the two high bytes, which are zero.
        Put32(f, at + 50, r.coins);
        if (at + 54 < f.size()) f[at + 54] = static_cast<uint8_t>(r.items.size());
        size_t pair = at + 55;
        for (const auto& [id, count] : r.items) {
            Put32(f, pair, id);
            // The 16-bit id's high bytes are overwritten by the count written at pair + 2.
            Put32(f, pair + 2, count);
            pair += 6;
        }
        if (pair < f.size()) f[pair] = r.category;
        at = pair + 1;
    }
    return f;
}

class PrizeRank : public ShopTable {
protected:
    PrizeRank() { rewards().InitSmokeBetPanel(); }

    // Frames pass through the match message decoder, as they do from the server.
    void Receive(const Frame& f) { client().matches.MatchMsgDecode(FrameReader(f)); }
    // The query values of the command-94 frames queued since the last call;
    // each frame carries nothing but its value.
    std::vector<uint32_t> Queries() {
        std::vector<uint32_t> values;
        for (const Frame& f : Drain()) {
            if (f[3] != CMD_PRIZE_RANK) continue;
            Frame rest = f;
            rest[3] = 0;
            // After clearing byte 3 and the value bytes 16 to 19, any byte left non-zero fails the
            // check.
            for (int i = 16; i < 20; ++i) rest[i] = 0;
            EXPECT_EQ(rest, Frame{}) << "bytes beyond the query";
            values.push_back(ReadLittleEndian<uint32_t>(&f[16]));
        }
        return values;
    }
    std::vector<uint32_t> RecentIds() {
        std::vector<uint32_t> ids;
        // Row 0 is not a record, so the ids are read from index 1, newest first.
        for (size_t r = 1; r < rewards().prizeRanking.g_prize_rank_list.size(); ++r) ids.push_back(rewards().prizeRanking.g_prize_rank_list[r].id);
        return ids;
    }
    // Display row r's six texts, in UTF-8; empty for a row not shown.
    std::vector<std::string> Row(int r) {
        std::vector<std::string> texts;
        for (int k = 0; k < 6; ++k) {
            // Each display row has six labels, so row r starts at label (r − 1) × 6.
            const size_t at = static_cast<size_t>((r - 1) * 6 + k);
            if (at < rewards().prizeRanking.lb_prizerank.size() && rewards().prizeRanking.lb_prizerank[at]->Visible())
                texts.push_back(Caption(*rewards().prizeRanking.lb_prizerank[at]));
        }
        return texts;
    }
};

TEST_F(PrizeRank, FirstOpeningQueriesZeroAndTheReplyFillsTheOpenBox) {
    Click(*rewards().prizeRanking.bt_prizesort);
    EXPECT_EQ(Queries(), std::vector<uint32_t>{0});
    EXPECT_TRUE(rewards().prizeRanking.Pic_prizesort->Visible());
    EXPECT_TRUE(Row(1).empty());

    // Time 0 shows as 01-01 08:00, eight hours past the epoch. The columns read time, name, award,
    // coins, items and cigarettes, and no items gives an empty fifth text.
    RankRecord rec{.id = 5, .time = 0, .cigarettes = 3, .coins = 1200};
    Receive(ListFrame({rec}));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"01-01 08:00", "bob", "award", "1200", "", "3"}));
    const Label& time = *rewards().prizeRanking.lb_prizerank[0];
    // The first row sits at top 99, with the time column centred on 60 and the cigarettes column
    // on 675.
    EXPECT_DOUBLE_EQ(time.Top(), 99);
    EXPECT_NEAR(time.Left() + time.Width() / 2, 60, 1);
    EXPECT_NEAR(rewards().prizeRanking.lb_prizerank[5]->Left() + rewards().prizeRanking.lb_prizerank[5]->Width() / 2, 675, 1);
    EXPECT_EQ(time.ForeColor(), 0x00E5FFu);

    Click(*rewards().prizeRanking.bt_prizesort);
    EXPECT_FALSE(rewards().prizeRanking.Pic_prizesort->Visible());
    Click(*rewards().prizeRanking.bt_prizesort);
    EXPECT_TRUE(Queries().empty()) << "a filled list with no change flagged is shown as it is";
    EXPECT_EQ(Row(1).size(), 6u);
}

TEST_F(PrizeRank, AFlaggedChangeOrAnEmptyListQueriesWithTheFirstId) {
    Click(*rewards().prizeRanking.bt_prizesort);
    Click(*rewards().prizeRanking.bt_prizesort);
    Drain();
    // No reply came, so the list is still empty and the third opening asks for 0 again.
    Click(*rewards().prizeRanking.bt_prizesort);
    EXPECT_EQ(Queries(), std::vector<uint32_t>{0}) << "still empty: asks again";
    Click(*rewards().prizeRanking.bt_prizesort);
    // Flag 255 marks a change, and the next opening queries with the newest id.
    Receive(ListFrame({{.id = 0x80000001u}}, 255));
    EXPECT_EQ(RecentIds()[0], 0x80000001u) << "ids are unsigned";
    Click(*rewards().prizeRanking.bt_prizesort);
    EXPECT_EQ(Queries(), std::vector<uint32_t>{0x80000001u});
    Click(*rewards().prizeRanking.bt_prizesort);
    Click(*rewards().prizeRanking.bt_prizesort);
    EXPECT_TRUE(Queries().empty()) << "the flag is spent by one opening";
}

TEST_F(PrizeRank, RisingRecordsKeepTheLastNineAndPinThePushedOutOne) {
    // Ten single-record frames with rising ids. The recent rows keep the nine newest, highest
    // first, and id 1, pushed out, takes pinned row 1.
    for (uint32_t id = 1; id <= 10; ++id) Receive(ListFrame({{.id = id, .name = "p" + std::to_string(id)}}));
    EXPECT_EQ(RecentIds(), (std::vector<uint32_t>{10, 9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_EQ(rewards().prizeRanking.g_prize_rank_top_count, 1);
    EXPECT_EQ(rewards().prizeRanking.g_prize_rank_top[1].id, 1u);
    Receive(ListFrame({{.id = 7, .name = "again"}}));
    EXPECT_EQ(RecentIds(), (std::vector<uint32_t>{10, 9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_EQ(rewards().prizeRanking.g_prize_rank_list[4].name, "p7") << "a known id changes nothing";

    Click(*rewards().prizeRanking.bt_prizesort);
    // With one row pinned, only eight recent rows are drawn, 10 down to 3. The pinned record fills
    // row 9 in white instead of the usual 0x00E5FF.
    EXPECT_EQ(Row(8)[1], "p3");
    EXPECT_EQ(Row(9)[1], "p1") << "the pinned row is drawn last";
    EXPECT_EQ(rewards().prizeRanking.lb_prizerank[8 * 6]->ForeColor(), 0xFFFFFFu);
}

TEST_F(PrizeRank, NeverPinnedRecordsAndCategoriesDecideThePinnedRows) {
    // Ids 11 to 19 fill the recent rows in category 2. Id 30 in category 255 then pushes out 11.
    for (uint32_t id = 1; id <= 9; ++id) Receive(ListFrame({{.id = id + 10, .category = 2}}));
    Receive(ListFrame({{.id = 30, .category = 255}}));
    EXPECT_EQ(rewards().prizeRanking.g_prize_rank_top[1].id, 11u) << "the pushed-out one has its own category";
    Receive(ListFrame({{.id = 5, .category = 255}}));
    EXPECT_EQ(rewards().prizeRanking.g_prize_rank_top_count, 1) << "too old and never pinned";
    // Too old for the recent rows, 6 takes the free pinned row; the recent
    // row now covered (13, of the first pinned row's category) replaces 11.
    Receive(ListFrame({{.id = 6, .category = 2}}));
    EXPECT_EQ(rewards().prizeRanking.g_prize_rank_top_count, 2);
    EXPECT_EQ(rewards().prizeRanking.g_prize_rank_top[1].id, 13u);
    EXPECT_EQ(rewards().prizeRanking.g_prize_rank_top[2].id, 6u);
}

TEST_F(PrizeRank, TextsItemsAndNumbersAsTheServerSendsThem) {
    MatchItem tea{.ItemCode = 1, .ItemName = gbk::FromUtf8("茶"), .ItemUnit = gbk::FromUtf8("杯")};
    MatchItem smoke{.ItemCode = 3, .ItemName = gbk::FromUtf8("烟"), .ItemUnit = gbk::FromUtf8("支")};
    client().shop.g_item_table = {{}, tea, smoke};
    const std::string long_award = gbk::FromUtf8("一二三四五六七八九十甲乙");  // 24 bytes
    const std::string straddling = "a" + gbk::FromUtf8("一二三四五六七八九十甲");  // its last character ends at 23
    // Time 86400 + 15 h 7 min shows as 01-02 23:07, eight hours on. Item codes index the item
    // table, so code 9, with no entry, is left out. The cigarette and coin maxima show unsigned.
    Receive(ListFrame({{.id = 3, .name = gbk::FromUtf8("王五"), .time = 86400 + 3600 * 15 + 60 * 7,
                        .award = long_award, .cigarettes = 0xFFFF, .coins = 0xFFFFFFFFu,
                        .items = {{1, 2}, {3, 5}, {9, 1}}},
                       {.id = 2, .award = straddling},
                       {.id = 1, .award = long_award.substr(0, 22)}}));
    Click(*rewards().prizeRanking.bt_prizesort);
    // An award over 22 bytes keeps as many whole characters as fit in 22 bytes, then "...". The
    // 24-byte award keeps eleven characters, and the straddling one keeps "a" and ten (21 bytes).
    EXPECT_EQ(Row(1), (std::vector<std::string>{"01-02 23:07", "王五", "一二三四五六七八九十甲...", "4294967295",
                                                "茶2杯 烟5支 ", "65535"}));
    EXPECT_EQ(Row(2)[2], "a一二三四五六七八九十...");
    EXPECT_EQ(Row(3)[2], "一二三四五六七八九十甲") << "22 bytes fit whole";
}

TEST_F(PrizeRank, ARecordRunningPastTheFrameIsNotReadNorAnyAfterIt) {
    // Four records of 56 bytes end at byte 242; the fifth would run past 271.
    std::vector<RankRecord> records;
    for (uint32_t id = 1; id <= 5; ++id) records.push_back({.id = id});
    Receive(ListFrame(records));
    // The four records read fill the first recent rows. The remaining five keep id 0.
    EXPECT_EQ(RecentIds(), (std::vector<uint32_t>{4, 3, 2, 1, 0, 0, 0, 0, 0}));

    Frame wide = ListFrame({{.id = 8, .items = {{1, 1}}}});
    wide[18] = 2;
    // The second record starts at 19 + 56 + 6, after a first record with one pair. Its 40 claimed
    // pairs run past the frame, so its id 9 is never read.
    wide[19 + 56 + 6 + 54] = 40;  // the second record claims 40 pairs
    Put32(wide, 19 + 56 + 6, 9);
    Receive(wide);
    EXPECT_EQ(RecentIds()[0], 8u);

    // Kind 3 with flag 255 changes neither the list nor the refresh flag.
    Frame other = ListFrame({{.id = 20}}, 255, 3);
    Receive(other);
    EXPECT_EQ(RecentIds()[0], 8u) << "another kind is not a list";
    EXPECT_FALSE(rewards().prizeRanking.g_prize_rank_refresh);
}

TEST_F(PrizeRank, EscClosesAndThePointerSwapsTheButtonPicture) {
    Click(*rewards().prizeRanking.bt_prizesort);
    Click(*rewards().prizeRanking.Pic_prizesort);
    Type(*rewards().prizeRanking.Pic_prizesort, Qt::Key_Escape);
    EXPECT_FALSE(rewards().prizeRanking.Pic_prizesort->Visible());
    Move(*rewards().prizeRanking.bt_prizesort, {2, 2});
    // Hovering swaps the button to 582 and tags it "1". Moving over the main picture puts back 581
    // and "0".
    EXPECT_EQ(rewards().prizeRanking.bt_prizesort->Picture(), 582);
    EXPECT_EQ(rewards().prizeRanking.bt_prizesort->Tag, "1");
    Move(client().mainForm.Pic1, {500, 300});
    EXPECT_EQ(rewards().prizeRanking.bt_prizesort->Picture(), 581);
    EXPECT_EQ(rewards().prizeRanking.bt_prizesort->Tag, "0");
}

// The text-coloured pixels of a heading cell: the box's headings are light
// on a dark ground.
std::vector<bool> Ink(const QImage& image, const QRect& cell) {
    std::vector<bool> ink;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) ink.push_back(image.pixelColor(x, y).red() > 128);
    return ink;
}

// The share of ink two cells have in common, at the best shift of up to 3
// pixels each way: two drawings of one text meet almost whole, two texts do
// not.
double Overlap(const std::vector<bool>& a, const std::vector<bool>& b, int width) {
    const int height = static_cast<int>(a.size()) / width;
    double best = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            // Counts ink in both cells over ink in either at this shift. A shift where neither has
            // ink is skipped.
            int both = 0, either = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const int sx = x + dx, sy = y + dy;
                    // Pixels shifted outside the cell count as no ink.
                    const bool in_b = sx >= 0 && sx < width && sy >= 0 && sy < height && b[sy * width + sx];
                    both += a[y * width + x] && in_b;
                    either += a[y * width + x] || in_b;
                }
            if (either > 0) best = std::max(best, double(both) / either);
        }
    return best;
}

// The box's picture heads the first column, whose rows show each prize's
// time, with 时间: drawn in the heading font, it matches that text and not
// the 名次 of a ranking.
TEST_F(PrizeRank, TheTimeColumnIsHeadedTime) {
    const QImage art = client().media.pictures.FormPicture("MainForm", "Pic_prizesort");
    ASSERT_FALSE(art.isNull());
    const QRect cell(20, 32, 81, 23);  // about the first column's centre, 60
    const auto drawn = [&](const char* text) {
        // Each text is drawn in the heading's colour and size onto black, like the art's dark
        // ground, and the same cell is compared.
        QImage image(art.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        QFont font("WenQuanYi Micro Hei");
        font.setPixelSize(15);
        painter.setFont(font);
        painter.setPen(QColor(255, 220, 140));
        painter.drawText(cell, Qt::AlignCenter, QString::fromUtf8(text));
        painter.end();
        return Ink(image, cell);
    };
    const std::vector<bool> heading = Ink(art, cell);
    const double time = Overlap(heading, drawn("时间"), cell.width());
    const double place = Overlap(heading, drawn("名次"), cell.width());
    // The drawn 时间 must cover at least 60% of the heading's ink, and at least 0.2 more than 名次
    // does.
    EXPECT_GT(time, 0.6);
    EXPECT_GT(time, place + 0.2) << "时间 " << time << ", 名次 " << place;
}

}  // namespace
