// The five action buttons of a turn prompt: chow, pung and kong claim (the
// choices come from ChooseChi and ChooseKong), win or pass. One accepted
// click moves the turn input to 2 while it works and to 1 once answered; the
// win leaves it at 2, and a false win frees it for the other answers.
#include "app/client.h"
#include "connection/commands.h"
#include "play/button_indices.h"
#include "play/play_constants.h"

#include <initializer_list>

namespace {

void HideButtons(Client& client, std::initializer_list<int> buttons) {
    for (int k : buttons) client.table.Operation[k]->SetVisible(false);
}

// Each button its normal picture, disabled; the visible ones stay visible.
void IdleButtons(Client& client) {
    Media& media = client.media;
    for (size_t k = 0; k < client.table.Operation.size(); ++k) {
        Image& button = *client.table.Operation[k];
        media.LoadResPicture(button, media.g_action_gifs[3 * k]);
        button.SetEnabled(false);
    }
}

// A claim's voice in the local player's voice set, at full volume.
void ClaimVoice(Client& client, const char* ending) {
    Media& media = client.media;
    if (media.g_sound_on == 0) return;
    if (const auto file = media.VoiceFile(0, ending)) {
        media.PlaySoundFile(*file, 0);
        media.SetSoundVolume(3000);
    }
}

}  // namespace

void Play::Operation_Click(int16_t index) {
    Connection& connection = client.connection;
    Dispatch& dispatch = client.dispatch;
    if (connection.g_table_active == 0 || dispatch.g_action_button_state.at(index) < OFFERED ||
        client.session.IsTurnInputTaken())
        return;
    client.session.TakeTurnInput();
    Image& button = *client.table.Operation[index];
    client.media.LoadResPicture(button, client.media.g_action_gifs[3 * index]);
    button.SetEnabled(false);
    // The pass and a false win leave the countdown running here.
    if (index < BUTTON_WIN || (index == BUTTON_WIN && dispatch.g_hu_prompt < HU_FALSE_ALONE))
        connection.StopTurnCountdown();
    client.table.SetTileSize(0, HAND_TILE_SIZES);
    client.session.ClearTimeouts();
    switch (index) {
    case BUTTON_CHOW: ClaimChow(); break;
    case BUTTON_PUNG: ClaimPung(); break;
    case BUTTON_KONG: ClaimKong(); break;
    case BUTTON_WIN: ClaimWin(); break;
    default: PassByButton(); break;
    }
}

// The first steps of the chow, pung and kong buttons.
void Play::WithdrawForClaim() {
    client.dispatch.WithdrawOffers();
    if (g_zhahu_open != 0) HideZhahu();
    client.dispatch.SetMustDiscard(false);
}

// The chow button stays visible under the options.
void Play::ClaimChow() {
    WithdrawForClaim();
    HideButtons(client, {1, 2, 3, 4});
    ClaimVoice(client, "01.wav");
    ChooseChi(g_last_discard);
    IdleButtons(client);
    client.session.EndTurnInput();
}

void Play::ClaimPung() {
    WithdrawForClaim();
    HideButtons(client, {0, 1, 2, 3, 4});
    ClaimVoice(client, "02.wav");
    // A pung the hand cannot make lets the countdown end the turn, as a chow
    // with no run does.
    if (!SendPeng(g_last_discard)) RestartCountdown(client.session.g_countdown_left);
    IdleButtons(client);
    client.session.EndTurnInput();
}

// The kong button stays visible under the candidates; the kong voices play
// when a kong is sent.
void Play::ClaimKong() {
    WithdrawForClaim();
    HideButtons(client, {0, 1, 3, 4});
    if (client.dispatch.g_allowed_actions & ACT_CONCEALED_KONG)
        client.table.SortHandTiles(0, client.table.custom[0].concealed_count);
    ChooseKong();
    IdleButtons(client);
    client.session.EndTurnInput();
}

// A false win sends no win: alone, it passes (the player still discards when
// the hand is full); beside another claim, only the win button goes.
void Play::ClaimWin() {
    Dispatch& dispatch = client.dispatch;
    Connection& connection = client.connection;
    dispatch.SetMustDiscard(false);
    const int16_t kind = dispatch.g_hu_prompt;
    if (kind == HU_REAL) {
        dispatch.WithdrawOffers();
        SendHu();
        ClaimVoice(client, "09.wav");
        HideButtons(client, {0, 1, 2, 3, 4});
    } else if (kind == HU_FALSE_ALONE) {
        dispatch.WithdrawOffers();
        HideButtons(client, {0, 1, 2, 3, 4});
        if (!client.table.custom[0].AtDiscardPosition()) {
            connection.StopTurnCountdownFully();
        } else {
            dispatch.SetMustDiscard(true);
            client.session.FreeTurnInput();
        }
        SendPass();
        ShowFalseWinNotice();
    } else if (kind == HU_FALSE_BESIDE) {
        dispatch.WithdrawOffer(BUTTON_WIN);
        Image& win = *client.table.Operation[BUTTON_WIN];
        client.media.LoadResPicture(win, client.media.g_action_gifs[3 * BUTTON_WIN]);
        win.SetEnabled(false);
        if (client.table.custom[0].AtDiscardPosition()) dispatch.SetMustDiscard(true);
        client.session.FreeTurnInput();
        ShowFalseWinNotice();
    }
    if (kind < HU_FALSE_ALONE) IdleButtons(client);
    dispatch.ClearHuPrompt();
}

// The button states stay; the next prompt clears them.
void Play::PassByButton() {
    HideButtons(client, {0, 1, 2, 3, 4});
    if (g_zhahu_open != 0) HideZhahu();
    if (!client.table.custom[0].AtDiscardPosition()) client.connection.StopTurnCountdownFully();
    SendPass();
    IdleButtons(client);
    client.session.EndTurnInput();
}

// Not over a minimised table window.
void Play::ShowFalseWinNotice() {
    if (client.mainForm.State() == Form::Normal) ShowZhahu();
}
