// One line added to the chat history, as every chat line and system line
// adds it, while the list holds 1 row and while it holds 99, each case in a
// part of its own, for callgrind:
//
//     python3 bench/callgrind_parts.py --toggle 'ChatPanel::AddChatHistory*' build/bench/chat_history_lines
#include "app/client.h"
#include "platform/gbk.h"
#include "test_client.h"

#include <QApplication>
#include <cstdio>
#include <string>
#include <valgrind/callgrind.h>

namespace {

constexpr int LINES = 20;

// With `rows` rows in the list, a line is added and taken away again, LINES times.
void AddLines(ChatPanel& chat, int rows) {
    ListBox& list = *chat.Text1;
    list.Clear();
    for (int row = 0; row < rows; ++row) list.AddItem(gbk::FromUtf8("老王说道: 第" + std::to_string(row) + "行"));
    const std::string line = gbk::FromUtf8("小梅说道: 快点吧，我等得花儿都谢了");
    for (int i = 0; i < LINES; ++i) {
        chat.AddChatHistory({line});
        list.RemoveItem(list.ListCount() - 1);
    }
    const std::string part = std::to_string(LINES) + " lines added to " + std::to_string(rows) + (rows == 1 ? " row" : " rows");
    CALLGRIND_DUMP_STATS_AT(part.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestClient t(HallLine(1, {{6, "3"}}));
    if (LoadTickByHand(t)) return 1;
    t.log = EventLog("");
    // The list's first line loads what every later one reuses (fonts, glyphs).
    t.client->panels.chat.AddChatHistory({gbk::FromUtf8("系统提示: 欢迎")});
    CALLGRIND_ZERO_STATS;
    for (int rows : {1, 99}) AddLines(t.client->panels.chat, rows);
    return 0;
}
