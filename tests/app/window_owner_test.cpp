// Every window of the table is owned by the table window, so that a window
// manager keeps it in front of the table: a tool window with the table as its
// parent and, once shown, as its transient parent.
#include "every_window.h"

#include "platform/control_dump.h"
#include "platform/notifier.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace {

TEST(WindowOwner, EveryWindowOfTheTableIsOwnedByIt) {
    TableClient tc;
    Client& client = tc.client();
    QWidget* table = client.mainForm.Widget();
    table->show();
    LoadEveryWindow(client);
    const std::vector<QWidget*> windows = OtherWindows(table);
    ASSERT_GE(windows.size(), 13u);
    for (QWidget* window : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        EXPECT_EQ(window->parentWidget(), table);
        EXPECT_EQ(window->windowType(), Qt::Tool);
        ASSERT_NE(window->windowHandle(), nullptr);
        EXPECT_EQ(window->windowHandle()->transientParent(), table->windowHandle());
    }
}

// A message box opens in front of the table too.
TEST(WindowOwner, MessageBoxIsOwnedByTheTable) {
    TableClient tc;
    Client& client = tc.client();
    client.mainForm.Widget()->show();
    QWidget* parent = nullptr;
    QTimer::singleShot(0, [&parent] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        parent = box->parentWidget();
        box->accept();
    });
    const EventLog off("");
    Notifier notifier(off);
    notifier.MsgBox("text", "title");
    EXPECT_EQ(parent, client.mainForm.Widget());
}

// The control dump lists an owned window's controls under that window alone.
TEST(WindowOwner, ControlDumpKeepsOwnedWindowsApart) {
    TableClient tc;
    tc.client().settlement.Score();
    int listed = 0;
    for (const QJsonValue control : QJsonDocument::fromJson(ControlDumpJson()).array()) {
        if (control["name"] != "State(4)") continue;
        ++listed;
        EXPECT_EQ(control["window"], "Score");
    }
    EXPECT_EQ(listed, 1);
}

}  // namespace
