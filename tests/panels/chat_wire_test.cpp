// What a player's chat puts on the wire, end to end: two lines typed into
// the chat box, a quick phrase double-clicked in its list and an emoticon
// clicked in the picker reach a game server on 127.0.0.1 as exact frames.
#include "connected_client.h"
#include "word_windows.h"

#include "connection/commands.h"
#include "media/ani_gif.h"
#include "panels/emoticon_picker.h"
#include "panels/quick_phrases.h"
#include "platform/gbk.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// A chat frame as the server must see it: command 19 from SeatBit 2, the
// kind, the addressee's SeatBit, the number, the text from byte 16 and the
// account name from byte 217, all else zero (the echo tag of a login reply
// that carried none included).
Frame ChatFrame(uint8_t kind, uint8_t target, uint8_t number, const std::string& gbk_text, const char* name) {
    Frame f{};
    f[3] = CMD_CHAT;
    f[6] = 2;
    f[9] = kind;
    f[11] = target;
    f[15] = number;
    std::memcpy(&f[16], gbk_text.data(), gbk_text.size());
    std::memcpy(&f[217], name, std::strlen(name));
    return f;
}

// Typed key by key; a character without a key of its own comes as an
// input method gives it, a key event carrying only its text.
void Type(QWidget& box, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, ch.unicode() < 128 ? ch.toUpper().unicode() : 0, Qt::NoModifier, ch);
        QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, ch);
        QCoreApplication::sendEvent(&box, &press);
        QCoreApplication::sendEvent(&box, &release);
    }
}

TEST(ChatWire, LinesPhraseAndEmoticonReachTheServerByteForByte) {
    ConnectedClient s;
    WriteIni(s.t.Path("chat.ini"), {"[Phrase1]", "num=3", "1=大家好", "2=我回来了", "3=再见"});
    ASSERT_TRUE(s.LogIn());
    Client& client = *s.t.client;
    Panels& panels = client.panels;
    client.table.custom[0].seat = 2;
    client.table.custom[0].name = "alice01";
    client.dispatch.Detail[0].username = "alice";
    client.dispatch.Detail[0].ucoin = 5000;

    // Two typed lines, the second once the gate has reopened.
    auto& box = *static_cast<QLineEdit*>(panels.chat.Chat->Widget());
    box.setFocus();
    Type(box, "hello");
    QTest::keyClick(&box, Qt::Key_Return);
    panels.chat.TimerChat->Fire();
    Type(box, QString::fromUtf8("你好 again"));
    QTest::keyClick(&box, Qt::Key_Return);

    // Row 2 of the first list, which the second tab shows.
    Click(*client.table.imgword2);
    QuickPhraseForm& phrases = panels.words.QuickPhrases();
    Click(*phrases.Picture2);
    auto& list = *static_cast<QListWidget*>(phrases.List1->Widget());
    const QPoint row = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row);
    QCoreApplication::processEvents();

    // The fourth emoticon of the first page.
    Click(*client.table.imgword1);
    Click(*panels.words.Emoticons().ucAni_DBQ[3]);

    Tick(s.c, 8);
    const std::vector<Frame> expected = {
        ChatFrame(CHAT_KIND_TEXT, 0, 0, gbk::FromUtf8("alice说道: hello"), ""),
        ChatFrame(CHAT_KIND_TEXT, 0, 0, gbk::FromUtf8("alice说道: 你好 again"), ""),
        ChatFrame(CHAT_KIND_PHRASE1, 0, 2, gbk::FromUtf8("alice说道: 我回来了"), "alice01"),
        ChatFrame(CHAT_KIND_EMOTICON, 0, 4, "", "alice01"),
    };
    EXPECT_EQ(s.Received(CMD_CHAT), expected);
}

}  // namespace
