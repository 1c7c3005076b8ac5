#pragma once
// Table panels and chat.
#include "connection/frame.h"
#include "panels/chat_history.h"
#include "platform/controls.h"
#include "platform/timer.h"
#include "platform/web_panel.h"

#include <QSizeF>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Client;
class InformationForm;
class RulesForm;
class SpeechBubbles;
class ucAniGIF;
class QuickPhraseForm;
class EmoticonForm;
class WindowSkin;

class Panels {
public:
    explicit Panels(Client& client);
    ~Panels();
    // The text without the banned words, removed one after the other.
    std::string FilterChatText(const std::string& text);

    // Received chat frames, speech bubbles and the emoticon players over the
    // seats.
    // A command 19 frame and its header: a typed line, a quick phrase or an
    // emoticon of a player of the table (the sender's own relayed back
    // included), or a frame of the props plug-in.
    void ReceiveChatFrame(const MsgInfo& info, const FrameReader& frame);
    void ClearEmoticons();
    // Places the four emoticon players and plays emoticon `id` (1 to 18) on
    // the player of screen position `position`.
    void PlayEmoticon(int16_t position, int16_t id);
    void HideSpeechBubbles();
    void HideBubblesAfterRestore();
    void UnloadSpeechBubbles();
    std::unique_ptr<SpeechBubbles> bubbles;
    // Made on the table at the first emoticon.
    std::array<std::unique_ptr<ucAniGIF>, 4> ucAni_BBQS;
    // End of received chat.

    // The quick phrases (huifu) and the emoticon picker (frmBiaoqing).
    // Both windows load at their first use, hiding them included.
    void HideQuickPhrases();
    void HideEmoticons();
    // Row `row` (counted from 1) of quick-phrase list 1 or 2, loading the
    // phrase window first; empty when the list has no such row.
    std::string QuickPhrase(int16_t list, int16_t row);
    QuickPhraseForm& QuickPhrases();
    EmoticonForm& Emoticons();
    std::unique_ptr<QuickPhraseForm> huifu;
    std::unique_ptr<EmoticonForm> frmBiaoqing;
    // The word buttons below the table: imgword1 opens the picker, imgword2
    // the phrases; each closes the other window and the chat history.
    void imgword1_Click();
    void imgword2_Click();
    void imgword1_MouseMove();
    void imgword2_MouseMove();
    // The mouse over the bare table: the phrase tabs' normal pictures.
    void ResetPhraseTabs();
    // A double click on a row of phrase list 1 or 2 sends that phrase.
    void List_DblClick(int16_t list);
    // A click on a cell of the picker sends its emoticon.
    void ucAni_DBQ_Click(int16_t cell);
    // The tick count of the last emoticon click that passed the coin test
    // and the interval; 0 none.
    int64_t DBQ_click_time = 0;
    // An enabled picture button whose Tag is "0" shows its hover picture
    // and the Tag "1".
    void HoverPicture(Image& button, int picture);
    // Where a floating window opens, from the table picture's corner: the
    // top and left as fractions of the table picture at full scale, of the
    // table window in the small layout.
    struct FloatingPlace {
        double top, left, small_top, small_left;
    };
    // Shown topmost at its place.
    void OpenOverTable(Form& window, const FloatingPlace& place);
    // A word button's window: the chat history and the other button's
    // window close; an open window closes when `page` shows, else
    // `show_page` brings it up; a closed one opens at its place with it.
    // True when the window opened.
    bool ToggleWordWindow(Form& window, Form& other, const Control& page, const FloatingPlace& place,
                          const std::function<void()>& show_page);
    // The steps every chat frame shares: the record of a kind from the local
    // seat; the line naming the sender, and the partner of a private line
    // (whose seat goes into Value(1)); the prefix forgotten and the frame
    // sent with its line.
    MsgInfo ChatFrame(int16_t kind) const;
    bool InPrivate(const std::string& text) const;
    std::string SpokenLine(MsgInfo& chat, const std::string& message, bool to_partner) const;
    void SendChatFrame(MsgInfo& chat, std::string line);

private:
    void WireWordButtons();
    std::vector<std::unique_ptr<QObject>> word_buttons_;

public:
    // End of quick phrases and emoticons.

    // The player info card (Information), the hover captions and the window
    // skin with its caption buttons.
    void DrawWindowSkin();
    // Paints the frame that the start-up asked for, as the window is first shown.
    void ShowWindowSkin();
    // Hiding the card loads it first, as any use does.
    void HideInformation();
    void UnloadInformation();
    // The card, loaded at its first use (info_card.cpp).
    InformationForm& Information();
    // The pointer over seat `index`'s avatar, name, coins or level.
    void Tou_MouseMove(int16_t index);
    void DiceBadge_MouseMove();
    void WealthBadge_MouseMove();
    // The bottom strip and the bare table (pixels of the table) take the
    // other controls' hover effects back.
    void imgLocation_MouseMove();
    void Pic1_MouseMove(float X, float Y);
    void TimerShuffle_Timer();
    std::unique_ptr<InformationForm> information_;
    std::unique_ptr<WindowSkin> skin_;
    std::optional<QSizeF> skin_due_;

private:
    // The seats', badges' and bottom strip's pointer moves (hover_captions.cpp).
    void WireHoverCaptions();
    void DropRaisedTile(float X, float Y);
    std::vector<std::unique_ptr<QObject>> hover_watchers_;

public:
    // End of info card and skin.

    // The web panels: the standing panel (the table's WebBrowser1, over the
    // corner picture Bird) and the shuffle page (WebBrowser2, under the
    // shuffle picture), each showing its page through a WebPanel whose
    // browser starts at its first address (web_panels.cpp). An address that
    // is not a web page leaves the panel hidden and is logged as unknown
    // "page" 1 or 2.
    void OpenAdPage(const std::string& url);
    void ShowShufflePage(const std::string& url);
    void HideShufflePage();
    // The shuffle page's place and size, in table pixels.
    void PlaceShufflePage(double left, double top, double width, double height);
    void WebBrowser1_DocumentComplete();
    void WebBrowser1_NavigateError();
    void WebBrowser2_NavigateError();
    // -1 once the standing panel's page failed: a completed document no
    // longer shows it.
    int16_t g_web_state = 0;
    // Made hidden at its first use, as are the two pages.
    PictureBox& WebBrowser2();
    std::unique_ptr<PictureBox> web_browser2_;
    WebPanel& StandingPage();
    WebPanel& ShufflePage();
    std::unique_ptr<WebPanel> standing_page_, shuffle_page_;
    // End of web panels.

    // The rules window (rule).
    // Hiding the rules window loads it first, as any use does.
    void HideRules();
    // Shown modeless over the table window, or hidden when shown.
    void ToggleRules();

    // A chat line went out: no private prefix is left.
    void ClearPrivatePrefix() { g_private_prefix.clear(); }
    // The Alt-then-C chord of the table and of the chat history: Alt sets
    // the first flag, C the second, any other key clears both. True once both
    // are set; they are then cleared.
    bool TakeChordKey(int16_t key) {
        constexpr int16_t KEY_ALT = 18, KEY_C = 67;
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
    // The window's caption pictures are the normal ones and chat is allowed.
    void StartUp();
    // The chat history and input are emptied and the speech bubbles go.
    void ResetToIdle();
    // A new login: no private chat target and an empty chat entry.
    void ResetChatForLogin();
    void CreateChatLine();
    // The main tick counts the ticks an animated emoticon has stood; after
    // 3 s the emoticons are cleared.
    void CountEmoticonTick() { ++DBQS_Num; }
    void ExpireEmoticons();

    // The chat box: a typed line goes out as a chat frame, at most one per
    // gate interval from the Enter key; a click on a player's avatar puts the
    // private prefix in front of the text.
    void SendChatText();
    void Chat_KeyDown(int16_t key, int16_t shift);
    void Chat_KeyPress(int16_t key_ascii);
    void Chat_Change();
    void Tou_Click(int16_t index);
    void TimerChat_Timer();
    std::unique_ptr<Timer> TimerChat;
    // Set by a Backspace into the private prefix, with the text before it:
    // the next change puts the text back without the whole prefix.
    bool g_prefix_removal = false;
    std::string g_text_before_backspace;

    Client& client;
    std::unique_ptr<TalkForm> Talk;
    std::unique_ptr<ListBox> Text1;
    std::unique_ptr<TextBox> Chat;
    int16_t g_chat_allowed = -1;
    // -1 while the chat line has the keyboard focus.
    int16_t g_prop_menu_flag = 0;
    std::array<int16_t, 3> g_talk_buttons{};
    int16_t g_private_target = 0;
    std::string g_private_prefix;
    int16_t g_caption_pics_normal = -1;
    bool DBQS_flag = false;
    int32_t DBQS_Num = 0;

    // The rules window, loaded at its first use (rules_window.cpp).
    RulesForm& Rules();
    std::unique_ptr<RulesForm> rule;
    // The chat history (chat_history.cpp): opened topmost at its standard
    // place; toggled from the toolbar and the system-message box; toggled
    // from the chat label at the label's place.
    void OpenChatHistory();
    void ToggleChatHistory();
    void ToggleChatHistoryFromLabel();
    // Every line of the history comes in here: a history past its cap is
    // cleared first, the items are appended and the newest is brought into view.
    void AddChatHistory(const std::vector<std::string>& items);
    // The history's cap, applied before each line and at each key in the chat box.
    void CapChatHistory();

private:
    void PlaceChatHistory(double small_top);
    // The chat line is made by the table's layout; before that there is
    // nothing to empty.
    void ClearChatLine();
    // The box's own keys, change and focus.
    void WireChatLine();
    std::unique_ptr<QObject> chat_keys_;
    // The word list, its configured head read from the program folder once.
    const std::vector<std::string>& ChatWords();
    std::vector<std::string> chat_words_;
};
