// The floating windows (bubbles, chat history) are top-level windows: each is
// grabbed apart and laid over the table where it stands on the screen, cut
// to its shape and at its opacity.
#include "chat_table.h"

#include "../table/table_client.h"

#include "media/ani_gif.h"
#include "panels/speech_bubbles.h"
#include "platform/gbk.h"
#include "platform/text_lines.h"

#include <QPainter>
#include <cstdio>

namespace {

// Fade steps that take a bubble to its full opacity.
constexpr int FADE_IN_TICKS = 26;

void Overlay(QPainter& painter, const Form& window, QPointF table_origin) {
    QWidget* widget = window.Widget();
    painter.save();
    painter.translate(QPointF(window.Left(), window.Top()) - table_origin);
    if (!widget->mask().isEmpty()) painter.setClipRegion(widget->mask());
    painter.setOpacity(widget->windowOpacity());
    painter.drawPixmap(0, 0, widget->grab());
    painter.restore();
}

void Say(Client& client, int16_t position, const char* phrase) {
    SpeechBubbles& bubbles = *client.panels.bubbles;
    bubbles.ShowSpeakBox(position);
    SpeakBoxForm& bubble = *bubbles.Find(std::to_string(position) + "speak");
    bubble.showMe(position, gbk::FromUtf8(phrase), 210, 8, 4, 2000);
    for (int i = 0; i < FADE_IN_TICKS; ++i) bubble.tmrFadeIn.Fire();
}

}  // namespace

bool ChatTableShot(const QString& path, const std::function<void(TableClient&)>& seat_players) {
    TableClient tc;
    seat_players(tc);
    Client& client = tc.client();
    Media& media = client.media;
    for (const char* line : {"阿强说道: 大家好，今天手气不错", "小梅说道: 快点吧，我等得花儿都谢了", "你说道: 来了来了"})
        media.ShowSysMsg(gbk::FromUtf8(line));
    // Received lines wrap at 50 columns: the widest shows whole.
    client.panels.chat.AddChatHistory(WrapText(gbk::FromUtf8("老王说道：快点吧，我等得花儿都谢了！到底还打不打？"), 50));
    Say(client, 1, "快点吧，我等得花儿都谢了");
    Say(client, 3, "大家好，很高兴见到各位");
    client.panels.words.PlayEmoticon(2, 4);
    client.panels.chat.OpenChatHistory();

    const MainForm& main = client.mainForm;
    QWidget* table = main.Pic1.Widget();
    QImage image = table->grab().toImage();
    const QPointF origin(main.Left() + main.Pic1.Left(), main.Top() + main.Pic1.Top());
    QPainter painter(&image);
    for (int16_t position : {1, 3}) Overlay(painter, *client.panels.bubbles->Find(std::to_string(position) + "speak"), origin);
    Overlay(painter, *client.panels.chat.Talk, origin);
    painter.end();
    const bool saved = image.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}
