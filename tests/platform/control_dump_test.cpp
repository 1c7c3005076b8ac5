/*
 * Checks ControlDumpJson and the ControlDump trigger for a form whose controls include a nested
 * panel and a plain QWidget. The JSON is an array with one object per control, holding its window
 * name, rounded box, visibility, picture number and text converted to UTF-8, plus window-relative
 * wx/wy for nested controls. A ControlDump writes that JSON to its file when SIGUSR1 arrives, but
 * only on a later turn of the event loop. InstallFromEnvironment creates one only when
 * MJTABLE_INSPECT is set.
 */
#include "platform/controls.h"
#include "platform/gbk.h"
#include "platform/control_dump.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// Linear search by "name". A missing control yields an empty object, so the later field checks
// fail instead of crashing.
QJsonObject Find(const QByteArray& json, const QString& name) {
    for (const QJsonValue& v : QJsonDocument::fromJson(json).array())
        if (v["name"] == name) return v.toObject();
    return {};
}

class ControlDumpTest : public ::testing::Test {
protected:
    ControlDumpTest() {
        form.Move(10, 20, 300, 200);
        form.SetCaption(gbk::FromUtf8("麻将"));
        // The fractional place 5.4, 6.6 appears in the dump rounded, as x 5 and y 7.
        label.Move(5.4, 6.6, 50, 20);
        label.SetCaption(gbk::FromUtf8("正在连接服务器..."));
        panel.Move(30, 40, 100, 100);
        inner.Move(3, 4, 10, 10);
        // An Image takes its picture's size, so the dump shows w 4 for this 4x3 picture.
        image.SetPicture(301, QImage(4, 3, QImage::Format_ARGB32));
        image.SetVisible(false);
        list.AddItem("a");
        list.AddItem(gbk::FromUtf8("二"));
    }
    Form form{"frmInspect"};
    Label label{form.Widget(), ArrayName("LblName", 2)};
    Image image{form.Widget(), "ImgFace"};
    ListBox list{form.Widget(), "Sysmsg"};
    // A plain QWidget, not a control, so it must be left out. That leaves six entries: the form,
    // label, image, list, panel and inner label.
    QWidget plain{form.Widget()};
    PictureBox panel{form.Widget(), "PicPanel"};
    Label inner{panel.Widget(), "LblInner"};
};

}  // namespace

TEST_F(ControlDumpTest, JsonListsEveryControlWithItsFields) {
    const QByteArray json = ControlDumpJson();
    const QJsonObject l = Find(json, "LblName(2)");
    EXPECT_EQ(l["window"], "frmInspect");
    EXPECT_EQ(l["x"], 5);
    EXPECT_EQ(l["y"], 7);
    EXPECT_EQ(l["w"], 50);
    EXPECT_EQ(l["h"], 20);
    EXPECT_EQ(l["visible"], true);
    EXPECT_EQ(l["picture"], -1);
    EXPECT_EQ(l["text"], QString::fromUtf8("正在连接服务器..."));

    const QJsonObject i = Find(json, "ImgFace");
    EXPECT_EQ(i["picture"], 301);
    EXPECT_EQ(i["visible"], false);
    EXPECT_EQ(i["w"], 4);

    // List items are joined with "\n" in their original order.
    EXPECT_EQ(Find(json, "Sysmsg")["text"], QString::fromUtf8("a\n二"));

    // A nested control's place in its window adds its containers' places.
    const QJsonObject n = Find(json, "LblInner");
    EXPECT_EQ(n["x"], 3);
    // The inner label's x is 3 within the panel; its window place adds the panel's 30, 40, giving
    // 33, 44.
    EXPECT_EQ(n["wx"], 33);
    EXPECT_EQ(n["wy"], 44);

    const QJsonObject f = Find(json, "frmInspect");
    EXPECT_EQ(f["window"], "frmInspect");
    EXPECT_EQ(f["x"], 10);
    EXPECT_EQ(f["text"], QString::fromUtf8("麻将"));
    // The form has never been shown, so it dumps as not visible.
    EXPECT_EQ(f["visible"], false);

    // Widgets that are not controls are left out.
    EXPECT_EQ(QJsonDocument::fromJson(json).array().size(), 6);
}

TEST_F(ControlDumpTest, SignalWritesTheFileOnTheEventLoop) {
    QTemporaryDir dir;
    const QString path = dir.filePath("controls.json");
    ControlDump dump(path);
    // The handler itself writes nothing. The loop below processes events in 10 ms slices for up to
    // 5 s until the file appears.
    ASSERT_EQ(raise(SIGUSR1), 0);
    EXPECT_FALSE(QFile::exists(path));  // nothing is done inside the handler
    const QDeadlineTimer deadline(5000);
    while (!QFile::exists(path) && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(Find(file.readAll(), "LblName(2)")["y"], 7);
}

TEST(ControlDump, InstalledOnlyWhenAsked) {
    unsetenv("MJTABLE_INSPECT");
    EXPECT_EQ(ControlDump::InstallFromEnvironment(), nullptr);
    setenv("MJTABLE_INSPECT", "/tmp/unused.json", 1);
    EXPECT_NE(ControlDump::InstallFromEnvironment(), nullptr);
    // Clears the variable again so that later tests start with it unset.
    unsetenv("MJTABLE_INSPECT");
}
