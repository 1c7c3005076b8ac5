// The match list file read into the match tables: every field, the fee and
// prize notations, and files the reader cannot take.
#include "list_file_texts.h"
#include "match_book_rows.h"
#include "matches/match_list_file.h"
#include "matches/match_notation.h"
#include "platform/gbk.h"
#include "test_client.h"

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using Row = std::array<std::string, 3>;

// A valid list with every field the reader takes (UTF-8 here, written as GBK).
const std::string kList = R"(<?xml version="1.0" encoding="gb2312"?>
<matchlist>
  <item n="3">
    <g1 id="3" na="香烟" des="好烟" un="根" sid="5" price="10" pricenorth="12"/>
    <g2 id=" 9" na="翡翠" des="绿色" un="块" sid="6" price="2.5" pricenorth="3.5"/>
    <g3 id="42abc" na="奖杯" des="金杯" un="座" sid="7" price="100" pricenorth="110"/>
  </item>
  <room_chip n="2">
    <roomchipnum1 id="1" num="50"/>
    <roomchipnum2 id="other" num="20.5x"/>
  </room_chip>
  <matchinfo n="2">
    <m1 id="101" na="快速赛" rm="1" mtype="1" ex="g:500;3:2" ut="64" utl="8" des="每天开赛" rl="规则&amp;说明" pz="1;g:1000;1:2|2;3:5"/>
    <m2 id="102" na="周赛" rm="2" mtype=" 2 " ex="" ut="128.6" utl="16" des="" rl="" pz="1-3;42:1"/>
  </matchinfo>
</matchlist>
)";

// Only the first occurrence of `from` is replaced. If `from` is missing, the current test fails
// without stopping and the text comes back unchanged, so an edit that did not apply shows up as a
// failure rather than quietly testing the unedited list.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Converts each of the three GBK cells of a prize row to UTF-8, so expectations can be written as
// UTF-8 literals.
std::vector<std::string> Utf8(const Row& row) {
    return {gbk::ToUtf8(row[0]), gbk::ToUtf8(row[1]), gbk::ToUtf8(row[2])};
}
// Converts every row of the table in order, so the result has as many rows as the table, empty
// ones included.
std::vector<std::vector<std::string>> Utf8(const PrizeTable& table) {
    std::vector<std::vector<std::string>> rows;
    for (const Row& row : table) rows.push_back(Utf8(row));
    return rows;
}

// Each test gets a fresh TestClient; m() and shop() reach the matches and shop state that the list
// reader fills.
class MatchListFile : public ::testing::Test {
protected:
    Matches& m() { return t.client->matches; }
    Shop& shop() { return t.client->shop; }

    // `utf8` as the list copy `name` in the program folder's matchlist/.
    void WriteList(const std::string& utf8, const std::string& name = "m2.xml") {
        // The folder is made if missing. The bytes are written as GBK in binary mode so no line
        // ends are translated, and the temporary stream closes before GetAllMatch reads the file.
        QDir(t.folder.path()).mkpath("matchlist");
        std::ofstream(t.Path("matchlist/" + name), std::ios::binary) << gbk::FromUtf8(utf8);
        m().list_fetch.MatchFileName = name;
    }
    // Writes the list as m2.xml and returns whether GetAllMatch could use it.
    bool Read(const std::string& utf8) {
        WriteList(utf8);
        return m().list_fetch.GetAllMatch();
    }
    // The read failed and left no match types.
    void ExpectUnusable(const std::string& utf8) {
        EXPECT_FALSE(Read(utf8));
        EXPECT_EQ(m().book.MatchTypeCount(), 0);
    }

    TestClient t;
};

TEST_F(MatchListFile, ReadsEveryField) {
    ASSERT_TRUE(Read(kList));
    Matches& x = m();

    ASSERT_EQ(shop().g_item_count, 3);
    // The item table holds one row more than the count: row 0 is unused and rows 1 to n hold the
    // items by their row number.
    ASSERT_EQ(shop().g_item_table.size(), 4u);
    const MatchItem& cigarettes = shop().g_item_table[1];
    EXPECT_EQ(cigarettes.ItemCode, 3);
    EXPECT_EQ(gbk::ToUtf8(cigarettes.ItemName), "香烟");
    EXPECT_EQ(gbk::ToUtf8(cigarettes.ItemDes), "好烟");
    EXPECT_EQ(gbk::ToUtf8(cigarettes.ItemUnit), "根");
    EXPECT_EQ(cigarettes.ItemPrice, 10);
    EXPECT_EQ(cigarettes.ItemIcon, 567);
    // The id " 9" still reads with its leading space, and "42abc" reads as 42 from its leading
    // digits.
    EXPECT_EQ(shop().g_item_table[2].ItemCode, 9);
    EXPECT_EQ(shop().g_item_table[2].ItemPrice, 2);  // halves to even
    EXPECT_EQ(shop().g_item_table[2].ItemIcon, 876);
    EXPECT_EQ(shop().g_item_table[3].ItemCode, 42);
    EXPECT_EQ(shop().g_item_table[3].ItemIcon, 786);

    ASSERT_EQ(shop().g_room_chip_count, 2);
    EXPECT_EQ(shop().g_room_chip[1].ChipRoom, "1");
    EXPECT_EQ(shop().g_room_chip[1].ChipMax, 50);
    EXPECT_EQ(shop().g_room_chip[2].ChipRoom, "other");
    // The num "20.5x" still reads despite its trailing letter, as 20.
    EXPECT_EQ(shop().g_room_chip[2].ChipMax, 20);

    ASSERT_EQ(x.book.MatchTypeCount(), 2);
    const MatchTypeRecord& quick = x.book.MatchTypeAt(1);
    EXPECT_EQ(quick.TypeId, 101);
    EXPECT_EQ(gbk::ToUtf8(quick.TypeName), "快速赛");
    EXPECT_EQ(quick.TypeRoom, "1");
    EXPECT_EQ(quick.TypeKind, 1);
    // TypeEx keeps the raw fee notation, while TypeFee is the text built from it: g:500 gives
    // 500金币, and 3:2 gives 2 of item code 3, which is 香烟.
    EXPECT_EQ(quick.TypeEx, "g:500;3:2");
    EXPECT_EQ(gbk::ToUtf8(quick.TypeFee), "500金币+2香烟");
    EXPECT_EQ(quick.MaxUser, 64);
    EXPECT_EQ(quick.MinUser, 8);
    EXPECT_EQ(gbk::ToUtf8(quick.TypeDes), "每天开赛");
    // The &amp; entity in rl is decoded to a plain &.
    EXPECT_EQ(gbk::ToUtf8(quick.TypeRule), "规则&说明");
    EXPECT_EQ(quick.TypePz, "1;g:1000;1:2|2;3:5");
    using Rows = std::vector<std::vector<std::string>>;
    // FirstTypePrize builds only the first-place row from TypePz, before any prize table exists.
    // Key 1 gives the jade reward, with its factor 2 in the third cell.
    EXPECT_EQ(Utf8(x.listPanel.FirstTypePrize(quick)), (std::vector<std::string>{"第1名", "1000金币+翡翠奖励×2", "2"}));
    const MatchTypeRecord& weekly = x.book.MatchTypeAt(2);
    EXPECT_EQ(weekly.TypeKind, 2);
    // An empty ex gives an empty fee; mtype " 2 " reads as 2 despite its spaces, and ut "128.6"
    // rounds to 129.
    EXPECT_EQ(weekly.TypeFee, "");
    EXPECT_EQ(weekly.MaxUser, 129);
    // A schedule with a run of each type makes the types' prize tables from
    // their notation.
    for (const int32_t id : {101, 102}) {
        MatchRecord run;
        run.CId = id;
        run.StratTime = "20:00:00";
        // InitCurMatchShow links these runs to their types; that linking is what fills each type's
        // TypePrize.
        AddRun(x.book, run);
    }
    // The page is passed by reference because InitCurMatchShow may move it into range.
    int16_t page = 1;
    ASSERT_TRUE(x.listPanel.InitCurMatchShow(page));
    EXPECT_EQ(Utf8(quick.TypePrize), (Rows{{"第1名", "1000金币+翡翠奖励×2", "2"}, {"第2名", "5根香烟", ""}}));
    // The range "1-3" becomes the place text 第1-3名, and item 42 (奖杯, unit 座) with count 1 gives
    // 1座奖杯.
    EXPECT_EQ(Utf8(weekly.TypePrize), (Rows{{"第1-3名", "1座奖杯", ""}}));
}

TEST_F(MatchListFile, NorthSideReadsThePriceForTheNorth) {
    // Direction 2 takes each item's price from pricenorth; "3.5" rounds to 4. On this side an item
    // without pricenorth makes the whole list unusable.
    shop().g_net_direction = 2;
    ASSERT_TRUE(Read(kList));
    EXPECT_EQ(shop().g_item_table[1].ItemPrice, 12);
    EXPECT_EQ(shop().g_item_table[2].ItemPrice, 4);
    ExpectUnusable(Replaced(kList, R"( pricenorth="12")", ""));

    // The other sides never look at it.
    shop().g_net_direction = 1;
    EXPECT_TRUE(Read(Replaced(kList, R"( pricenorth="12")", "")));
    EXPECT_EQ(shop().g_item_table[1].ItemPrice, 10);
}

TEST_F(MatchListFile, MissingBetCapRowStaysEmpty) {
    // Without row 2, the count still sizes the table to count + 1, and the missing row keeps an
    // empty room and a cap of 0.
    ASSERT_TRUE(Read(Replaced(kList, R"(<roomchipnum2 id="other" num="20.5x"/>)", "")));
    ASSERT_EQ(shop().g_room_chip_count, 2);
    ASSERT_EQ(shop().g_room_chip.size(), 3u);
    EXPECT_EQ(shop().g_room_chip[2].ChipRoom, "");
    EXPECT_EQ(shop().g_room_chip[2].ChipMax, 0);
}

// Rows are found by their numbers wherever they stand, the first of a number
// counting; names that are not the prefix and a plain row number are passed
// over.
TEST_F(MatchListFile, RowsAreFoundByNumberInAnyOrder) {
    // roomchipnum03 is not taken as row 3, and the second roomchipnum1 ("dup") loses to the first.
    // roomchipnum4 lies past the count of 3, so the table stays at 4 rows. The bare roomchipnum is
    // passed over.
    const std::string rows = R"(<room_chip n="3">
    <roomchipnum3 id="3" num="30"/><roomchipnum03 id="x" num="1"/><roomchipnum1 id="1" num="10"/>
    <roomchipnum1 id="dup" num="99"/><roomchipnum4 id="4" num="40"/><roomchipnum id="-" num="0"/>
  </room_chip>)";
    // The 12 added is the length of "</room_chip>", so the whole element, closing tag included, is
    // replaced.
    const size_t from = kList.find("<room_chip"), to = kList.find("</room_chip>") + 12;
    std::string list = kList;
    list.replace(from, to - from, rows);
    // A g0 row placed before g1 does not take row 1's place.
    list = Replaced(list, R"(<g1 id="3")", R"(<g0 id="0"/><g1 id="3")");
    ASSERT_TRUE(Read(list));
    ASSERT_EQ(shop().g_room_chip.size(), 4u);
    EXPECT_EQ(shop().g_room_chip[1].ChipRoom, "1");
    EXPECT_EQ(shop().g_room_chip[2].ChipRoom, "");
    EXPECT_EQ(shop().g_room_chip[3].ChipMax, 30);
    EXPECT_EQ(shop().g_item_table[1].ItemCode, 3);
}

// Counts up to 32,767 read every row they name; a count above the rows
// present leaves the missing bet caps empty and makes a list with missing
// items or match types unusable.
TEST_F(MatchListFile, CountsUpToTheirLimitEndTheRows) {
    std::string list = Replaced(kList, R"(<room_chip n="2">)", R"(<room_chip n="32767">)");
    // Only rows 1 and 32767 exist; the table still gets 32768 rows, and the rows between stay
    // empty.
    list = Replaced(list, R"(<roomchipnum2 id="other")", R"(<roomchipnum32767 id="other")");
    ASSERT_TRUE(Read(list));
    ASSERT_EQ(shop().g_room_chip_count, 32767);
    ASSERT_EQ(shop().g_room_chip.size(), 32768u);
    EXPECT_EQ(shop().g_room_chip[1].ChipMax, 50);
    EXPECT_EQ(shop().g_room_chip[2].ChipRoom, "");
    EXPECT_EQ(shop().g_room_chip[32767].ChipRoom, "other");

    std::string items;
    // Each generated item has no sid and no pricenorth, and the list is still read on the default
    // side.
    for (int i = 1; i <= 32767; ++i) items += "<g" + std::to_string(i) + R"( id="1" na="" des="" un="" price="1"/>)";
    // The 7 added is the length of "</item>".
    const size_t from = kList.find("<item"), to = kList.find("</item>") + 7;
    std::string full = kList;
    full.replace(from, to - from, R"(<item n="32767">)" + items + "</item>");
    ASSERT_TRUE(Read(full));
    EXPECT_EQ(shop().g_item_count, 32767);

    // Unlike bet caps, items or match types missing below their count make the list unusable.
    ExpectUnusable(Replaced(kList, R"(<item n="3">)", R"(<item n="32767">)"));
    ExpectUnusable(Replaced(kList, R"(<matchinfo n="2">)", R"(<matchinfo n="32767">)"));
}

// A list without items or bet caps keeps those of the list before; a list
// that fails leaves no match types.
TEST_F(MatchListFile, TablesTheFileLacksStay) {
    ASSERT_TRUE(Read(kList));
    // The cut runs from the item element up to matchinfo, removing both the items and the bet
    // caps. The first n="2"> left in what remains is the matchinfo count.
    const size_t items = kList.find("  <item"), types = kList.find("  <matchinfo");
    const std::string bare = Replaced(kList, kList.substr(items, types - items), "");
    ASSERT_TRUE(Read(Replaced(bare, R"(n="2">)", R"(n="1">)")));
    EXPECT_EQ(m().book.MatchTypeCount(), 1);
    EXPECT_EQ(shop().g_item_count, 3);
    EXPECT_EQ(shop().g_room_chip_count, 2);
    // The fee still names 香烟 because the item table kept from the previous read is the one
    // searched.
    EXPECT_EQ(gbk::ToUtf8(m().book.MatchTypeAt(1).TypeFee), "500金币+2香烟");

    // A match type count of 0 also makes the list unusable.
    ExpectUnusable(Replaced(kList, R"(<matchinfo n="2">)", R"(<matchinfo n="0">)"));
}

TEST_F(MatchListFile, ListsTheReaderCannotTakeLeaveNoMatchTypes) {
    const std::pair<const char*, std::string> cases[] = {
        {"an item listed but missing", Replaced(kList, R"(<g2 id=" 9")", R"(<gx id=" 9")")},
        {"an item without its name", Replaced(kList, R"( na="香烟")", "")},
        {"an item without its price", Replaced(kList, R"( price="10")", "")},
        {"a bet cap without its number", Replaced(kList, R"( num="50")", "")},
        {"a match type listed but missing", Replaced(kList, R"(<m2 )", R"(<mx )")},
        {"a match type without its prizes", Replaced(kList, R"( pz="1-3;42:1")", "")},
        {"an empty prize notation", Replaced(kList, R"(pz="1-3;42:1")", R"(pz="")")},
        {"a kind that is not a number", Replaced(kList, R"(mtype="1")", R"(mtype="1x")")},
        {"an empty kind", Replaced(kList, R"(mtype="1")", R"(mtype="")")},
        {"a kind past 16 bits", Replaced(kList, R"(mtype="1")", R"(mtype="40000")")},
        {"an id past 32 bits", Replaced(kList, R"(id="101")", R"(id="3000000000")")},
        {"a price past 32 bits", Replaced(kList, R"(price="10")", R"(price="-1e10")")},
        {"a negative item count", Replaced(kList, R"(<item n="3">)", R"(<item n="-1">)")},
        {"an item count past 16 bits", Replaced(kList, R"(<item n="3">)", R"(<item n="40000">)")},
        {"a bet cap count missing", Replaced(kList, R"(<room_chip n="2">)", R"(<room_chip>)")},
        {"a negative match count", Replaced(kList, R"(<matchinfo n="2">)", R"(<matchinfo n="-2">)")},
        {"no match types", Replaced(kList, R"(<matchinfo n="2">)", R"(<matchinfo n="x">)")},
        {"no match list", Replaced(Replaced(kList, "<matchinfo ", "<matches "), "</matchinfo>", "</matches>")},
        {"not XML", Replaced(kList, "</matchlist>", "")},
        {"an empty file", ""},
    };
    for (const auto& [what, list] : cases) {
        SCOPED_TRACE(what);
        // Each case starts from a good read, so an unusable result also shows that the failed read
        // cleared the types read before.
        ASSERT_TRUE(Read(kList));
        ExpectUnusable(list);
    }
}

// A list is read over the tables of the list before, keeping their storage,
// and gives what a first read of it gives: more rows and fewer, rows out of
// order, texts longer and shorter than those they replace, and a type whose
// prize table a run had made.
TEST_F(MatchListFile, ReadOverTheListBeforeAsIfFirst) {
    // The third type has a longer description, kind 0 and three prize places.
    const std::string third_type = R"(<m3 id="103" na="月赛" rm="3" mtype="0" ex="3:1" ut="8" utl="4" )"
                                   R"(des="每月一次的大赛，奖品丰厚" rl="" pz="1;g:99999;1:9|2;g:5000|3;g:100"/>)";
    // `three` puts m3 first inside matchinfo and lengthens the first type's name. `one` keeps only
    // m1 and shortens its prize notation.
    const std::string three = Replaced(Replaced(kList, R"(<matchinfo n="2">)", R"(<matchinfo n="3">)" + third_type),
                                       R"(na="快速赛")", R"(na="快速赛快速赛快速赛快速赛")");
    const std::string one = Replaced(Replaced(kList, R"(<matchinfo n="2">)", R"(<matchinfo n="1">)"),
                                     R"(pz="1;g:1000;1:2|2;3:5")", R"(pz="1;g:1")");
    // Copies book rows 0 to count into a table text, so the book can be compared with a fresh read
    // of the same file.
    const auto book_types = [this] {
        MatchListTables tables;
        tables.types.emplace();
        for (int16_t i = 0; i <= m().book.MatchTypeCount(); ++i) tables.types->push_back(m().book.MatchTypeAt(i));
        return TablesText(tables);
    };
    const auto first_read = [this] {
        MatchListTables tables;
        // This is a fresh read of the file on disk, not on the north side, with an empty item
        // table and an item count of 0.
        tables.types = ReadMatchListFile(t.Path("matchlist/m2.xml"), false, {}, 0).types;
        return TablesText(tables);
    };
    ASSERT_TRUE(Read(kList));
    // Gives type 1 a prize table, as a linked run would, so the next read must replace it.
    m().book.SetTypePrizes(1, PrizeTable(2));
    // The lists grow, shrink, return to the first and grow again, all over the same book.
    for (const std::string* list : {&three, &one, &kList, &three}) {
        ASSERT_TRUE(Read(*list));
        EXPECT_EQ(book_types(), first_read());
    }
    EXPECT_EQ(m().book.MatchTypeCount(), 3);
}

// The list is read only from its copy in matchlist/.
TEST_F(MatchListFile, NoCopyNoList) {
    // A copy at the program folder's root, outside matchlist/, is not read.
    std::ofstream(t.Path("m2.xml"), std::ios::binary) << gbk::FromUtf8(kList);
    m().list_fetch.MatchFileName = "m2.xml";
    EXPECT_FALSE(m().list_fetch.GetAllMatch());
    WriteList(kList);
    // Empty or blank file names fail even though matchlist/m2.xml exists.
    for (const char* blank : {"", "   "}) {
        m().list_fetch.MatchFileName = blank;
        EXPECT_FALSE(m().list_fetch.GetAllMatch());
    }
}

// The one-pass scan and the full parser give the same tables for the same
// file, whichever of them takes it: texts with entities, references and line
// ends, comments and instructions among the rows, repeated rows and
// attributes, files the scan leaves to the parser and files neither takes.
TEST(MatchListReaders, ScanAndFullParserGiveTheSameTables) {
    using namespace std::string_literals;
    // This closing tag marks where an empty comment is put before the end of the bet caps.
    const std::string rows_end = "</room_chip>";
    // The cases are files' bytes: GBK, with bytes of their own added.
    const std::string list = gbk::FromUtf8(kList);
    // Cases are built in UTF-8 and turned into GBK bytes; some then get raw bytes of their own,
    // such as a byte order mark or null bytes.
    const auto Gbk = [](const std::string& utf8) { return gbk::FromUtf8(utf8); };
    const std::pair<const char*, std::string> cases[] = {
        {"the list", list},
        {"entities and references", Gbk(Replaced(Replaced(kList, "na=\"香烟\"", "na=\"&#x41;&amp;&lt;&#20013;&quot;\""),
                                                   "price=\"10\"", "price=\"&#49;&#x32;\""))},
        {"line ends and tabs", Gbk(Replaced(Replaced(kList, "des=\"好烟\"", "des=\"a\tb\r\nc\rd\ne\""), "\n", "\r\n"))},
        {"single quotes", Gbk(Replaced(kList, "id=\"3\" na=\"香烟\"", "id='3' na='香\"烟'"))},
        {"comments and instructions", Gbk(Replaced(Replaced(kList, "<g2 ", "<!-- <g2 id=\"0\"/> --><?pi x?><g2 "),
                                                   rows_end, "<!---->" + rows_end))},
        {"repeated rows and attributes",
         Gbk(Replaced(Replaced(kList, "<g2 ", R"(<g1 id="7" na="" des="" un="" price="1"/><g2 )"), R"(id="101")",
                      R"(id="101" id="5")"))},
        {"a byte order mark", "\xef\xbb\xbf" + list},
        {"no declaration", Gbk(Replaced(kList, "<?xml version=\"1.0\" encoding=\"gb2312\"?>", ""))},
        {"text and another element after the root", Gbk(kList + "text<matchlist><item n=\"0\"/></matchlist>")},
        {"a null byte after the root", list + "\0<"s},
        {"a null byte in a row", Replaced(list, Gbk("un=\"根\""), "un=\"\0\""s)},
        {"rows below the rows", Gbk(Replaced(kList, R"(<roomchipnum1 id="1" num="50"/>)",
                                              R"(<roomchipnum1 id="1" num="50"><x num="9"/></roomchipnum1>)"))},
        {"no items", Gbk(Replaced(Replaced(kList, "<item n=\"3\">", "<items n=\"3\">"), "</item>", "</items>"))},
        {"a bet cap without its number", Gbk(Replaced(kList, R"( num="50")", ""))},
        {"an item without its name", Gbk(Replaced(kList, R"( na="香烟")", ""))},
        {"no match types", Gbk(Replaced(kList, R"(<matchinfo n="2">)", R"(<matchinfo n="0">)"))},
        {"a document type", Gbk("<!DOCTYPE matchlist>" + kList)},
        {"a CDATA section", Gbk(Replaced(kList, "<g2 ", "<![CDATA[<g2/>]]><g2 "))},
        {"not XML", Gbk(Replaced(kList, "</matchlist>", ""))},
        {"an unquoted text", Gbk(Replaced(kList, R"(num="50")", "num=50"))},
        {"an empty file", ""},
    };
    // This one-item table is passed to both readers as the previous item table, with a count of 1,
    // for the cases whose files lack items.
    const std::vector<MatchItem> items_before = {{}, {3, gbk::FromUtf8("烟"), {}, 567, 10, gbk::FromUtf8("根")}};
    QTemporaryDir dir;
    const std::string path = dir.filePath("m2.xml").toStdString();
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // trunc empties the file first, so a shorter case leaves no bytes of the one before.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        // Both sides are compared, since the north side reads pricenorth.
        for (const bool north : {false, true}) {
            const auto read = [&](ListXml xml) { return ReadMatchListFile(path, north, items_before, 1, xml); };
            EXPECT_EQ(TablesText(read(ListXml::Scan)), TablesText(read(ListXml::FullParser)));
        }
    }
}

// Row 0 of the table is unused; row 1 holds code 3 and row 2 holds code 0. ListItems{table, 2}
// searches rows 1 and 2.
class Notations : public ::testing::Test {
protected:
    static std::vector<MatchItem> Table() {
        std::vector<MatchItem> table(3);
        table[1] = {3, gbk::FromUtf8("香烟"), {}, 567, 10, gbk::FromUtf8("根")};
        table[2] = {0, gbk::FromUtf8("零号"), {}, 786, 1, gbk::FromUtf8("个")};
        return table;
    }
    std::vector<MatchItem> table = Table();
    ListItems items{table, 2};
};

TEST_F(Notations, FeeTexts) {
    // Spaces around pairs are trimmed, and pairs keep their order. An empty or malformed pair ends
    // the fee at that point. An unknown code such as 7 is skipped, and reading goes on after it.
    const std::pair<const char*, const char*> cases[] = {
        {"g:500;3:2", "500金币+2香烟"},
        {" 3:2 ; g:500 ", "2香烟+500金币"},
        {"g:5;;3:2", "5金币"},
        {"g:5;x;3:2", "5金币"},
        {"g:5;3:1:1;3:2", "5金币"},
        {"7:1;g:5", "5金币"},
        {"G:5", "5零号"},
        {"g:-5", "-5金币"},
        {"", ""},
    };
    for (const auto& [notation, fee] : cases)
        EXPECT_EQ(gbk::ToUtf8(FeeText(gbk::FromUtf8(notation), items)), fee) << notation;
    // Past its count the table is not searched.
    EXPECT_EQ(gbk::ToUtf8(FeeText("g:5;0:1", ListItems{table, 1})), "5金币");
}

TEST_F(Notations, PrizeTables) {
    using Rows = std::vector<std::vector<std::string>>;
    // An empty row: a place whose notation gives nothing keeps three empty cells.
    const std::vector<std::string> empty{"", "", ""};
    const std::pair<const char*, Rows> cases[] = {
        {"1;g:1000;1:2|2;3:5", {{"第1名", "1000金币+翡翠奖励×2", "2"}, {"第2名", "5根香烟", ""}}},
        // Nothing of 0 or less, no unknown item; upper-case G is an item code.
        {"1;g:0;1:-2;7:5;3:1;G:4", {{"第1名", "1根香烟+4个零号", ""}}},
        {"1;g:5|", {{"第1名", "5金币", ""}, empty}},
        {"1|2;g:5", {empty, empty}},
        {"1;;g:5|2;g:5", {{"第1名", "", ""}, empty}},
        {";g:5|2;g:7", {empty, empty}},
        {"|1;g:5", {empty, empty}},
        // A pair that is not key:value ends its own place only.
        {"1;g:5;bad;3:1|2;g:7", {{"第1名", "5金币", ""}, {"第2名", "7金币", ""}}},
        {" 1-3;1:1.5|4;g:1 ", {{"第1-3名", "翡翠奖励×1.5", "1.5"}, {"第4名", "1金币", ""}}},
        // A "|" byte inside a double-byte character splits nothing.
        {"1莬;g:5|2;g:7", {{"第1莬名", "5金币", ""}, {"第2名", "7金币", ""}}},
    };
    for (const auto& [notation, rows] : cases) {
        // FirstPrizeOf must give exactly row 0 of PrizeTableOf for every notation.
        EXPECT_EQ(Utf8(PrizeTableOf(gbk::FromUtf8(notation), items)), rows) << notation;
        EXPECT_EQ(Utf8(FirstPrizeOf(gbk::FromUtf8(notation), items)), rows[0]) << notation;
    }
}

// Small codes and large or negative ones are kept apart; either way the
// first row of a code answers.
TEST(ListItemsTest, FindsTheFirstRowOfAnyCode) {
    // Row 0 is unused. Each row's ItemPrice is set to its row number, so the price of the row
    // found tells which row answered.
    std::vector<MatchItem> table(6);
    const int32_t codes[] = {0, 5, 2000000000, -4, 5};
    for (int i = 1; i <= 5; ++i) table[i].ItemCode = codes[i - 1], table[i].ItemPrice = i;
    const ListItems items(table, 5);
    // Code 5 sits in both row 2 and row 5, and row 2 answers. Codes that are not whole numbers,
    // such as 5.5, and codes past 32 bits, such as 1e12, find nothing and give 0.
    const std::pair<double, int> cases[] = {{0, 1}, {5, 2}, {2000000000, 3}, {-4, 4}, {6, 0}, {5.5, 0}, {1e12, 0}};
    for (const auto& [code, row] : cases) {
        const MatchItem* found = items.Find(code);
        EXPECT_EQ(found ? found->ItemPrice : 0, row) << code;
    }
    // With a count of 0 no row is searched, so even code 0 in row 1 is not found.
    EXPECT_EQ(ListItems(table, 0).Find(0.0), nullptr);
}

}  // namespace
