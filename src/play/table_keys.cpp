// The keys of the table window outside the chat line: the boss key F1, the
// function keys the props plug-in takes, Esc, the Alt-then-C chord and any
// other key on the table, which goes to the chat line.
#include "app/client.h"
#include "media/vos_set_form.h"
#include "platform/event_guard.h"
#include "platform/key_codes.h"

// F1 reaches the plug-in even while the chat line has the focus; F2 to F6
// only while it does not.
void Play::MainForm_KeyDown(int16_t key, int16_t /*shift*/) {
    Props& props = client.props;
    if (props.Loaded() && key >= KEY_F1 && key <= KEY_F6 && (key == KEY_F1 || client.panels.chat.g_prop_menu_flag == 0))
        IgnoringErrors([&] { props.SetKeyDown(key); });
    if (key == KEY_F1) BossKey(BossKeyFrom::Window);
}

void Play::Pic1_KeyDown(int16_t key, int16_t /*shift*/) {
    if (key == KEY_F1) BossKey(BossKeyFrom::Table);
    if (key == KEY_ESC) {
        EscapeOnTable();
        return;
    }
    if (client.panels.chat.TakeChordKey(key)) IgnoringErrors([&] { OpenChatHistory(); });
}

// One Esc closes one thing: the panel in front, or with none open the exit
// prompt, which it toggles.
void Play::EscapeOnTable() {
    IgnoringErrors([&] { TellPluginTableCovered(); });
    bool closed = false;
    IgnoringErrors([&] { closed = HideFrontPanel(); });
    if (!closed) IgnoringErrors([&] { client.connection.LoadExitForm().OpenExitDialog(false); });
}

// The panels lie on the table in the order they were shown.
bool Play::HideFrontPanel() {
    Control* match = client.matches.OpenDetailPanel();
    Control* front = FrontmostShown({match, client.rewards.FrontShopPanel()});
    if (!front) return false;
    if (front == match)
        client.matches.HideDetailPanels();
    else
        client.rewards.HideFrontShopPanel();
    return true;
}

void Play::Sysmsg_KeyDown(int16_t key, int16_t /*shift*/) {
    if (key == KEY_F1) BossKey(BossKeyFrom::Lists);
}

// The key itself is not typed into the chat line.
void Play::Pic1_KeyPress(int16_t key_ascii) {
    if (key_ascii == KEY_ESC || client.mainForm.State() != Form::Normal || !client.panels.chat.Chat) return;
    IgnoringErrors([&] {
        client.panels.chat.Chat->SetSelStartToEnd();
        client.panels.chat.Chat->SetFocus();
    });
}

// The client hides its windows, plays the local seat by itself and gives the
// screen up, the hall's window too. From the window and the table every step
// goes on past a failing one; from the message lists an error takes the
// event loop's path.
void Play::BossKey(BossKeyFrom from) {
    const bool window = from == BossKeyFrom::Window, chat = from == BossKeyFrom::Chat;
    // The chat box hides what the table surface hides, and the emoticons.
    const bool table = from == BossKeyFrom::Table || chat;
    const auto step = [from](auto&& action) {
        if (from == BossKeyFrom::Lists)
            action();
        else
            IgnoringErrors(action);
    };
    Panels& panels = client.panels;
    Connection& connection = client.connection;
    step([&] { client.session.StartAutoPlay(!window); });
    step([&] { table ? panels.hover.HideInformation() : panels.hover.UnloadInformation(); });
    step([&] { panels.chat.Talk->Hide(); });
    if (!table) step([&] { panels.words.HideQuickPhrases(); });
    if (!window) {
        step([&] { client.media.VosSet().Hide(); });
        step([&] { table ? connection.LoadExitForm().Hide() : connection.UnloadExitForm(); });
        step([&] { client.settlement.HideHero(); });
        step([&] { client.settlement.HideScore(); });
    }
    step([&] { panels.rules.HideRules(); });
    if (from == BossKeyFrom::Lists) panels.words.HideEmoticons();
    if (chat) step([&] { panels.words.HideEmoticons(); });
    // The chat box gave the plug-in its F1 already.
    if (!window && !chat && client.props.Loaded()) step([&] { client.props.SetKeyDown(KEY_F1); });
    step([&] { client.mainForm.SetState(Form::Minimized); });
    step([&] { connection.hall.MinimizeHallWindow(); });
}

void Play::OpenChatHistory() { client.panels.chat.OpenChatHistory(); }

void Play::TellPluginTableCovered() {
    if (client.props.Loaded()) client.props.setbankstate(MJTABLE_PROPS_BANK_COVERED);
}
