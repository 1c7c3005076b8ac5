#include "test_client.h"

#include "platform/gbk.h"

TestClient::TestClient(const QString& command_line) {
    process = std::make_unique<Process>(folder.path().toStdString(), command_line, log);
    process->onEnd = [](int code) { throw ProcessEnded{code}; };
    process->SetScreenSize(QSize(1024, 768));
    notifier.onBox = [this](const std::string& text, const std::string& title) {
        boxes.push_back(gbk::ToUtf8(title) + "|" + gbk::ToUtf8(text));
    };
    platform = std::make_unique<Platform>(Platform{clock, *process, hall, notifier, log, sound});
    client = std::make_unique<Client>(*platform);
}

TestClient::~TestClient() = default;

std::string TestClient::Path(const std::string& name) const {
    return folder.path().toStdString() + "/" + name;
}

QString HallLine(uint16_t port, std::initializer_list<std::pair<int, QString>> fields) {
    QStringList values = {"alice", "KEY123", "127.0.0.1", QString::number(port), "新手房", "0", "", "0", "", "",
                          "0", "", "", "1", "0"};
    for (const auto& [number, value] : fields) values[number - 1] = value;
    return values.join('$') + '$';
}
