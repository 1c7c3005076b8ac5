// The table client: started by the game hall with its command line.
#include "app/client.h"
#include "platform/clock.h"
#include "platform/event_log.h"
#include "platform/fonts.h"
#include "platform/hall_link.h"
#include "platform/control_dump.h"
#include "platform/notifier.h"
#include "platform/process.h"
#include "platform/save_file.h"
#include "platform/shell.h"
#include "platform/sound_out.h"
#include "platform/web_engine.h"

#include <QApplication>
#include <QFont>
#include <memory>

int main(int argc, char** argv) {
    save_file::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    // Closing the last window does not end the event loop; the table window's close event goes to
    // MainForm_Unload instead.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(QFont(CJK_FONT, 9));
    const EventLog log = EventLog::FromEnvironment();
    // The joined arguments become the command line that ParseCommandLine trims and splits at its
    // "$" fields.
    Process process(QCoreApplication::applicationDirPath().toStdString(),
                    Process::JoinArguments(argc, argv), log);
    SystemClock clock;
    HallLink hall(HallLink::DefaultSocketFolder());
    Notifier notifier(log);
    SystemSoundOut sound(process.ProgramFolder() + "/" + SystemSoundOut::LIBRARY_NAME);
    WebEngine web(process.ProgramFolder() + "/" + WebEngine::LIBRARY_NAME);
    Shell shell(log);
    Platform platform{clock, process, hall, notifier, log, sound, web, shell};
    const auto control_dump = ControlDump::InstallFromEnvironment();

    // The client is declared after every platform object, so it is destroyed first and its
    // destructor can still clear the hall link's handler and the error path.
    auto client = std::make_unique<Client>(platform);
    client->connection.MainForm_Load();
    return app.exec();
}
