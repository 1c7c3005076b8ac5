// The prize ranking's list frames (command 94, kind 4) and the merge of their
// records into the recent rows and the pinned rows. A record is read only
// when it lies whole inside the frame; the first that does not ends the
// reading.
#include "app/client.h"
#include "connection/channel_commands.h"

namespace {

constexpr uint8_t PRIZE_RANK_LIST = 4;
constexpr uint8_t REFRESH_FLAG = 255;
constexpr int FIRST_RECORD = 19;
constexpr int RECORD_BYTES = 56, PAIR_BYTES = 6;
constexpr int NAME_AT = 4, NAME_BYTES = 16;
constexpr int TIME_AT = 20;
constexpr int AWARD_AT = 24, AWARD_BYTES = 24, AWARD_SHOWN = 22;
constexpr int CIGARETTES_AT = 48, COINS_AT = 50, PAIRS_AT = 54, FIRST_PAIR = 55;

uint16_t U16At(const FrameReader& frame, int at) {
    return static_cast<uint16_t>(frame.Byte(at) | frame.Byte(at + 1) << 8);
}

// The whole GBK characters of a field that end within `shown` bytes, up to
// its first zero byte; `cut` tells that a further character followed.
std::string FieldText(const FrameReader& frame, int at, int size, int shown, bool& cut) {
    std::string text;
    cut = false;
    for (int i = 0; i < size && frame.Byte(at + i) != 0;) {
        const int length = frame.Byte(at + i) >= 0x80 ? 2 : 1;
        if (i + length > shown) {
            cut = true;
            break;
        }
        for (int k = 0; k < length; ++k) text += static_cast<char>(frame.Byte(at + i + k));
        i += length;
    }
    return text;
}

PrizeRankRecord ReadRecord(const FrameReader& frame, int at) {
    PrizeRankRecord rec;
    rec.id = frame.U32LittleEndian(at);
    bool cut = false;
    rec.name = FieldText(frame, at + NAME_AT, NAME_BYTES, NAME_BYTES, cut);
    rec.time = frame.U32LittleEndian(at + TIME_AT);
    rec.award = FieldText(frame, at + AWARD_AT, AWARD_BYTES, AWARD_SHOWN, cut);
    if (cut) rec.award += "...";
    rec.cigarettes = U16At(frame, at + CIGARETTES_AT);
    rec.coins = frame.U32LittleEndian(at + COINS_AT);
    rec.item_count = frame.Byte(at + PAIRS_AT);
    for (int k = 0; k < rec.item_count; ++k) {
        const int pair = at + FIRST_PAIR + PAIR_BYTES * k;
        rec.item_ids.push_back(U16At(frame, pair));
        rec.item_counts.push_back(frame.U32LittleEndian(pair + 2));
    }
    rec.category = frame.Byte(at + FIRST_PAIR + PAIR_BYTES * rec.item_count);
    return rec;
}

// The bytes of the record at `at`, or 0 when it does not lie whole in the frame.
int RecordSize(const FrameReader& frame, int at) {
    const int frame_size = static_cast<int>(frame.Bytes().size());
    if (at + PAIRS_AT >= frame_size) return 0;
    const int size = RECORD_BYTES + PAIR_BYTES * frame.Byte(at + PAIRS_AT);
    return at + size <= frame_size ? size : 0;
}

}  // namespace

void PrizeRanking::ParsePrizeRankList(const FrameReader& frame) {
    if (frame.Byte(16) != PRIZE_RANK_LIST) {
        client.LogUnknown("frame", CMD_PRIZE_RANK);
        return;
    }
    if (frame.Byte(17) == REFRESH_FLAG) g_prize_rank_refresh = -1;
    const int records = frame.Byte(18);
    int at = FIRST_RECORD;
    for (int n = 0; n < records; ++n) {
        const int size = RecordSize(frame, at);
        if (size == 0) {
            client.LogUnknown("frame", CMD_PRIZE_RANK);
            break;
        }
        InsertPrizeRankRecord(ReadRecord(frame, at));
        at += size;
    }
    // Drawn open or not: a closed box opens with its rows ready.
    if (Pic_prizesort) DrawPrizeRankList();
}

// A record offered to the pinned rows takes the first empty row or the first
// row of its own category with a lower id; a row with its id keeps it.
void PrizeRanking::OfferPinnedRow(const PrizeRankRecord& rec) {
    for (size_t j = 1; j < g_prize_rank_top.size(); ++j) {
        PrizeRankRecord& row = g_prize_rank_top[j];
        if (row.id == rec.id) return;
        if (row.id >= rec.id) continue;
        if (row.category == rec.category || row.id == 0) {
            row = rec;
            return;
        }
    }
}

// The record pushed down onto the first recent row that the pinned rows
// cover, or one too old for the recent rows, may be pinned.
void PrizeRanking::InsertPrizeRankRecord(const PrizeRankRecord& rec) {
    auto& list = g_prize_rank_list;
    const int last = static_cast<int>(list.size()) - 1;
    PrizeRankRecord displaced;
    bool placed = false;
    for (int i = 1; i <= last && !placed; ++i) {
        if (list[i].id == rec.id) {
            placed = true;
        } else if (list[i].id < rec.id) {
            for (int c = last; c > i; --c) {
                if (list[c - 1].id == 0) continue;
                if (c == last - g_prize_rank_top_count) displaced = list[c];
                list[c] = list[c - 1];
            }
            list[i] = rec;
            placed = true;
        }
    }
    if (!placed) displaced = rec;
    if (displaced.id == 0 || displaced.category == NEVER_PINNED) return;
    OfferPinnedRow(displaced);
    g_prize_rank_top_count = 0;
    for (size_t j = 1; j < g_prize_rank_top.size(); ++j) g_prize_rank_top_count += g_prize_rank_top[j].id > 0;
    if (g_prize_rank_top_count > 0 && !placed) {
        const PrizeRankRecord& covered = list[last + 1 - g_prize_rank_top_count];
        if (covered.id > 0 && covered.category != NEVER_PINNED) OfferPinnedRow(covered);
    }
}
