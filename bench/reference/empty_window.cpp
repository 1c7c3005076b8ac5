// The reference for the client's start-up, idle and memory figures: one
// window, a 50 ms timer that does nothing, and a TCP connect to the server
// named on the command line as soon as the event loop runs.
#include <QApplication>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1024, 768);
    window.showMinimized();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [] {});
    tick.start(50);
    QTcpSocket socket;
    if (argc > 2) socket.connectToHost(QString::fromLocal8Bit(argv[1]), QString(argv[2]).toUShort());
    return app.exec();
}
