/*
 * Builds a client over fakes in a temporary folder, with helpers that drive its start-up and main
 * timer by hand. The process's end handler throws ProcessEnded, which Load catches to report that
 * start-up ended the process. Tick and WaitConnected then step the timer and wait for the socket,
 * and Logged reads back the event log written into the same folder.
 */
#include "test_client.h"

#include "gif_builder.h"
#include "platform/gbk.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

TestClient::TestClient(const QString& command_line) {
    process = std::make_unique<Process>(folder.path().toStdString(), command_line, log);
    // Throwing stops the running routine where it ends the process, so nothing after that point
    // runs.
    process->onEnd = [](int code) { throw ProcessEnded{code}; };
    process->SetScreenSize(QSize(1024, 768));
    notifier.onBox = [this](const std::string& text, const std::string& title) {
        boxes.push_back(gbk::ToUtf8(title) + "|" + gbk::ToUtf8(text));
    };
    platform = std::make_unique<Platform>(Platform{clock, *process, hall, notifier, log, sound, web, shell});
    client = std::make_unique<Client>(*platform);
}

TestClient::~TestClient() = default;

std::string TestClient::Path(const std::string& name) const {
    return folder.path().toStdString() + "/" + name;
}

std::vector<std::vector<std::string>> TestClient::Logged(const std::string& kind) const {
    std::vector<std::vector<std::string>> lines;
    std::ifstream file(Path("events.log"));
    for (std::string line; std::getline(file, line);) {
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        // Splits on tabs: for kind "x", the line "x\ta\tb" yields {"a", "b"}, and empty lines are
        // skipped.
        if (!fields.empty() && fields[0] == kind) lines.emplace_back(fields.begin() + 1, fields.end());
    }
    return lines;
}

QString HallLine(uint16_t port, std::initializer_list<std::pair<int, QString>> fields) {
    QStringList values = {"alice", "KEY123", "127.0.0.1", QString::number(port), "新手房", "0", "", "0", "", "",
                          "0", "", "", "1", "0"};
    // Field numbers count from 1: {4, "9000"} replaces the port. The joined line ends with an
    // extra '$'.
    for (const auto& [number, value] : fields) values[number - 1] = value;
    return values.join('$') + '$';
}

bool Load(TestClient& t) {
    try {
        t.client->connection.MainForm_Load();
        return false;
    } catch (const ProcessEnded&) {
        return true;
    }
}

bool LoadTickByHand(TestClient& t) {
    const bool ended = Load(t);
    // Switching the timer off here leaves each further tick to Tick.
    t.client->connection.TimerBong.SetEnabled(false);
    return ended;
}

void Tick(Connection& c, int count) {
    for (int i = 0; i < count; ++i) {
        // Switching it off before the call lets the check below see only what the tick itself
        // switched back on.
        c.TimerBong.SetEnabled(false);
        c.TimerBong_Timer();
        EXPECT_TRUE(c.TimerBong.Enabled()) << "TimerBong off after a tick";
        c.TimerBong.SetEnabled(false);
    }
}

bool WaitConnected(Connection& c) {
    return QTest::qWaitFor([&] { return c.Winsock1.State() == TcpLink::StateConnected; });
}

void ProvidePictures(TestClient& t, std::initializer_list<int> ids) {
    const QByteArray gif = giffix::Header(1, 1, {qRgb(0, 0, 0), qRgb(255, 255, 255)}) +
                           giffix::ImageBlock(giffix::Solid(0, 0, 1, 1, 0)) + ";";
    const QString root = t.folder.path() + "/resources";
    QDir().mkpath(root + "/pictures");
    for (int id : ids) {
        QFile file(QStringLiteral("%1/pictures/%2.gif").arg(root).arg(id));
        // A failed open or short write is reported, and the loop goes on with the next id.
        if (!file.open(QIODevice::WriteOnly) || file.write(gif) != gif.size()) ADD_FAILURE() << "picture " << id;
    }
    // From here on, the client's loaders read the one-pixel files from this folder.
    t.client->media.pictures = PictureSource(root);
}
