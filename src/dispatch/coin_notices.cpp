// Commands 91 and 92 of the match channel: coins won or spent outside a hand,
// which the match channel hands on to the players' coins.
//   91: 16 sign (0 up, else down), 17-24 amount, 25-255 the message, whose
//       every "%d" stands for the amount
//   92: 16 sign, 17-24 amount, 25-41 the account name of a player at the table
#include "app/client.h"
#include "connection/text_region.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr int SIGN_AT = 16;
constexpr int AMOUNT_AT = 17;
constexpr int AMOUNT_BYTES = 8;
constexpr int MESSAGE_AT = 25;
constexpr int ACCOUNT_AT = 25;
constexpr int ACCOUNT_END = 42;
constexpr int OTHER_SEATS = 4;

// The amount, unsigned and most significant byte last, taken into a Double
// (exact up to 2^53); negative when the sign byte says the coins go down.
double SignedAmount(const FrameReader& frame) {
    double amount = 0;
    for (int at = AMOUNT_AT + AMOUNT_BYTES - 1; at >= AMOUNT_AT; --at) amount = amount * 256 + frame.Byte(at);
    return frame.Byte(SIGN_AT) == 0 ? amount : -amount;
}

// Every "%d" or "%D" becomes the amount. The server's text is never used as a
// format: a "%" is always a character of its own in GBK, so a plain search
// finds only whole marks, and the search goes on after each amount written.
std::string WithAmount(std::string message, double amount) {
    char number[400];
    std::snprintf(number, sizeof number, "%.0f", amount);
    const std::string text = number;
    for (size_t at = message.find('%'); at != std::string::npos; at = message.find('%', at)) {
        if (at + 1 < message.size() && (message[at + 1] == 'd' || message[at + 1] == 'D')) {
            message.replace(at, 2, text);
            at += text.size();
        } else {
            ++at;
        }
    }
    return message;
}
}  // namespace

void Dispatch::ReceiveOwnCoins(const FrameReader& frame) {
    const double change = SignedAmount(frame);
    AddPlayerCoins(0, change);
    client.media.ShowSysMsg(WithAmount(MatchText(frame, MESSAGE_AT), std::fabs(change)));
}

// The local player is never the one named; a name not at the table changes
// nothing, and an empty name names no one (an empty seat's record has none).
void Dispatch::ReceiveOtherCoins(const FrameReader& frame) {
    const double change = SignedAmount(frame);
    const std::string account = frame.Text(ACCOUNT_AT, ACCOUNT_END);
    for (int position = 1; position < OTHER_SEATS && !account.empty(); ++position)
        if (Detail.at(position).account == account) return AddPlayerCoins(position, change);
    client.LogUnknown("frame", frame.Byte(3));
}
