// Under a real X server and window manager: the table window is shown, then
// each window the player opens over it; after the table is raised, as a click
// on it raises it, each window must still stand in front of it, by the window
// manager's stacking list and on the screen.
//   mjwindowstacking <screenshot.png>
// Run by window_stacking.py, which starts the X server and the window manager.
#include "../table/table_client.h"
#include "fake_hall.h"
#include "settlement_board.h"

#include "panels/rules_window.h"
#include "settlement/result_boards.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

void Settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

// The window manager's client windows, bottom first.
std::vector<WId> StackingOrder() {
    QProcess xprop;
    xprop.start("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    xprop.waitForFinished(5000);
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    std::vector<WId> ids;
    const qsizetype hash = out.indexOf('#');
    if (hash < 0) return ids;
    for (const QString& id : out.mid(hash + 1).split(',', Qt::SkipEmptyParts)) ids.push_back(id.trimmed().toULong(nullptr, 16));
    return ids;
}

int Place(const std::vector<WId>& order, WId id) {
    const auto found = std::find(order.begin(), order.end(), id);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

// What the window paints and what the screen shows at one point. A
// stretched picture is scaled by whichever code the processor and the pixel
// format pick, so the screen's copy may differ from the grab by a few levels;
// the table behind differs by far more.
struct Sample {
    QPoint at;
    QColor own, screen;
    bool Match() const {
        constexpr int kLevels = 16;
        return std::abs(own.red() - screen.red()) <= kLevels && std::abs(own.green() - screen.green()) <= kLevels &&
               std::abs(own.blue() - screen.blue()) <= kLevels;
    }
};

// Halfway down the window: at its left edge, a quarter in and in the middle.
std::vector<Sample> ReadSamples(QWidget* window) {
    const QImage own = window->grab().toImage();
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    std::vector<Sample> samples;
    for (const int x : {3, own.width() / 4, own.width() / 2}) {
        const QPoint point(x, own.height() / 2);
        const QPoint at = window->mapToGlobal(point);
        samples.push_back({at, own.pixelColor(point), screen.pixelColor(at)});
    }
    return samples;
}

// The screen shows the window where it stands: at two of the three points
// at least, so that one odd pixel of its border decides nothing.
bool ShownOnScreen(QWidget* window) {
    const std::vector<Sample> samples = ReadSamples(window);
    return std::count_if(samples.begin(), samples.end(), [](const Sample& s) { return s.Match(); }) >= 2;
}

// What the X server and Qt say of a window that failed, for the log.
void Describe(QWidget* window) {
    const QRect frame = window->frameGeometry();
    std::printf("  %s: at %d,%d size %dx%d, visible %d, exposed %d\n", qPrintable(window->objectName()), frame.x(),
                frame.y(), frame.width(), frame.height(), window->isVisible(),
                window->windowHandle() && window->windowHandle()->isExposed());
    for (const Sample& s : ReadSamples(window))
        std::printf("    at %d,%d it paints %s, the screen shows %s\n", s.at.x(), s.at.y(), qPrintable(s.own.name()),
                    qPrintable(s.screen.name()));
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-id", QString::number(window->winId())});
    xwininfo.waitForFinished(5000);
    std::printf("%s", xwininfo.readAllStandardOutput().constData());
}

// Asked again for up to 10 s: on a loaded machine the window manager and the
// X server may take a while to restack and repaint.
bool InFront(QWidget* table, QWidget* window) {
    table->raise();
    table->activateWindow();
    int table_at = -1, window_at = -1;
    bool screen = false;
    for (int tries = 0; tries < 50; ++tries) {
        Settle(200);
        const std::vector<WId> order = StackingOrder();
        table_at = Place(order, table->winId());
        window_at = Place(order, window->winId());
        screen = ShownOnScreen(window);
        if (table_at >= 0 && window_at > table_at && screen) break;
    }
    std::printf("%-12s stacking %d over table %d, on screen: %s\n", qPrintable(window->objectName()), window_at,
                table_at, screen ? "yes" : "no");
    const bool ok = table_at >= 0 && window_at > table_at && screen;
    if (!ok) {
        std::printf("  stacking, bottom first:");
        for (const WId id : StackingOrder()) std::printf(" 0x%lx", static_cast<unsigned long>(id));
        std::printf("\n");
        Describe(table);
        Describe(window);
    }
    return ok;
}

// Hides the window and waits until the window manager has let it go, so that
// it cannot stand over the next window checked.
void HideAndWait(Form& window) {
    const WId id = window.Widget()->winId();
    window.Hide();
    for (int tries = 0; tries < 50 && Place(StackingOrder(), id) >= 0; ++tries) Settle(200);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <screenshot.png>\n", argv[0]);
        return 2;
    }
    QApplication::setFont(QFont("WenQuanYi Micro Hei", 9));
    // The hall that the table restores itself from, as when seated.
    FakeHall hall;
    TableClient tc;
    Client& client = tc.client();
    QWidget* table = client.mainForm.Widget();
    client.mainForm.SetState(Form::Normal);
    client.mainForm.Show();
    Settle(500);
    FillWonHandBoard(tc);
    Settlement& settlement = client.settlement;
    bool ok = true;
    // The won-hand board last: it stays open for the screenshot.
    Form* const score = &settlement.Score();
    const std::pair<Form*, std::function<void()>> windows[] = {
        {&settlement.Hero(), [&] { settlement.ToggleHero(); }},
        {&client.panels.rules.Rules(), [&] { client.panels.rules.ToggleRules(); }},
        {score, [&] { settlement.ToggleScore(1); }},
    };
    for (const auto& [window, open] : windows) {
        open();
        ok &= InFront(table, window->Widget());
        if (window != score) HideAndWait(*window);
    }
    const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(argv[1]));
    std::printf("%s %s\n", saved ? "wrote" : "could not write", argv[1]);
    return ok && saved ? 0 : 1;
}
