// The toolbar's nine buttons (send chat, chat history, start or continue,
// sound settings, minimise, hand result, all results, rules, exit) and the
// table surface's own mouse: a move restores the buttons' normal pictures, a
// click closes the pop-up windows.
#include "app/client.h"
#include "connection/commands.h"
#include "media/vos_set_form.h"
#include "platform/gbk.h"
#include "platform/key_codes.h"
#include "play/button_indices.h"

#include <array>
#include <string>

namespace {

constexpr std::array<const char*, 9> kToolTips = {
    "发送信息，快捷键为回车键", "点击打开聊天窗口", "点击开始新一局游戏", "游戏的基本设置",
    "最小化窗口，快捷键为F1", "可以查看当前牌局详细结果", "可以查看本次游戏的所有牌局详细结果",
    "点击这里了解游戏规则", "退出游戏",
};

}  // namespace

// The start button shows its start look until a hand was played since the
// player entered, then the continue look.
int Play::ToolbarPicture(int button) const {
    if (button < TOOL_START) return 2 * button;
    if (button > TOOL_START) return 2 * button + 2;
    const Connection& connection = client.connection;
    return !client.session.AnyHandCounted() && connection.g_entered_ok != 0 ? 4 : 6;
}

void Play::LockToolbarForSnapshot() {
    for (int button : {TOOL_SEND_CHAT, TOOL_CHAT_HISTORY, TOOL_START}) {
        g_toolbar_state[button] = -1;
        Image& shown = *client.table.AnNiu[button];
        shown.SetEnabled(false);
        client.media.LoadResPicture(shown, client.media.g_toolbar_gifs[2 * button + 1]);
    }
}

void Play::AnNiu_MouseMove(int16_t index) {
    Image& button = *client.table.AnNiu.at(index);
    if (g_toolbar_state2[index] == 0) {
        g_toolbar_state2[index] = -1;
        client.media.LoadResPicture(button, client.media.g_toolbar_gifs[ToolbarPicture(index) + 1]);
    }
    button.SetToolTip(gbk::FromUtf8(kToolTips[index]));
}

void Play::RestoreToolbarPictures() {
    for (int i = 0; i < 9; ++i) {
        if (g_toolbar_state2[i] == 0) continue;
        g_toolbar_state2[i] = 0;
        client.media.LoadResPicture(*client.table.AnNiu[i], client.media.g_toolbar_gifs[ToolbarPicture(i)]);
    }
}

void Play::AnNiu_Click(int16_t index) {
    Settlement& settlement = client.settlement;
    switch (index) {
    case TOOL_SEND_CHAT:
        if (client.connection.g_table_active != 0) client.panels.chat.SendChatText();
        break;
    case TOOL_CHAT_HISTORY: client.panels.chat.ToggleChatHistory(); break;
    case TOOL_START: PressStartButton(); break;
    case TOOL_SOUND:
        ToggleSoundSettings();
        TellPluginTableCovered();
        break;
    case TOOL_MINIMISE: MinimiseTable(); break;
    case TOOL_HAND_RESULT: {
        const int16_t hands = client.session.g_hand_count;
        settlement.ToggleScore(client.dispatch.g_hand_running != 0 ? static_cast<int16_t>(hands - 1) : hands);
        TellPluginTableCovered();
        break;
    }
    case TOOL_ALL_RESULTS:
        settlement.ToggleHero();
        TellPluginTableCovered();
        break;
    case TOOL_RULES: client.panels.rules.ToggleRules(); break;
    case TOOL_EXIT:
        TellPluginTableCovered();
        client.connection.LoadExitForm().OpenExitDialog(true);
        break;
    default: client.LogUnknown("toolbar", index); break;
    }
}

// Once per hand: the player is ready, the table is cleared for the coming
// hand unless that was done, and the rewards' sequence queues the ready
// frame. After the table broke up it leads back to the hall instead.
void Play::PressStartButton() {
    Connection& connection = client.connection;
    Dispatch& dispatch = client.dispatch;
    client.settlement.HideHero();
    client.settlement.HideScore();
    if (connection.g_leaving != 0) {
        dispatch.SetTablePrepared(false);
        connection.LeaveBrokenTable();
        return;
    }
    if (g_toolbar_state[TOOL_START] != 0) return;
    connection.PressReady();
    Image& mark = *client.table.OK[0];
    mark.SetVisible(true);
    mark.ZOrder(0);
    if (dispatch.g_table_prepared == 0)
        dispatch.PrepareTableForNextHand();
    else
        dispatch.ShowStartButtonPressed();
    client.rewards.ShowRewardsNow();
    client.panels.shuffle.StartSeatShuffleIfAsked();
}

// At the lower right of the table.
void Play::ToggleSoundSettings() {
    VosSetForm& settings = client.media.VosSet();
    if (settings.Visible()) {
        settings.Hide();
        return;
    }
    settings.Show();
    const MainForm& form = client.mainForm;
    const PictureBox& table = form.Pic1;
    settings.SetTop(form.Top() + table.Top() + table.Height() - 1.35 * settings.Height());
    settings.SetLeft(form.Left() + table.Left() + table.Width() - 1.1 * settings.Width());
}

// Then the boss key of the window, whether key preview is on or not.
void Play::MinimiseTable() {
    client.mainForm.SetState(Form::Minimized);
    client.settlement.HideHero();
    client.settlement.HideScore();
    client.panels.chat.Talk->Hide();
    client.media.VosSet().Hide();
    client.panels.words.HideQuickPhrases();
    client.panels.rules.HideRules();
    client.panels.words.HideEmoticons();
    MainForm_KeyDown(KEY_F1, 0);
}

// The player info card, the buy panel and the match panels stay.
void Play::Pic1_Click() {
    Table& table = client.table;
    client.panels.chat.Talk->Hide();
    client.panels.words.HideQuickPhrases();
    client.settlement.HideScore();
    client.settlement.HideHero();
    client.media.VosSet().Hide();
    client.connection.LoadExitForm().Hide();
    client.panels.rules.HideRules();
    client.panels.words.HideEmoticons();
    client.rewards.HideChipPanels();
    for (Image* vip : {table.img_vipshow.get(), table.img_buyvip.get(), table.img_vipclose.get()}) vip->SetVisible(false);
}
