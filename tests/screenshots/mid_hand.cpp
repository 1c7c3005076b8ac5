// The mid-hand picture: the frames of a scripted hand (mid_hand.bin, written
// by record_mid_hand.py) go through the client's receiving routines and its
// dispatcher, and the local player answers its chow prompt with the buttons,
// as a player would; the picture is taken at the prompt that ends the
// recording, which offers a kong.
#include "mid_hand.h"

#include "replay.h"
#include "connection/commands.h"

#include <QCoreApplication>
#include <QTest>

namespace {

void ClickIfShown(Image& control) {
    if (control.Visible() && control.Widget()->isEnabled()) {
        QTest::mouseClick(control.Widget(), Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
    }
}

// A prompt offering the local player a chow: the chow button, then the
// first pair when the client shows the choice.
void AnswerChow(TableClient& tc, const uint8_t* frame) {
    const bool prompt = frame[3] == CMD_PROMPT;
    const bool local = (frame[6] & 15) == (tc.table().custom[0].seat & 15);
    if (!prompt || !local || !(frame[9] & ACT_CHI)) return;
    ClickIfShown(*tc.table().Operation[0]);
    ClickIfShown(*tc.table().Chi[0]);
}

}  // namespace

bool DealtTable::Deal() {
    Connection& c = tc.client().connection;
    c.TimerBong.SetEnabled(false);
    // As after an accepted login, which the recording leaves out: the
    // player's clicks count at the table.
    c.g_table_active = -1;
    // The name the recording's local player sits under.
    tc.table().SetLocalName("alice");
    return ReplayRecording(tc, MJ_MID_HAND, [this](const uint8_t* frame) { AnswerChow(tc, frame); });
}

bool MidHandShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save) {
    DealtTable dealt;
    return dealt.Deal() && save(dealt.tc.client().mainForm.Pic1.Widget(), path);
}
