// The SOCKS5 handshake: as bytes in and out without a socket; then on the
// socket, against a real proxy in front of the game server and against a
// scripted one for answers a real proxy does not give on demand.
#include "connection/commands.h"
#include "connection/socks5.h"
#include "fake_hall.h"
#include "game_server.h"
#include "tcp_recorder.h"
#include "platform/gbk.h"
#include "test_client.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

// Copies the bytes unchanged, so expectations can compare std::vector values and gtest prints them
// byte by byte.
Bytes ToBytes(const QByteArray& data) { return {data.begin(), data.end()}; }
QByteArray ToQBytes(const Bytes& data) { return QByteArray(reinterpret_cast<const char*>(data.data()), data.size()); }

// A scripted proxy answers what the test says.
void Send(TcpRecorder& proxy, const Bytes& bytes) { proxy.Send(ToQBytes(bytes)); }
// Bytes the proxy received from `from` on.
Bytes From(const TcpRecorder& proxy, int from) { return ToBytes(proxy.received.mid(from)); }

// A client started with proxy type 5 towards the given proxy port.
struct ProxiedClient {
    ProxiedClient(uint16_t proxy_port, const QString& host = "127.0.0.1", uint16_t port = 8000,
                  const QString& user = "u1", const QString& password = "p12")
        : t(HallLine(port, {{3, host}, {6, "5"}, {7, "127.0.0.1"}, {8, QString::number(proxy_port)}, {9, user}, {10, password}})) {
        // Loading the form opens the connection to the proxy, so by the time the constructor
        // returns the client is on its way to sending kGreeting.
        t.client->connection.MainForm_Load();
    }
    Connection& c() { return t.connection(); }
    TestClient t;
};

// SOCKS version 5 offering two methods, 0 (no authentication) and 2 (user name and password); this
// is what Start returns and what the proxy sees first.
const Bytes kGreeting = {5, 2, 0, 2};

Bytes ConnectIpv4(std::array<uint8_t, 4> address, uint16_t port) {
    return {5, 1, 0, 1, address[0], address[1], address[2], address[3], uint8_t(port >> 8), uint8_t(port & 255)};
}

Bytes ConnectDomain(const std::string& name, uint16_t port) {
    // Address type 3 carries a one-byte name length before the name; for "game.example" that is
    // 12, and port 443 then ends the request as 1, 187.
    Bytes request = {5, 1, 0, 3, uint8_t(name.size())};
    request.insert(request.end(), name.begin(), name.end());
    request.push_back(uint8_t(port >> 8));
    request.push_back(uint8_t(port & 255));
    return request;
}

// --- the handshake without a socket ------------------------------------------

Socks5Target Target(const std::string& host = "127.0.0.1", uint16_t port = 8000, const std::string& user = "u1",
                    const std::string& password = "p12") {
    // The length fields are filled from the strings here, but a Socks5Target can carry lengths
    // that differ from its strings, as the double-byte case in
    // RequestsNameTheServerAndTheAccountByteForByte does.
    return {user, uint8_t(user.size()), password, uint8_t(password.size()), host, port};
}

// One answer of the proxy and what the handshake makes of it. `whole` is the
// number of bytes it is judged by (all of them unless bytes follow it).
struct Exchange {
    Bytes reply;
    ProxyAnswer::Kind kind;
    Bytes bytes = {};
    const char* text = nullptr;
    size_t whole = 0;
    // A zero `whole` means the reply is judged at its last byte; a nonzero one marks where the
    // answer ends and leftover game bytes begin, e.g. 11 for the name reply: 4 header bytes, 1
    // length, 4 name bytes, 2 port bytes, followed by 0xAA, 0xBB.
    size_t Whole() const { return whole ? whole : reply.size(); }
};

struct Path {
    const char* name;
    Socks5Target target;
    std::vector<Exchange> exchanges;
};

// Passes the half-open range [from, to) of `bytes` to the handshake in one call, so a split is
// replayed as consecutive Receive calls on the same handshake.
ProxyAnswer Feed(Socks5Handshake& h, const Bytes& bytes, size_t from, size_t to) {
    return h.Receive(bytes.data() + from, to - from);
}

void ExpectAnswer(const ProxyAnswer& got, const Exchange& want) {
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.bytes, want.bytes);
    // A null text is compared as an empty string, so answers that carry no text match whether the
    // handshake leaves it null or empty.
    EXPECT_STREQ(got.text ? got.text : "", want.text ? want.text : "");
}

// Sub-negotiation version 1, then length 2 and "u1", then length 3 and "p12", matching Target()'s
// defaults.
const Bytes kAuthU1P12 = {1, 2, 'u', '1', 3, 'p', '1', '2'};
const Bytes kIpv4Reply = {5, 0, 0, 1, 10, 1, 2, 3, 0x9C, 0x41};

Bytes Join(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each path is replayed answer by answer from a fresh handshake; the answers before the one under
// test are fed whole and must give their own expected results first.
const Path kPaths[] = {
    {"authentication, IPv4 server, IPv4 reply", Target(),
     {{{5, 2}, ProxyAnswer::Send, kAuthU1P12},
      {{1, 0}, ProxyAnswer::Send, ConnectIpv4({127, 0, 0, 1}, 8000)},
      {kIpv4Reply, ProxyAnswer::Opened}}},
    {"no authentication, named server, name reply with game bytes behind", Target("game.example", 443),
     {{{5, 0}, ProxyAnswer::Send, ConnectDomain("game.example", 443)},
      {{5, 0, 0, 3, 4, 'p', 'r', 'x', 'y', 0x1F, 0x40, 0xAA, 0xBB}, ProxyAnswer::Opened, {0xAA, 0xBB}, nullptr, 11}}},
    {"IPv6 reply", Target("10.0.0.5", 8000),
     {{{5, 0}, ProxyAnswer::Send, {5, 1, 0, 1, 10, 0, 0, 5, 31, 64}},
      {Join({5, 0, 0, 4}, Bytes(18, 7)), ProxyAnswer::Opened}}},
    {"greeting without an acceptable method", Target(), {{{5, 255}, ProxyAnswer::Refused, {}, "请求代理失败！"}}},
    {"greeting of another version", Target(), {{{4, 0}, ProxyAnswer::Refused, {}, "请求代理失败！"}}},
    {"authentication refused", Target(),
     {{{5, 2}, ProxyAnswer::Send, kAuthU1P12}, {{1, 1}, ProxyAnswer::Refused, {}, "代理服务器用户验证失败！"}}},
    {"CONNECT refused", Target(),
     {{{5, 0}, ProxyAnswer::Send, ConnectIpv4({127, 0, 0, 1}, 8000)},
      {{5, 5}, ProxyAnswer::Refused, {}, "通过代理连接主站失败！"}}},
    {"CONNECT reply of an unknown address type", Target(),
     {{{5, 0}, ProxyAnswer::Send, ConnectIpv4({127, 0, 0, 1}, 8000)},
      {{5, 0, 0, 9, 0}, ProxyAnswer::Refused, {}, "通过代理连接主站失败！"}}},
};

// The pieces an answer arrives in: whole, in two at every point before the
// byte it is judged at, and byte by byte up to that byte.
std::vector<std::vector<size_t>> Splits(const Exchange& e) {
    std::vector<std::vector<size_t>> splits;
    // Cut 0 stands for the answer arriving whole; each cut k sends k bytes first and the rest
    // second. For a two-byte answer this yields {}, {1} and the byte-wise {1}.
    for (size_t cut = 0; cut < e.Whole(); ++cut) splits.push_back(cut ? std::vector<size_t>{cut} : std::vector<size_t>{});
    std::vector<size_t> bytewise;
    // Byte-wise cuts stop at Whole() - 1, so the final Feed holds the judging byte together with
    // any bytes behind it, as the name reply with game bytes requires.
    for (size_t k = 1; k < e.Whole(); ++k) bytewise.push_back(k);
    splits.push_back(bytewise);
    return splits;
}

// Every answer of every path is judged exactly when the bytes it is judged
// by are in, however it is split.
TEST(Socks5, EveryReplyIsJudgedOnceWholeHoweverItIsSplit) {
    for (const Path& path : kPaths) {
        for (size_t at = 0; at < path.exchanges.size(); ++at) {
            const Exchange& split = path.exchanges[at];
            for (const std::vector<size_t>& cuts : Splits(split)) {
                SCOPED_TRACE(testing::Message() << path.name << ", answer " << at << ", " << cuts.size() + 1 << " pieces");
                Socks5Handshake h;
                // Start returns the greeting and sets step 2; every later answer is measured
                // against that starting state.
                ASSERT_EQ(h.Start(path.target), kGreeting);
                EXPECT_EQ(h.g_proxy_step, 2);
                for (size_t i = 0; i < at; ++i) {
                    const Exchange& before = path.exchanges[i];
                    ExpectAnswer(Feed(h, before.reply, 0, before.reply.size()), before);
                }
                size_t from = 0;
                for (size_t cut : cuts) {
                    // Every piece that stops short of the judging byte must leave the handshake
                    // waiting; an answer judged early would fail here, naming the byte it was
                    // judged at.
                    ASSERT_EQ(Feed(h, split.reply, from, cut).kind, ProxyAnswer::Wait) << "judged at byte " << cut - 1;
                    from = cut;
                }
                // The last piece runs from the final cut to the end of the reply, including any
                // game bytes behind the judging byte, which must come back in the answer's bytes.
                ExpectAnswer(Feed(h, split.reply, from, split.reply.size()), split);
            }
        }
    }
}

TEST(Socks5, StepsMoveByTheAnswersAndStayOnARefusal) {
    // `steps` holds g_proxy_step after each reply: 2 after the greeting, 4 once the authentication
    // request is sent, 6 once CONNECT is sent; a refusal leaves the step where it was.
    struct Case { std::vector<Bytes> replies; std::vector<int> steps; };
    const Case cases[] = {
        {{{5, 2}, {1, 0}, kIpv4Reply}, {4, 6, 6}},
        {{{5, 0}, kIpv4Reply}, {6, 6}},
        {{{5, 1}}, {2}},
        {{{5, 2}, {1, 1}}, {4, 4}},
    };
    for (const Case& row : cases) {
        Socks5Handshake h;
        h.Start(Target());
        std::vector<int> steps;
        for (const Bytes& reply : row.replies) {
            h.Receive(reply.data(), reply.size());
            steps.push_back(h.g_proxy_step);
        }
        EXPECT_EQ(steps, row.steps);
    }
}

TEST(Socks5, RequestsNameTheServerAndTheAccountByteForByte) {
    struct Case { Socks5Target target; Bytes greeting_reply; Bytes request; };
    const Case cases[] = {
        {Target("127.0.0.1", 20001), {5, 0}, ConnectIpv4({127, 0, 0, 1}, 20001)},
        {Target("10.0.0.5", 8000), {5, 0}, {5, 1, 0, 1, 10, 0, 0, 5, 31, 64}},
        {Target("localhost", 8000), {5, 0}, ConnectDomain("localhost", 8000)},
        {Target("1.2.3", 8000), {5, 0}, ConnectDomain("1.2.3", 8000)},
        {Target("256.0.0.1", 8000), {5, 0}, ConnectDomain("256.0.0.1", 8000)},
        {Target("1.2.3.4.5", 8000), {5, 0}, ConnectDomain("1.2.3.4.5", 8000)},
        {Target("h", 8000, "ab", "xyz"), {5, 2}, {1, 2, 'a', 'b', 3, 'x', 'y', 'z'}},
        // A double-byte character goes out as one 0; an empty account as two lengths of 0.
        {{"\xD6\xD0" "a", 2, "", 0, "h", 1}, {5, 2}, {1, 2, 0, 'a', 0}},
    };
    for (const Case& row : cases) {
        Socks5Handshake h;
        h.Start(row.target);
        const ProxyAnswer answer = h.Receive(row.greeting_reply.data(), row.greeting_reply.size());
        EXPECT_EQ(answer.kind, ProxyAnswer::Send);
        EXPECT_EQ(answer.bytes, row.request) << row.target.server_host;
    }
}

TEST(Socks5, BufferOverflowsAt1024UnjudgedBytes) {
    // 1023 held bytes still wait for more, the 1024th makes the buffer overflow; zeros are used so
    // the content plays no part in the result.
    for (size_t count : {1023u, 1024u}) {
        Socks5Handshake h;
        // Reset is called instead of Start, so no greeting is produced and the bytes are held from
        // an empty buffer.
        h.Reset();
        const Bytes bytes(count, 0);
        EXPECT_EQ(h.Receive(bytes.data(), bytes.size()).kind, count < 1024 ? ProxyAnswer::Wait : ProxyAnswer::Overflow);
    }
}

// --- the socket side -------------------------------------------------------------

TEST(Proxy, RepliesSplitIntoSingleBytesAreJudgedWhole) {
    FakeHall hall;
    TcpRecorder proxy;
    ProxiedClient client(proxy.Port());
    Connection& c = client.c();
    // The first four bytes on the wire must be the greeting, before any answer from the proxy.
    ASSERT_TRUE(proxy.WaitForBytes(4));
    EXPECT_EQ(From(proxy, 0), kGreeting);
    EXPECT_EQ(c.g_logged_in, -1);
    EXPECT_TRUE(c.g_link_watch_on);

    // An answer is judged only with both bytes in, never on a stale byte.
    Send(proxy, {5});
    // g_proxy_write counts the bytes held for the current answer; once it reads 1, the lone 5 has
    // been received and held, not judged.
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.socks5.g_proxy_write == 1; }));
    // A marker written behind anything the client answered shows it answered nothing.
    const uint8_t marker = 0xEE;
    // If the client had answered the lone byte, its reply would reach the proxy before the marker,
    // so received size 5 with the marker last proves nothing was sent.
    c.Winsock1.SendData(&marker, 1);
    EXPECT_TRUE(proxy.WaitForBytes(5));
    EXPECT_EQ(proxy.received.back(), char(marker));
    // Dropping the marker keeps the offsets below (4 greeting, 8 authentication, 10 CONNECT bytes,
    // so 12 and 22) aligned with what the client itself sent.
    proxy.received.chop(1);
    EXPECT_EQ(c.socks5.g_proxy_step, 2);
    Send(proxy, {2});
    ASSERT_TRUE(proxy.WaitForBytes(12));
    EXPECT_EQ(From(proxy, 4), (Bytes{1, 2, 'u', '1', 3, 'p', '1', '2'}));

    Send(proxy, {1});
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.socks5.g_proxy_write == 1; }));
    Send(proxy, {0});
    ASSERT_TRUE(proxy.WaitForBytes(22));
    EXPECT_EQ(From(proxy, 12), ConnectIpv4({127, 0, 0, 1}, 8000));

    // The CONNECT answer is taken whole: none of it reaches the receive ring.
    const Bytes reply = {5, 0, 0, 1, 10, 1, 2, 3, 0x9C, 0x41};
    // Every reply byte but the last is sent alone and must be held (g_proxy_write rising to i + 1)
    // without the tunnel opening, which g_direct_socket staying 0 shows.
    for (size_t i = 0; i + 1 < reply.size(); ++i) {
        Send(proxy, {reply[i]});
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.socks5.g_proxy_write == int(i) + 1; }));
        EXPECT_EQ(c.g_direct_socket, 0) << "opened after byte " << i;
    }
    EXPECT_FALSE(c.TimerBong.Enabled());
    Send(proxy, {reply.back()});
    // The login frame follows the CONNECT request at offset 22, sent as soon as the tunnel opens.
    ASSERT_TRUE(proxy.WaitForBytes(22 + FRAME_SIZE));
    EXPECT_EQ(From(proxy, 22), Bytes(c.g_login_frame.begin(), c.g_login_frame.end()));
    EXPECT_EQ(c.g_login_frame[3], CMD_LOGIN);
    EXPECT_EQ(c.g_direct_socket, -1);
    // RecvWaiting being 0 shows no byte of the ten-byte CONNECT reply was passed on as game data.
    EXPECT_EQ(c.link.RecvWaiting(), 0);
    EXPECT_TRUE(c.TimerBong.Enabled());
    EXPECT_FALSE(c.TimerProxy.Enabled());
    EXPECT_EQ(gbk::ToUtf8(client.t.client->table.Sysmsg[0]->List(0)), "连接代理服务器成功！");
    EXPECT_TRUE(hall.WaitForPost(771));
    EXPECT_TRUE(client.t.boxes.empty());
}

TEST(Proxy, GameBytesBehindTheConnectReplyGoToTheReceiveRing) {
    TcpRecorder proxy;
    ProxiedClient client(proxy.Port(), "localhost", 8000);
    Connection& c = client.c();
    ASSERT_TRUE(proxy.WaitForBytes(4));
    Send(proxy, {5, 0});  // no authentication: CONNECT follows at once
    const Bytes request = ConnectDomain("localhost", 8000);
    // Without authentication the CONNECT request follows the greeting at offset 4, its length set
    // by the name "localhost".
    ASSERT_TRUE(proxy.WaitForBytes(4 + int(request.size())));
    EXPECT_EQ(From(proxy, 4), request);

    const Frame first = MakeFrame(CMD_LOGIN, {{15, 1}, {100, 0x5A}});
    Bytes piece = {5, 0, 0, 3, 4, 'p', 'r', 'x', 'y', 0x1F, 0x40};
    piece.insert(piece.end(), first.begin(), first.end());
    // Three extra bytes behind a whole frame check that a trailing partial frame is also kept in
    // the receive ring.
    piece.insert(piece.end(), {1, 2, 3});
    Send(proxy, piece);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.g_direct_socket == -1; }));
    // The 11-byte name reply is consumed and everything behind it, FRAME_SIZE + 3 bytes, waits in
    // the ring.
    ASSERT_EQ(c.link.RecvWaiting(), FRAME_SIZE + 3);
    c.ReadPacket();
    EXPECT_EQ(c.Received().Bytes(), first);
    EXPECT_TRUE(c.g_data_arrived);
}

TEST(Proxy, RefusedAnswerClosesTheSocketWithItsText) {
    struct Case { std::vector<Bytes> answers; const char* text; };
    const Case cases[] = {
        {{{5, 255}}, "请求代理失败！"},
        {{{4, 0}}, "请求代理失败！"},
        {{{5, 2}, {1, 1}}, "代理服务器用户验证失败！"},
        {{{5, 0}, {5, 5}}, "通过代理连接主站失败！"},
        {{{5, 0}, {5, 0, 0, 9, 0}}, "通过代理连接主站失败！"},
    };
    for (const Case& row : cases) {
        TcpRecorder proxy;
        ProxiedClient client(proxy.Port());
        Connection& c = client.c();
        ASSERT_TRUE(proxy.WaitForBytes(4));
        for (const Bytes& answer : row.answers) {
            const int before = proxy.received.size();
            Send(proxy, answer);
            // An answer that is not final makes the client send its next request, while a final
            // refusal shows a box instead; waiting for either keeps each answer from being sent
            // before the previous one was handled.
            ASSERT_TRUE(QTest::qWaitFor([&] { return proxy.received.size() > before || !client.t.boxes.empty(); }));
        }
        // Boxes are recorded with a leading "|", and exactly one must appear, carrying the text
        // for that stage.
        ASSERT_EQ(client.t.boxes, std::vector<std::string>{std::string("|") + row.text});
        EXPECT_EQ(c.Winsock1.State(), TcpLink::StateClosed);
        EXPECT_TRUE(proxy.WaitForEnd());
        EXPECT_EQ(c.g_direct_socket, 0);
        EXPECT_FALSE(c.TimerProxy.Enabled());
        EXPECT_FALSE(c.TimerBong.Enabled());
    }
}

TEST(Proxy, SilentOrUnreachableProxyFailsWithinTheTimeLimit) {
    TcpRecorder silent;
    ProxiedClient waiting(silent.Port());
    Connection& c = waiting.c();
    ASSERT_TRUE(silent.WaitForBytes(4));
    EXPECT_TRUE(c.TimerProxy.Enabled());
    EXPECT_EQ(c.TimerProxy.Interval(), PROXY_TIME_LIMIT_MS);
    // Firing the timer by hand stands in for waiting out PROXY_TIME_LIMIT_MS.
    c.TimerProxy.Fire();
    EXPECT_EQ(waiting.t.boxes, std::vector<std::string>{"|请求代理失败！"});
    EXPECT_EQ(c.Winsock1.State(), TcpLink::StateClosed);
    EXPECT_TRUE(silent.WaitForEnd());

    uint16_t closed_port = 0;
    {
        // The recorder is destroyed at the end of this scope, so its port is used for a connection
        // attempt after it has stopped listening.
        TcpRecorder gone;
        closed_port = gone.Port();
    }
    ProxiedClient unreachable(closed_port);
    // The failure box appears without the timer being fired by hand, and TimerProxy is off
    // afterwards.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !unreachable.t.boxes.empty(); }));
    EXPECT_EQ(unreachable.t.boxes, std::vector<std::string>{"|请求代理失败！"});
    EXPECT_FALSE(unreachable.c().TimerProxy.Enabled());
}

// --- a real proxy ------------------------------------------------------------

// microsocks on 127.0.0.1 with user name and password authentication.
class Microsocks {
public:
    Microsocks(const QString& user, const QString& password) {
        const QString program = QStandardPaths::findExecutable("microsocks");
        if (program.isEmpty()) return;
        // Up to 20 random ports in 20000 to 31999 are tried; each must accept a probe listener
        // first, and the process must then accept connections and still be running before its port
        // is recorded.
        for (int tries = 0; tries < 20; ++tries) {
            const auto port = static_cast<uint16_t>(20000 + QRandomGenerator::global()->bounded(12000));
            if (!Free(port)) continue;
            process_.start(program, {"-i", "127.0.0.1", "-p", QString::number(port), "-u", user, "-P", password});
            // The Running check comes after Listening, so a process that exited during the wait is
            // not taken as started.
            if (process_.waitForStarted() && Listening(port) && process_.state() == QProcess::Running) {
                port_ = QString::number(port);
                return;
            }
            // A failed try is killed before the next port is picked, so at most one process is
            // left running.
            Stop();
        }
    }
    ~Microsocks() { Stop(); }
    // Empty when no proxy could be started.
    const QString& Port() const { return port_; }

private:
    static bool Free(uint16_t port) {
        QTcpServer probe;
        // The probe server closes when it goes out of scope, leaving the port free for the proxy
        // once this returns true.
        return probe.listen(QHostAddress::LocalHost, port);
    }
    static bool Listening(uint16_t port) {
        // Polls for up to 2000 ms, each attempt allowing 100 ms to connect.
        return QTest::qWaitFor([port] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            return probe.waitForConnected(100);
        }, 2000);
    }
    void Stop() {
        // Stop is a no-op on a process that never started or already ended, so both the retry loop
        // and the destructor may call it.
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished();
    }
    QProcess process_;
    QString port_;
};

QString ThroughProxy(uint16_t server_port, const QString& proxy_port, const QString& password) {
    // Only the proxy settings are passed, so `server_port` goes to HallLine and the account is
    // always "alice" with the given password.
    return HallLine(server_port, {{6, "5"}, {7, "127.0.0.1"}, {8, proxy_port}, {9, "alice"}, {10, password}});
}

TEST(Proxy, LoginThroughARealProxyAndFramesFlowBothWays) {
    TestGameServer server;
    Microsocks proxy("alice", "s3cret");
    if (proxy.Port().isEmpty()) GTEST_SKIP() << "microsocks is not available";
    TestClient t(ThroughProxy(server.Port(), proxy.Port(), "s3cret"));
    t.client->connection.MainForm_Load();
    Connection& c = t.connection();

    ASSERT_TRUE(server.WaitForFrames(1));
    // The game server sees exactly the client's login frame, showing the proxy delivered it
    // without the handshake bytes.
    EXPECT_EQ(server.frames[0], c.g_login_frame);
    server.Send(MakeFrame(CMD_LOGIN, {{15, 1}}));
    // g_reconnect_allowed reaching -1 shows the server's login answer came back through the proxy.
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.g_reconnect_allowed == -1; }));
    EXPECT_EQ(c.g_logged_in, 0);

    // Calling the keep-alive handler directly sends a second frame whose byte 3 must be the
    // keep-alive command, proving frames also flow from client to server after login.
    c.TimerKeepAlive_Timer();
    ASSERT_TRUE(server.WaitForFrames(2));
    EXPECT_EQ(server.frames[1][3], CMD_KEEPALIVE);
    EXPECT_TRUE(t.boxes.empty());
}

TEST(Proxy, WrongPasswordAtARealProxyIsRefused) {
    TestGameServer server;
    Microsocks proxy("alice", "s3cret");
    if (proxy.Port().isEmpty()) GTEST_SKIP() << "microsocks is not available";
    TestClient t(ThroughProxy(server.Port(), proxy.Port(), "guess"));
    t.client->connection.MainForm_Load();

    ASSERT_TRUE(QTest::qWaitFor([&] { return !t.boxes.empty(); }));
    EXPECT_EQ(t.boxes, std::vector<std::string>{"|代理服务器用户验证失败！"});
    EXPECT_EQ(t.connection().Winsock1.State(), TcpLink::StateClosed);
    // The proxy refuses before any CONNECT, so the game server gets no client within 300 ms and no
    // frames.
    EXPECT_FALSE(server.WaitForClient(300));
    EXPECT_TRUE(server.frames.empty());
}

}  // namespace
