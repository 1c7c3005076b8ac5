// Command 17, the server's result of one seat in a won hand. The handler
// stores what the server sends; the fourth frame of a hand starts the board.
//
//   6       seat bit of the seat described (low four bits)
//   8-9     Value(0): not used
//   10-11   Value(1), signed big-endian: field 0, the room bars
//   12-13   Value(2): 0 shows the result text on the board
//   14-15   Value(3): field 1, the currency (low byte 1 coins)
//   16-54   fields 2 to 40, one unsigned byte each (field k at byte k + 14)
//   235-254 result text, GBK, padded with zero bytes; a double-byte
//           character starting at 254 takes 255 as its second byte
#include "app/client.h"
#include "connection/frame.h"
#include "platform/gbk.h"
#include "platform/spaces.h"
#include "settlement/round_result.h"

namespace {

constexpr int FIELDS_AT = 14;
constexpr int TEXT_FROM = 235;
constexpr int TEXT_END = 255;

}  // namespace

std::string ResultText(const Frame& frame) {
    std::string text;
    for (int at = TEXT_FROM; at < TEXT_END;) {
        const auto byte = static_cast<char>(frame[at]);
        if (byte == 0) break;
        const int bytes = static_cast<unsigned char>(byte) >= 0x80 ? 2 : 1;
        text.append(reinterpret_cast<const char*>(&frame[at]), bytes);
        at += bytes;
    }
    // A double-byte character's second byte may be zero too.
    std::erase(text, '\0');
    return TrimSpaces(text);
}

double HandScore(const int16_t (&record)[41]) {
    double score = 0;
    for (int k = 20; k >= 13; --k) score = score * 256 + record[k];
    return record[21] == 2 ? -score : score;
}

std::string LevelText(const int16_t (&record)[41]) {
    std::string text;
    for (int k = 22; k < 38 && record[k] != 0; k += 2) {
        text += static_cast<char>(record[k]);
        if (record[k + 1] != 0) text += static_cast<char>(record[k + 1]);
    }
    return text;
}

void Settlement::ReceiveScoreDetail(const MsgInfo& info, const FrameReader& frame) {
    const uint8_t position = client.table.PositionOfSeat(info.seat & 15);
    int16_t(&record)[41] = g_round_result[position];
    g_result_received[position] = true;
    record[0] = info.Value[1];
    record[1] = info.Value[3];
    g_result_text = ResultText(frame.Bytes());
    g_result_flag = info.Value[2] == 0 ? -1 : 0;
    for (int k = 2; k <= 40; ++k) record[k] = frame.Byte(k + FIELDS_AT);
    if (!client.dispatch.CountSettleFrame()) return;
    if (client.props.Loaded())
        client.props.HandOverHandEnd(false);
    else
        ShowRoundResult();
}
