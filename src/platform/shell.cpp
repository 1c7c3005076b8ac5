#include "platform/shell.h"

#include "platform/event_log.h"
#include "platform/web_address.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdio>
#include <mutex>

namespace {

// Qt's own message handler, which the masking one hands every message on to.
QtMessageHandler next_message_handler = nullptr;

// A link Qt prints (a page it could not open, say) carries the login key.
void MaskingMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QString masked = QString::fromStdString(MaskedLinks(message.toStdString()));
    if (next_message_handler)
        next_message_handler(type, context, masked);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, masked)));
}

void MaskQtMessages() {
    static std::once_flag installed;
    std::call_once(installed, [] { next_message_handler = qInstallMessageHandler(MaskingMessageHandler); });
}

// The launcher's words: xdg-open, else the first entry of $BROWSER (a list
// split by ":") whose program is installed. Empty when there is none.
QStringList FindLauncher() {
    const QString xdg_open = QStandardPaths::findExecutable("xdg-open");
    if (!xdg_open.isEmpty()) return {xdg_open};
    for (const QString& entry : qEnvironmentVariable("BROWSER").split(':', Qt::SkipEmptyParts)) {
        QStringList words = QProcess::splitCommand(entry);
        if (words.isEmpty()) continue;
        const QString program = QStandardPaths::findExecutable(words.front());
        if (program.isEmpty()) continue;
        words.front() = program;
        return words;
    }
    return {};
}

// The launcher runs on its own with the target where a word says "%s", else
// after its words. Its input and output are not the client's: a link it
// echoes would show the login key.
bool StartLauncher(const QString& target) {
    QStringList words = FindLauncher();
    if (words.isEmpty()) return false;
    QProcess launcher;
    launcher.setProgram(words.takeFirst());
    bool placed = false;
    for (QString& word : words) {
        if (!word.contains("%s")) continue;
        word.replace("%s", target);
        placed = true;
    }
    if (!placed) words.append(target);
    launcher.setArguments(words);
    launcher.setStandardInputFile(QProcess::nullDevice());
    launcher.setStandardOutputFile(QProcess::nullDevice());
    launcher.setStandardErrorFile(QProcess::nullDevice());
    return launcher.startDetached();
}

bool StartsKeyField(const std::string& text, size_t at) {
    return text.compare(at, 2, "z=") == 0 && at > 0 && (text[at - 1] == '?' || text[at - 1] == '&');
}

// A field's value ends only at the next field or the fragment: the key may
// hold quotes, brackets or spaces (a message may show it decoded), and a
// mask that stopped at one of them would show the rest of the key. Text
// after a link in a message is masked with it.
bool EndsValue(char c) { return c == '&' || c == '#'; }

}  // namespace

Shell::Shell(const EventLog& log) : log_(log) { MaskQtMessages(); }

bool Shell::Open(const std::string& address) {
    if (!IsWebUrl(WebUrl(address))) return false;
    return LogOpening(MaskedLinks(address)) && Launch(address);
}

bool Shell::OpenFolder(const std::string& folder) { return LogOpening(folder) && LaunchFolder(folder); }

bool Shell::LogOpening(const std::string& shown) const {
    if (!HasLauncher()) {
        log_.Write({"open", shown, "no launcher"});
        return false;
    }
    log_.Write({"open", shown});
    return true;
}

bool Shell::HasLauncher() const { return !FindLauncher().isEmpty(); }

// One character per byte, as the address was checked.
bool Shell::Launch(const std::string& address) {
    return StartLauncher(QString::fromLatin1(address.data(), static_cast<qsizetype>(address.size())));
}

bool Shell::LaunchFolder(const std::string& folder) {
    return StartLauncher(QUrl::fromLocalFile(QString::fromStdString(folder)).toString(QUrl::FullyEncoded));
}

std::string MaskedLinks(const std::string& text) {
    std::string masked;
    masked.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        if (!StartsKeyField(text, at)) {
            masked += text[at++];
            continue;
        }
        masked += "z=*";
        for (at += 2; at < text.size() && !EndsValue(text[at]);) ++at;
    }
    return masked;
}
