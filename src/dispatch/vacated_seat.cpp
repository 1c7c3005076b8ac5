// What a departure or a break-up takes down at a position of the table.
#include "app/client.h"
#include "platform/clock.h"
#include "platform/gbk.h"
#include "platform/notifier.h"
#include "platform/process.h"
#include "session/seat_numbers.h"

#include <cmath>

// Empties the position's ready mark, picture, labels, name and detail record, and zeroes its VIP
// state; the connection's player count is left to the callers.
void Dispatch::ClearLeftPosition(int position) {
    Table& table = client.table;
    table.OK[position]->SetVisible(false);
    table.Tou[position]->ClearPicture();
    for (Label* label : {table.Nid[position].get(), table.Cash[position].get(), table.Level[position].get()})
        label->SetCaption("");
    table.SetPlayerName(position, "");
    ClearPlayerDetail(Detail[position]);
    table.img_vip[position]->SetVisible(false);
    g_vip_anim[position] = 0;
    g_vip_shown[position] = 0;
}

// Each call counts one player fewer, so callers run it once per departed position.
void Dispatch::VacateSeat(int position) {
    Connection& connection = client.connection;
    SetTablePrepared(false);
    connection.UncountOtherPlayer();
    ClearLeftPosition(position);
    connection.SetLastTableName(position, "");
    if (client.props.Loaded()) client.props.ClearUser(static_cast<int16_t>(position));
    HideRemoteVideo(position);
    client.video.ForgetRemotePlayer(position);
}

// With a nonzero wealth multiplier, the position's multiplier is zeroed and the label shows the
// smallest positive of the four left; otherwise icon and label are hidden. The result tells the
// caller whether to resize the label's font.
bool Dispatch::ShowRemainingWealth(int position) {
    Table& table = client.table;
    const bool shown = g_wealth_mult != 0;
    if (shown) {
        g_seat_wealth_mult[position] = 0;
        table.lbwealth->SetCaption(std::to_string(MinPositiveOfFour(g_seat_wealth_mult)));
    }
    table.Imgwealth->SetVisible(shown);
    table.lbwealth->SetVisible(shown);
    return shown;
}

// Unpadded hours:minutes:seconds since midnight, so 3725.4 seconds floors to 3725 and reads
// "1:2:5".
std::string Dispatch::ClockText() const {
    const auto seconds = static_cast<int>(std::floor(client.platform.clock.SecondsSinceMidnight()));
    return std::to_string(seconds / 3600) + ":" + std::to_string(seconds / 60 % 60) + ":" +
           std::to_string(seconds % 60);
}

// Only a watching client is affected: after the notice, the process ends with code 0.
void Dispatch::EndWatching() {
    if (!client.session.IsWatching()) return;
    client.platform.notifier.MsgBox(gbk::FromUtf8("有用户退出，旁观结束！"), "");
    client.platform.process.End(0);
}
