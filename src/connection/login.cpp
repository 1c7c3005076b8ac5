// Login, the server's closing notice and the keep-alive.
#include "app/client.h"
#include "connection/commands.h"
#include "connection/game_name.h"
#include "connection/hall_messages.h"
#include "platform/clock.h"
#include "platform/gbk.h"
#include "platform/process.h"
#include "platform/runtime_error.h"

namespace {
constexpr int LOGIN_NAME_AT = 16;
constexpr int LOGIN_KEY_AT = 32;
constexpr int LOGIN_KEY_END = 260;

// Command 22's text: bytes 16-215 up to the first zero, a byte of 0x80 or
// more leading a double-byte character; one that starts at 215 ends at 216.
// A lead byte followed by a zero names no character and ends the text.
std::string ServerCloseText(const FrameReader& frame) {
    constexpr int TEXT_AT = 16, TEXT_END = 216;
    std::string text;
    for (int at = TEXT_AT; at < TEXT_END;) {
        const uint8_t byte = frame.Byte(at);
        const int size = byte < 0x80 ? 1 : 2;
        if (byte == 0 || (size == 2 && frame.Byte(at + 1) == 0)) break;
        for (int k = 0; k < size; ++k) text += static_cast<char>(frame.Byte(at + k));
        at += size;
    }
    return text;
}

// Writes single-byte text into the frame; a double-byte character or a text
// running past `end` cannot be sent.
void WriteSingleByteText(Frame& frame, int at, int end, const std::string& text, const char* what) {
    if (gbk::Length(text) != static_cast<int>(text.size()))
        throw RuntimeError(std::string(what) + " holds a double-byte character");
    if (at + static_cast<int>(text.size()) > end) throw RuntimeError(std::string(what) + " too long for the login frame");
    std::copy(text.begin(), text.end(), frame.begin() + at);
}
}  // namespace

// Bytes 3 = 18, 14 = 1, the user name from 16 and the login key from 32; the
// echo tag goes into 260-261 just before each send. A name over 16 bytes would
// be overwritten by the key, so such a line is malformed.
void Connection::BuildLoginFrame() {
    g_login_frame.fill(0);
    g_login_frame[3] = CMD_LOGIN;
    g_login_frame[14] = 1;
    WriteSingleByteText(g_login_frame, LOGIN_NAME_AT, LOGIN_KEY_AT, g_launch_user, "user name");
    WriteSingleByteText(g_login_frame, LOGIN_KEY_AT, LOGIN_KEY_END, g_launch_key, "login key");
}

void Connection::SendLoginFrame() {
    link.StampEchoTag(g_login_frame);
    Winsock1.SendData(g_login_frame.data(), g_login_frame.size());
}

void Connection::ReceiveLoginReply(const FrameReader& frame) {
    client.shop.ForgetHeldFrames();
    g_continue_flags[1] = 0;
    client.matches.SetLeavingByExitDialog(false);
    g_settling = 0;
    client.session.ForgetHands();
    client.settlement.StartSession();
    TimerKeepAlive.SetEnabled(true);
    UnloadOtherExit();
    g_logged_in = 0;
    g_entered_ok = -1;

    const uint8_t result = frame.Byte(15);
    if (result == LOGIN_OK) {
        AcceptLogin(frame);
        return;
    }
    hall.PostToHall(WM_GAME_NOT_LOGGED_IN);
    ShowSysLines(result == LOGIN_START_FAILED ? "启动游戏失败，请重新在大厅就座后进入游戏！" : "验证错误，请重新登陆游戏！", "");
    hall.EndWithReason("login refused: result " + std::to_string(result), 0);
}

void Connection::AcceptLogin(const FrameReader& frame) {
    ShowSysLines("连接服务器成功！", (std::string("欢迎来到") + GAME_NAME + "！").c_str());
    client.panels.chat.ResetChatForLogin();
    client.rewards.buyPanel.ShowDroppedOrder();
    client.matches.initMatchData();
    client.matches.HideMatchPanels();
    hall.PostToHall(WM_GAME_CONNECTED);
    g_table_active = -1;
    client.session.SetTurnRules(frame.Byte(11) & 15, frame.Byte(9));
    g_reconnect_allowed = -1;
    const std::string ad = frame.Text(16, 116);
    if (!ad.empty()) {
        g_ad_url = ad + ".gamead";
        client.panels.web.OpenAdPage(ad);
    }
}

// Clears both lines of the system-message box and writes the given lines.
void Connection::ShowSysLines(const char* line0, const char* line1) {
    for (int i = 0; i < 2; ++i) client.table.Sysmsg[i]->Clear();
    client.table.Sysmsg[0]->AddItem(gbk::FromUtf8(line0));
    if (*line1) client.table.Sysmsg[1]->AddItem(gbk::FromUtf8(line1));
}

void Connection::ReceiveServerClose(const FrameReader& frame) {
    g_link_watch_on = false;
    g_start_countdown_on = false;
    client.dispatch.LeaveSession();
    client.platform.clock.SleepSeconds(2);
    Winsock1.Close();
    const std::string text = ServerCloseText(frame);
    for (auto& tou : client.table.Tou) tou->ClearPicture();
    ShowOtherExit(text);
    LeaveTable();
    TimerBong.SetEnabled(false);
    g_start_countdown_on = false;
    g_link_watch_on = false;
    g_link_watch_ticks = 0;
    client.dispatch.LeaveSession();
    g_leaving = -1;
    client.dispatch.SetTablePrepared(false);
    client.rewards.buyPanel.ClosePurchaseWindow();
}

void Connection::TimerKeepAlive_Timer() {
    MsgInfo msg;
    msg.cmd = CMD_KEEPALIVE;
    msg.seat = client.table.custom[0].seat;
    SendGameMessage(msg);
}
