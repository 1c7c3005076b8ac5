#pragma once
// The prize ranking: its box and button on the table, and its rows, the
// recent prize winners the server lists and the pinned rows that keep
// notable ones on show. The server's numbers are unsigned, and kept so.
#include <QObject>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Client;
class Control;
class FrameReader;
class Image;
class Label;
class PictureBox;

struct PrizeRankRecord {
    uint32_t id = 0;  // 0 marks an empty row
    std::string name;
    uint32_t time = 0;
    std::string award;
    uint16_t cigarettes = 0;
    uint32_t coins = 0;
    uint8_t item_count = 0;
    std::vector<uint16_t> item_ids;
    std::vector<uint32_t> item_counts;
    uint8_t category = 0;
};

// A row emptied for a new table: no id and no items; the other fields stay.
inline void EmptyPrizeRankRow(PrizeRankRecord& row) {
    row.id = 0;
    row.item_count = 0;
    row.item_ids.clear();
    row.item_counts.clear();
}

// Category of a record that is never pinned.
constexpr uint8_t NEVER_PINNED = 255;

class PrizeRanking {
public:
    explicit PrizeRanking(Client& client);
    ~PrizeRanking();

    // The box and its button on the table, with their handlers; made once,
    // with the betting strip.
    void MakeControls(Control& table);
    // The box and button placed, the button shown, the rows and query state
    // back to the first opening.
    void ResetPrizeRanking();
    void RestoreButtonPicture();

    // A command 94 list frame merged into the rows; the open box redrawn.
    void ParsePrizeRankList(const FrameReader& frame);

    std::unique_ptr<PictureBox> Pic_prizesort;
    std::unique_ptr<Image> bt_prizesort;
    // The ranking's texts, six a row, made on the first drawing.
    std::vector<std::unique_ptr<Label>> lb_prizerank;

    // The rows (1 to 9 and 1 to 3; row 0 unused) and the query state.
    std::array<PrizeRankRecord, 10> g_prize_rank_list{};
    std::array<PrizeRankRecord, 4> g_prize_rank_top{};
    int16_t g_prize_rank_top_count = 0;
    int16_t g_prize_rank_refresh = 0;
    int16_t g_prize_rank_first_query = -1;
    // Pixels: the first column's centre, the distances to the next centres,
    // the rows' top and height.
    std::array<int16_t, 6> g_prize_rank_widths{};
    float g_prize_rank_x0 = 0;
    float g_prize_rank_y0 = 0;
    int16_t g_prize_rank_row_h = 0;

private:
    void InsertPrizeRankRecord(const PrizeRankRecord& rec);
    void OfferPinnedRow(const PrizeRankRecord& rec);
    void SendPrizeRankQuery(uint32_t value);
    void bt_prizesort_Click();
    void Pic_prizesort_KeyDown(int16_t key);
    void DrawPrizeRankList();
    // The record display row r (1 to 9) shows.
    const PrizeRankRecord& PrizeRankRowShown(int r) const;
    // The items of a record as "name count unit " for each item the item
    // table knows.
    std::string FormatPrizeItems(const PrizeRankRecord& rec) const;

    Client& client;
    std::vector<std::unique_ptr<QObject>> events;
};
