#pragma once
// The chat: the chat box at the foot of the table (chat_entry.cpp), the chat
// history window (chat_history.cpp) and the chat frames the server relays
// (received_chat.cpp).
#include "connection/frame.h"
#include "panels/chat_history.h"
#include "platform/controls.h"
#include "platform/timer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Client;

class ChatPanel {
public:
    explicit ChatPanel(Client& client);
    ~ChatPanel();

    // Chat is allowed.
    void StartUp();
    // The chat history and the chat line are emptied.
    void ResetToIdle();
    // A new login: no private chat target and an empty chat entry.
    void ResetChatForLogin();
    // Made by the table's layout, after the connection has started: the
    // first text box makes Qt build its font list, the largest cost of the
    // start-up.
    void CreateChatLine();

    // The text without the banned words, removed one after the other.
    std::string FilterChatText(const std::string& text);
    // A command 19 frame and its header: a typed line, a quick phrase or an
    // emoticon of a player of the table (the sender's own relayed back
    // included), or a frame of the props plug-in.
    void ReceiveChatFrame(const MsgInfo& info, const FrameReader& frame);

    // The chat box: a typed line goes out as a chat frame, at most one per
    // gate interval from the Enter key; a click on a player's avatar puts the
    // private prefix in front of the text.
    void SendChatText();
    void Tou_Click(int16_t index);
    // The steps every chat frame shares: the record of a kind from the local
    // seat; the line naming the sender, and the partner of a private line
    // (whose seat goes into Value(1)); the prefix forgotten and the frame
    // sent with its line.
    MsgInfo ChatFrame(int16_t kind) const;
    bool InPrivate(const std::string& text) const;
    std::string SpokenLine(MsgInfo& chat, const std::string& message, bool to_partner) const;
    void SendChatFrame(const MsgInfo& chat, std::string line);
    // The Alt-then-C chord of the table and of the chat history: Alt sets
    // the first flag, C the second, any other key clears both. True once both
    // are set; they are then cleared.
    bool TakeChordKey(int16_t key);

    // The chat history (chat_history.cpp): opened topmost at its standard
    // place; toggled from the toolbar and the system-message box; toggled
    // from the chat label at the label's place.
    void OpenChatHistory();
    void ToggleChatHistory();
    void ToggleChatHistoryFromLabel();
    // Every line of the history comes in here: a history past its cap is
    // cleared first, the items are appended and the newest is brought into view.
    void AddChatHistory(const std::vector<std::string>& items);
    // A chat line or emoticon from another player: the chat button flashes
    // for the main tick's next eight blink steps, then shows its normal picture.
    void StartChatFlash() { g_chat_blink = 8; }
    void StopChatFlash() { g_chat_blink = 0; }
    void StepChatFlash();

    std::unique_ptr<TalkForm> Talk;
    std::unique_ptr<ListBox> Text1;
    std::unique_ptr<TextBox> Chat;
    std::unique_ptr<Timer> TimerChat;
    int16_t g_chat_allowed = -1;
    // -1 while the chat line has the keyboard focus.
    int16_t g_prop_menu_flag = 0;
    std::array<int16_t, 3> g_talk_buttons{};
    int16_t g_private_target = 0;
    std::string g_private_prefix;
    int16_t g_chat_blink = 0;

private:
    // A chat line went out: no private prefix is left.
    void ClearPrivatePrefix() { g_private_prefix.clear(); }
    void Chat_KeyDown(int16_t key, int16_t shift);
    void Chat_KeyPress(int16_t key_ascii);
    void Chat_Change();
    void TimerChat_Timer();
    // The history's cap, applied before each line and at each key in the chat box.
    void CapChatHistory();
    void PlaceChatHistory(double small_top);
    // The chat line is made by the table's layout; before that there is
    // nothing to empty.
    void ClearChatLine();
    // The box's own keys, change and focus.
    void WireChatLine();
    // The word list, its configured head read from the program folder once.
    const std::vector<std::string>& ChatWords();

    Client& client;
    // Set by a Backspace into the private prefix, with the text before it:
    // the next change puts the text back without the whole prefix.
    bool g_prefix_removal = false;
    std::string g_text_before_backspace;
    std::unique_ptr<QObject> chat_keys_;
    std::vector<std::string> chat_words_;
};
