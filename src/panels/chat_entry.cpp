// The chat box at the foot of the table: the typed line and its send steps,
// the gate between two lines, the word filter, the private prefix put in by a
// click on an avatar, and the box's function keys.
#include "app/client.h"
#include "connection/commands.h"
#include "platform/event_guard.h"
#include "platform/gbk.h"
#include "platform/key_codes.h"
#include "platform/key_events.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "platform/spaces.h"

#include <array>

namespace {

// The configured words that head the list, read from this file of the
// program folder (keys 1 to 5 of its section), then the fixed ones.
constexpr const char* kFilterFile = "/chat_filter.ini";
constexpr const char* kFilterSection = "words";
constexpr int kConfiguredWords = 5;
constexpr std::array<const char*, 10> kFixedWords = {
    "他妈的", "她妈的", "它妈的", "婊子养的", "婊子", "淫", "色情", "黄色", "shit", "fuck",
};

// The text without its first characters, as many as `prefix` has.
std::string AfterPrefix(const std::string& text, const std::string& prefix) {
    return text.substr(gbk::Left(text, gbk::Length(prefix)).size());
}

// Every occurrence of `word` that begins on a character, never one that
// begins on the trail byte of a double-byte character.
std::string RemoveWord(const std::string& text, const std::string& word) {
    std::string kept;
    for (size_t at = 0; at < text.size();) {
        if (text.compare(at, word.size(), word) == 0) {
            at += word.size();
            continue;
        }
        const size_t bytes = gbk::CharBytes(text, at);
        kept.append(text, at, bytes);
        at += bytes;
    }
    return kept;
}

}  // namespace

const std::vector<std::string>& ChatPanel::ChatWords() {
    if (!chat_words_.empty()) return chat_words_;
    const std::string path = client.platform.process.ProgramFolder() + kFilterFile;
    for (int i = 1; i <= kConfiguredWords; ++i) {
        std::string word = profile::Get(path, kFilterSection, std::to_string(i), "");
        if (!word.empty()) chat_words_.push_back(std::move(word));
    }
    for (const char* word : kFixedWords) chat_words_.push_back(gbk::FromUtf8(word));
    return chat_words_;
}

std::string ChatPanel::FilterChatText(const std::string& text) {
    std::string filtered = text;
    for (const std::string& word : ChatWords()) filtered = RemoveWord(filtered, word);
    return filtered;
}

MsgInfo ChatPanel::ChatFrame(int16_t kind) const {
    MsgInfo chat;
    chat.cmd = CMD_CHAT;
    chat.seat = client.table.custom[0].seat;
    chat.Value[0] = kind;
    return chat;
}

bool ChatPanel::InPrivate(const std::string& text) const {
    return !g_private_prefix.empty() && text.find(g_private_prefix) != std::string::npos;
}

// "name说道: message", or "name对partner说: message" to the partner alone.
std::string ChatPanel::SpokenLine(MsgInfo& chat, const std::string& message, bool to_partner) const {
    const std::string& name = client.dispatch.Detail[0].username;
    if (!to_partner) return name + gbk::FromUtf8("说道: ") + message;
    chat.Value[1] = g_private_target;
    return name + AfterPrefix(g_private_prefix, gbk::FromUtf8("你")) + message;
}

void ChatPanel::SendChatFrame(const MsgInfo& chat, std::string line) {
    ClearPrivatePrefix();
    client.connection.SetChatOut(std::move(line));
    client.connection.SendGameMessage(chat);
}

// The line itself is shown when the server relays it back.
void ChatPanel::SendChatText() {
    if (!Chat) return;
    MsgInfo chat = ChatFrame(CHAT_KIND_TEXT);
    const std::string text = FilterChatText(Chat->Text());
    // The prefix ends in a blank, which the trimmed text has lost.
    if (text.empty() || TrimSpaces(text) == TrimSpaces(g_private_prefix)) return;
    const bool to_partner = InPrivate(text);
    std::string line = SpokenLine(chat, to_partner ? AfterPrefix(text, g_private_prefix) : text, to_partner);
    // Forgotten before the box is emptied, whose change handler reads it.
    ClearPrivatePrefix();
    Chat->SetText("");
    SendChatFrame(chat, std::move(line));
}

// Enter sends behind the gate, refused while watching; a line refused by the
// closed gate is dropped with a note in the history.
void ChatPanel::Chat_KeyPress(int16_t key_ascii) {
    if (client.connection.g_table_active == 0) return;
    CapChatHistory();
    if (key_ascii == KEY_ENTER && !client.session.IsWatching()) {
        if (g_chat_allowed == -1) {
            g_chat_allowed = 0;
            TimerChat->SetEnabled(true);
            SendChatText();
        } else if (!Chat->Text().empty()) {
            AddChatHistory({gbk::FromUtf8("（发送消息太快！）")});
            Chat->SetText("");
        }
    }
    if (key_ascii == KEY_BACKSPACE && !g_private_prefix.empty()) {
        g_text_before_backspace = Chat->Text();
        if (Chat->SelStart() <= gbk::Length(g_private_prefix)) g_prefix_removal = true;
    }
}

// A Backspace into the prefix takes the whole prefix away, and with it the
// private target; the character it removed comes back.
void ChatPanel::Chat_Change() {
    if (!g_prefix_removal) return;
    g_prefix_removal = false;
    const std::string rest = AfterPrefix(g_text_before_backspace, g_private_prefix);
    g_private_prefix.clear();
    g_private_target = 0;
    Chat->SetText(rest);
    Chat->SetSelStartToEnd();
}

// F1 to F6 go to the props plug-in; F1 is besides the boss key.
void ChatPanel::Chat_KeyDown(int16_t key, int16_t /*shift*/) {
    Props& props = client.props;
    if (props.Loaded() && key >= KEY_F1 && key <= KEY_F6) IgnoringErrors([&] { props.SetKeyDown(key); });
    if (key == KEY_F1) client.play.BossKey(Play::BossKeyFrom::Chat);
}

// The avatar of another player who is there puts "你对<name>说: " in front of
// what was typed after any earlier prefix.
void ChatPanel::Tou_Click(int16_t index) {
    if (client.connection.g_table_active == 0 || index < 1 || index > 3 || !Chat) return;
    const std::string& name = client.dispatch.Detail[index].username;
    if (name.empty()) return;
    const std::string prefix = gbk::FromUtf8("你对") + name + gbk::FromUtf8("说: ");
    g_private_target = client.table.custom[index].seat;
    std::string text = Chat->Text();
    if (InPrivate(text)) text = AfterPrefix(text, g_private_prefix);
    g_private_prefix = prefix;
    Chat->SetText(prefix + text);
    Chat->SetSelStartToEnd();
    Chat->SetFocus();
}

void ChatPanel::TimerChat_Timer() {
    TimerChat->SetEnabled(false);
    g_chat_allowed = -1;
}

void ChatPanel::WireChatLine() {
    Chat->Change = [this] { Chat_Change(); };
    Chat->GotFocus = [this] { g_prop_menu_flag = -1; };
    Chat->LostFocus = [this] { g_prop_menu_flag = 0; };
    chat_keys_ = std::make_unique<KeyEvents>(
        *Chat, [this](int16_t key, int16_t shift) { Chat_KeyDown(key, shift); },
        [this](int16_t key_ascii) { Chat_KeyPress(key_ascii); });
}
