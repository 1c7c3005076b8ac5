/*
 * Keeps the process-wide state: the program folder without trailing slashes, the joined command
 * line, the single-copy lock, the screen size and the one exit path, which logs, runs the onEnd
 * hook, flushes and calls _exit.
 */
#include "process.h"

#include "event_log.h"

#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QScreen>
#include <QStringList>
#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace {

// "/a/b//" becomes "/a/b", and "/" becomes "".
std::string WithoutTrailingSlash(std::string folder) {
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

struct Process::Lock {
    explicit Lock(const std::string& path) : file(QFile::decodeName(QByteArray::fromStdString(path))) {
        // Only a lock whose process is gone is stale, however old it is.
        file.setStaleLockTime(0);
    }
    QLockFile file;
};

Process::Process(std::string program_folder, QString command_line, const EventLog& log)
    : program_folder_(WithoutTrailingSlash(std::move(program_folder))),
      command_line_(std::move(command_line)),
      log_(log) {}

Process::~Process() = default;

QString Process::JoinArguments(int argc, char** argv) {
    QStringList arguments;
    // Starts at 1 to skip the program's own name; words are not quoted, so one argument "a b"
    // joins the same as "a" and "b".
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments.join(' ');
}

bool Process::PrevInstance() {
    // Once the lock is held, later calls answer false without trying again.
    if (lock_) return false;
    auto lock = std::make_unique<Lock>(program_folder_ + "/.mjtable.lock");
    // A single attempt that does not wait; on failure the unheld lock is destroyed on return.
    if (lock->file.tryLock(0)) {
        lock_ = std::move(lock);
        return false;
    }
    // A folder we cannot lock in (read-only, say) does not stop the game.
    return lock->file.error() == QLockFile::LockFailedError;
}

QSize Process::ScreenSize() const {
    if (screen_override_.isValid()) return screen_override_;
    // Without a QGuiApplication no screen is asked for, and the size falls back to 1024x768.
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    const QScreen* screen = gui ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->size() : QSize(1024, 768);
}

void Process::ReportError(const std::string& text) const {
    log_.Write({"error", text});
    std::fprintf(stderr, "mjtable: error: %s\n", text.c_str());
    std::fflush(stderr);
}

void Process::End(int code) {
    log_.Write({"exit", std::to_string(code)});
    if (onEnd) onEnd(code);
    std::cout.flush();
    std::cerr.flush();
    // _exit skips stdio's own flushing at exit, so every C stream is flushed here first.
    std::fflush(nullptr);
    _exit(code);
}
