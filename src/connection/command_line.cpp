// The game hall's command line: fifteen fields, each ended by "$". The line
// that starts a watched table carries the watched player's id after them,
// with no "$" after it.
#include "app/client.h"
#include "platform/gbk.h"
#include "platform/notifier.h"
#include "platform/number_text.h"
#include "platform/process.h"
#include "platform/runtime_error.h"

namespace {

// Takes the text before the next "$" off the front of `rest`.
QString TakeField(QString& rest, int number) {
    const qsizetype end = rest.indexOf('$');
    if (end < 0) throw RuntimeError("command line: field " + std::to_string(number) + " missing");
    QString field = rest.left(end);
    rest = rest.mid(end + 1);
    return field;
}

int16_t NumberField(const QString& field, int number) {
    const auto value = ToInt16(field);
    if (!value) throw RuntimeError("command line: field " + std::to_string(number) + " is not a 16-bit number");
    return *value;
}

// A port is a 16-bit number from 1 up: a negative one would reach the socket
// as a port above 32767, which the line cannot give.
int16_t PortField(const QString& field, int number) {
    const int16_t port = NumberField(field, number);
    if (port < 1) throw RuntimeError("command line: field " + std::to_string(number) + " is no port");
    return port;
}

uint8_t LengthByte(const QString& field, int number) {
    if (field.size() > 255) throw RuntimeError("command line: field " + std::to_string(number) + " too long");
    return static_cast<uint8_t>(field.size());
}

}  // namespace

void Connection::ParseCommandLine() {
    const QString line = client.platform.process.CommandLine().trimmed();
    if (line.isEmpty()) {
        client.platform.notifier.MsgBox(gbk::FromUtf8("本游戏需从游戏大厅中启动！"), gbk::FromUtf8("警告"));
        client.platform.process.End(0);
    }
    client.session.SetWatching(!line.endsWith('$'));

    QString rest = line;
    const QString user = TakeField(rest, 1);
    g_launch_user = gbk::FromQString(user);
    client.table.SetLocalName(g_launch_user);
    g_launch_key = gbk::FromQString(TakeField(rest, 2));
    g_server_host = gbk::FromQString(TakeField(rest, 3));
    g_server_port = PortField(TakeField(rest, 4), 4);
    ShowRoomText(TakeField(rest, 5));
    g_proxy_type = NumberField(TakeField(rest, 6), 6);
    g_proxy_host = gbk::FromQString(TakeField(rest, 7));
    // Without the proxy its port is not used, and the hall passes 0.
    const QString proxy_port = TakeField(rest, 8);
    g_proxy_port = g_proxy_type == PROXY_SOCKS5 ? PortField(proxy_port, 8) : NumberField(proxy_port, 8);
    const QString proxy_user = TakeField(rest, 9);
    g_proxy_user_len = LengthByte(proxy_user, 9);
    g_proxy_user = gbk::FromQString(proxy_user);
    const QString proxy_password = TakeField(rest, 10);
    g_proxy_password_len = LengthByte(proxy_password, 10);
    g_proxy_password = gbk::FromQString(proxy_password);
    g_alt_mode = LeadingNumber(TakeField(rest, 11)) == 1 ? -1 : 0;
    g_hall_title = gbk::FromQString(TakeField(rest, 12));
    g_alt_caption = gbk::FromQString(TakeField(rest, 13));
    client.props.SetPropSwitch(NumberField(TakeField(rest, 14), 14));
    g_launch_field15 = NumberField(TakeField(rest, 15), 15);
    if (client.session.IsWatching()) {
        const auto uid = ParseNumber(rest);
        if (!uid) throw RuntimeError("command line: watched player id is not a number");
        client.dispatch.SetWatchedPlayer(*uid);
    }

    client.matches.ApplyLaunchMatchType();
}

void Connection::ShowRoomText(const QString& room) {
    Label& location = *client.table.Location;
    location.SetCaption(gbk::FromQString(room));
    if (client.session.IsSmallLayout()) location.SetFontSize(10);
    if (room.size() > 10) location.SetFontSize(location.FontSize() - 2);
}
