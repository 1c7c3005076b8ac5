// The two-line system-message box; every line also goes to the chat history.
#include "app/client.h"
#include "platform/gbk.h"
#include "platform/text_lines.h"

void Media::ShowSysMsg(std::string text) {
    if (text.find_first_not_of(' ') == std::string::npos) return;
    client.panels.chat.AddChatHistory(WrapText(text, 44));
    PushSysLine(gbk::Left(text, 45));
}

// The box fills from the top; once both lines are used the lower line moves
// up and the new text takes its place.
void Media::PushSysLine(const std::string& line) {
    ListBox& upper = *client.table.Sysmsg[0];
    ListBox& lower = *client.table.Sysmsg[1];
    if (lower.ListCount() > 0) {
        const std::string moved = lower.List(0);
        upper.Clear();
        upper.AddItem(moved);
        lower.Clear();
        lower.AddItem(line);
    } else if (upper.ListCount() > 0) {
        lower.Clear();
        lower.AddItem(line);
    } else {
        upper.Clear();
        upper.AddItem(line);
    }
}
