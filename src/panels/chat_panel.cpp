// The chat's windows and its resets at start-up, login and idle.
#include "panels/chat_panel.h"

#include "app/client.h"
#include "panels/panels_constants.h"
#include "platform/key_codes.h"
#include "table/table_design.h"

// Talk must exist before Text1, because the list is created on Talk's widget; LoadList then lays
// the list out and hooks its keys to the chord. The timer runs TimerChat_Timer every CHAT_GATE_MS.
ChatPanel::ChatPanel(Client& client) : client(client) {
    Talk = std::make_unique<TalkForm>(client, *this);
    Text1 = std::make_unique<ListBox>(Talk->Widget(), "Text1");
    Talk->LoadList(*Text1);
    TimerChat = std::make_unique<Timer>([this] { TimerChat_Timer(); }, CHAT_GATE_MS);
}

ChatPanel::~ChatPanel() = default;

void ChatPanel::CreateChatLine() {
    // Any later call returns here, so the chat line is built and wired only once.
    if (Chat) return;
    Chat = std::make_unique<TextBox>(client.mainForm.Pic1.Widget(), "Chat");
    // Hidden at its design place until the table's layout shows and fits it.
    ApplyDesign(*Chat, ChatDesignRow(), {});
    WireChatLine();
}

void ChatPanel::StartUp() { g_chat_allowed = -1; }

void ChatPanel::ResetChatForLogin() {
    g_private_target = 0;
    g_private_prefix.clear();
    ClearChatLine();
}

void ChatPanel::ResetToIdle() {
    Text1->Clear();
    ClearChatLine();
}

void ChatPanel::ClearChatLine() {
    if (Chat) Chat->SetText("");
}

// Either order completes the chord. Alt then C sets [0], then [1], and returns true. C then Alt
// also returns true. Alt, X, C returns false, because X clears both flags.
bool ChatPanel::TakeChordKey(int16_t key) {
    if (key == KEY_ALT)
        g_talk_buttons[0] = 1;
    else if (key == KEY_C)
        g_talk_buttons[1] = 1;
    else
        g_talk_buttons[0] = g_talk_buttons[1] = 0;
    if (g_talk_buttons[0] != 1 || g_talk_buttons[1] != 1) return false;
    g_talk_buttons[0] = g_talk_buttons[1] = 0;
    return true;
}

// Picture entry 2 is the resting picture. While g_chat_blink counts down from 8, odd counts show
// entry 2 and even counts show entry 3. For example, 8 becomes 7 and shows 2, then 7 becomes 6 and
// shows 3. At 0 it stays on 2.
void ChatPanel::StepChatFlash() {
    Image& button = *client.table.AnNiu[1];
    int entry = 2;
    if (g_chat_blink > 0) {
        --g_chat_blink;
        entry = g_chat_blink % 2 ? 2 : 3;
    }
    client.media.LoadResPicture(button, client.media.g_toolbar_gifs[entry]);
}
