// Command 95 of the match channel, the activity notices: the jackpot, the
// server's messages, banner texts, a hand's lottery prize and jade reward,
// the wealth text.
//   95:  9-11    kind 6: red, green, blue of the banner colour
//        16-17   kind, little-endian
//        18-255  the text (19-255 for kinds 7 and 8)
#include "app/client.h"
#include "connection/channel_commands.h"
#include "connection/game_name.h"
#include "connection/text_region.h"
#include "platform/gbk.h"
#include "platform/number_text.h"

#include <vector>

namespace {
constexpr int KIND = 16;
constexpr int TEXT = 18;
constexpr int REWARD_TEXT = 19;
constexpr int COLOR_RED = 9;
constexpr uint16_t PRIZE_ITEM = 1;
constexpr uint16_t JADE_ITEM = 3;
const char* const MARKER = "XX";

// Where `what` (ASCII-led) first stands at a character boundary from `from`.
size_t FindText(const std::string& text, const std::string& what, size_t from) {
    for (size_t at = 0; at < text.size(); at += gbk::CharBytes(text, at))
        if (at >= from && text.compare(at, what.size(), what) == 0) return at;
    return std::string::npos;
}

// Every "XX游戏XX" stands for the game's name.
std::string WithGameName(std::string text) {
    const std::string placeholder = gbk::FromUtf8("XX游戏XX");
    const std::string name = GAME_NAME;
    for (size_t at = FindText(text, placeholder, 0); at != std::string::npos;
         at = FindText(text, placeholder, at + name.size()))
        text.replace(at, placeholder.size(), name);
    return text;
}

// A code between two "XX" markers leads the text: the text is what follows.
std::string AfterCode(const std::string& text) {
    const size_t first = FindText(text, MARKER, 0);
    if (first == std::string::npos) return text;
    const size_t second = FindText(text, MARKER, first + 2);
    return second == std::string::npos ? text : text.substr(second + 2);
}

// The ";"-separated items; a missing item is empty.
std::string Item(const std::string& text, size_t index) {
    size_t start = 0;
    for (size_t k = 0; k < index; ++k) {
        start = text.find(';', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    return text.substr(start, text.find(';', start) - start);
}
}  // namespace

void Rewards::ReceiveActivity(const FrameReader& frame) {
    const uint16_t kind = static_cast<uint16_t>(frame.Byte(KIND) | frame.Byte(KIND + 1) << 8);
    const bool reward_text = kind == ACTIVITY_LOTTERY || kind == ACTIVITY_WEALTH;
    const std::string text = MatchText(frame, reward_text ? REWARD_TEXT : TEXT);
    switch (kind) {
    case ACTIVITY_JACKPOT: return jackpot.ReceiveJackpot(LeadingNumber(text));
    case ACTIVITY_MESSAGE: return client.media.ShowSysMsg(WithGameName(text));
    case ACTIVITY_SCROLL: {
        const uint32_t color = frame.Byte(COLOR_RED) | frame.Byte(COLOR_RED + 1) << 8 | frame.Byte(COLOR_RED + 2) << 16;
        const std::string message = AfterCode(text);
        if (color > 0)
            client.matches.banner.Banner().Add(message, color);
        else
            client.matches.banner.Banner().Add(message);
        return client.media.ShowSysMsg(message);
    }
    case ACTIVITY_LOTTERY:
        return ReceiveHandRewards(LeadingNumber(Item(text, PRIZE_ITEM)), Item(text, JADE_ITEM));
    case ACTIVITY_WEALTH: return client.dispatch.ShowWealthText(text);
    default: return client.media.ShowSysMsg(text);
    }
}
