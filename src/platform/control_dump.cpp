#include "platform/control_dump.h"

#include "platform/save_file.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Write end of the control dump's socket pair: the signal handler only wakes the
// Qt thread through it; the work happens there.
volatile sig_atomic_t g_wake_fd = -1;
struct sigaction g_previous_action;

extern "C" void OnDumpSignal(int) {
    const int saved_errno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(g_wake_fd, &byte, 1);
    errno = saved_errno;
}

QString TextOf(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    if (auto* list = qobject_cast<const QListWidget*>(widget)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        return items.join('\n');
    }
    return widget->isWindow() ? widget->windowTitle() : QString();
}

QJsonObject Describe(const QWidget* widget) {
    const QVariant picture = widget->property("mjPicture");
    // A window's geometry is on the screen, any other control's in its container.
    const QRect box = widget->geometry();
    // Where the control lies in its window, for a pointer driven from outside.
    const QPoint in_window = widget->isWindow() ? QPoint() : widget->mapTo(widget->window(), QPoint());
    QJsonObject described{
        {"name", widget->objectName()},
        {"window", widget->window()->objectName()},
        {"x", box.x()},
        {"y", box.y()},
        {"w", box.width()},
        {"h", box.height()},
        {"wx", in_window.x()},
        {"wy", in_window.y()},
        {"visible", !widget->isHidden()},
        {"picture", picture.isValid() ? picture.toInt() : -1},
        {"text", TextOf(widget)},
        {"enabled", widget->isEnabled()},
    };
    // A caption's colour, as #rrggbb.
    if (qobject_cast<const QLabel*>(widget))
        described.insert("color", widget->palette().color(QPalette::WindowText).name());
    return described;
}

bool IsControl(const QWidget* widget) { return widget->property("mjControl").toBool(); }

}  // namespace

QByteArray ControlDumpJson() {
    QJsonArray controls;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (IsControl(window)) controls.append(Describe(window));
        // The windows the table owns are listed on their own.
        for (const QWidget* child : window->findChildren<QWidget*>())
            if (IsControl(child) && child->window() == window) controls.append(Describe(child));
    }
    return QJsonDocument(controls).toJson(QJsonDocument::Indented);
}

ControlDump::ControlDump(QString path) : path_(std::move(path)) {
    if (g_wake_fd != -1) throw std::logic_error("a control dump is already installed");
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds_) != 0)
        throw std::runtime_error("control dump: socketpair failed");
    g_wake_fd = fds_[1];
    notifier_ = std::make_unique<QSocketNotifier>(fds_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { WriteFile(); });

    struct sigaction action {};
    action.sa_handler = OnDumpSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &action, &g_previous_action);
}

ControlDump::~ControlDump() {
    sigaction(SIGUSR1, &g_previous_action, nullptr);
    g_wake_fd = -1;
    notifier_.reset();
    close(fds_[0]);
    close(fds_[1]);
}

std::unique_ptr<ControlDump> ControlDump::InstallFromEnvironment() {
    const QString path = qEnvironmentVariable("MJTABLE_INSPECT");
    return path.isEmpty() ? nullptr : std::make_unique<ControlDump>(path);
}

void ControlDump::WriteFile() {
    // Several signals may have queued several bytes; one file answers them all.
    char drain[64];
    while (read(fds_[0], drain, sizeof drain) > 0) {
    }
    // Written under a temporary name and renamed, so a reader never sees half a file.
    const QByteArray json = ControlDumpJson();
    const std::string error = save_file::SaveWhole(path_, std::string_view(json.constData(), json.size()));
    if (!error.empty()) qWarning("control dump: cannot write %s: %s", qPrintable(path_), error.c_str());
}
