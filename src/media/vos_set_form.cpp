/*
 * The sound settings window builds its five rows and two buttons, then Form_Load places them and
 * shows each toggle's picture. A toggle's click switches its setting at once and flips that row's
 * row_changed flag. OK keeps what was switched. Cancel runs SwitchRow again on each flagged row to
 * switch it back. Both buttons hide the window and clear the flags, so they describe only the
 * current visit.
 */
#include "media/vos_set_form.h"

#include "app/client.h"
#include "platform/gbk.h"


namespace {

// Entries of the dialog-button table.
constexpr int kOk = 0;
constexpr int kCancel = 2;
constexpr int kOn = 4;
constexpr int kOff = 5;
constexpr int kVoiceSetA = 6;
constexpr int kVoiceSetB = 7;

constexpr int kButtonWidth = 65;
constexpr int kButtonHeight = 30;
// The window design: rows stacked from the top, the buttons below them.
constexpr double kRowLeft = 28, kRowTop = 24, kRowPitch = 56, kRowWidth = 120, kRowHeight = 36;
constexpr double kWindowWidth = 260, kWindowHeight = 370;
constexpr double kButtonsTop = 320, kOkLeft = 28;
constexpr int kOpacity = 200;

// 0 becomes -1, and any other value becomes 0, so a flag holding something odd such as 1 turns
// off.
int16_t Flipped(int16_t flag) { return flag == 0 ? -1 : 0; }

}  // namespace

VosSetForm::VosSetForm(Client& client) : Form("VosSet"), client(client) {
    SetCaption(gbk::FromUtf8("音效设置"));
    Move(0, 0, kWindowWidth, kWindowHeight);
    for (int i = 0; i < kRows; ++i) {
        Image1[i] = std::make_unique<Image>(Widget(), ArrayName("Image1", i));
        Image1[i]->SetStretch(true);
        Image1[i]->Move(kRowLeft, kRowTop + kRowPitch * i, kRowWidth, kRowHeight);
        client.media.LoadFormPicture(*Image1[i], "VosSet");
        Command2[i] = std::make_unique<Image>(Widget(), ArrayName("Command2", i));
        // Each click handler captures its row index, and mouse_ holds the handlers for as long as
        // the form lives.
        mouse_.push_back(std::make_unique<MouseEvents>(*Command2[i], nullptr, [this, i] { Command2_Click(i); }));
    }
    for (int i = 0; i < 2; ++i) {
        Command1[i] = std::make_unique<Image>(Widget(), ArrayName("Command1", i));
        mouse_.push_back(std::make_unique<MouseEvents>(*Command1[i], nullptr, [this, i] { Command1_Click(i); }));
    }
    Form_Load();
}

void VosSetForm::Form_Load() {
    Media& media = client.media;
    SetOpacity(kOpacity);
    for (int i = 0; i < 2; ++i) {
        Command1[i]->SetStretch(true);
        media.LoadResPicture(*Command1[i], media.g_vos_gifs[i == 0 ? kOk : kCancel]);
    }
    Command1[0]->Move(kOkLeft, kButtonsTop, kButtonWidth, kButtonHeight);
    // With the design sizes, OK sits at 28 and Cancel at 28 + 1.4 * 65 = 119, leaving a gap of 26
    // between them.
    Command1[1]->Move(Command1[0]->Left() + 1.4 * Command1[0]->Width(), kButtonsTop, kButtonWidth, kButtonHeight);
    const bool group_00 = client.dispatch.Detail[0].voice_group == "00";
    for (int i = 0; i < kRows; ++i) {
        row_changed[i] = false;
        const Image& row = *Image1[i];
        Command2[i]->SetStretch(true);
        Command2[i]->Move(row.Left() + row.Width() + 20, row.Top() + 3, kButtonWidth, kButtonHeight);
        Command2[i]->SetVisible(true);
        // Row 3 shows set B when seat 0's group is "00" and set A otherwise. Row 4 is drawn again
        // after the loop, from the video setting.
        ShowToggle(i, i < 3 ? kOn : group_00 ? kVoiceSetB : kVoiceSetA);
    }
    ShowToggle(4, client.video.g_video_on ? kOn : kOff);
}

void VosSetForm::ShowToggle(int row, int vos_entry) {
    client.media.LoadResPicture(*Command2[row], client.media.g_vos_gifs[vos_entry]);
}

void VosSetForm::Command2_Click(int index) {
    if (index < 0 || index >= kRows) return;
    // Two clicks on the same row leave the flag false, so Cancel leaves that row alone.
    row_changed[index] = !row_changed[index];
    SwitchRow(index, true);
}

void VosSetForm::SwitchRow(int row, bool tell_plugin) {
    Media& media = client.media;
    switch (row) {
    case 0:
        // The music row treats g_sound_volume as its on flag, with -1 meaning on. Turning it on
        // restarts the music from its beginning.
        if (media.g_sound_volume == -1) {
            media.g_sound_volume = 0;
            media.StopSound();
            ShowToggle(0, kOff);
        } else {
            media.g_sound_volume = -1;
            media.StartMusic();
            ShowToggle(0, kOn);
        }
        break;
    case 1:
        media.g_music_on = Flipped(media.g_music_on);
        ShowToggle(1, media.g_music_on == 0 ? kOff : kOn);
        break;
    case 2:
        media.g_sound_on = Flipped(media.g_sound_on);
        ShowToggle(2, media.g_sound_on == 0 ? kOff : kOn);
        // Only the effects row reaches the props plug-in, and only while its state is above 0. It
        // passes whether effects are now on.
        if (tell_plugin && client.props.Prop_GameDllState > 0)
            client.props.rec_state(MJTABLE_PROPS_STATE_SOUND, media.g_sound_on != 0);
        break;
    case 3:
        SwitchVoiceSet();
        break;
    default:  // the video row only shows the setting
        break;
    }
}

// Set "00" gives players whose sex byte is 1 the voice "30"; set "27" gives
// them back the voice their record brought.
void VosSetForm::SwitchVoiceSet() {
    Dispatch& dispatch = client.dispatch;
    // Seat 0's group decides the direction for all four seats.
    const bool to_00 = dispatch.Detail[0].voice_group != "00";
    for (int p = 0; p < 4; ++p) {
        PlayerDetail& detail = dispatch.Detail[p];
        detail.voice_group = to_00 ? "00" : "27";
        if (detail.sex == 1) detail.voice_set = to_00 ? "30" : dispatch.g_seat_voice[p];
    }
    ShowToggle(3, to_00 ? kVoiceSetB : kVoiceSetA);
}

void VosSetForm::Command1_Click(int index) {
    // Only Cancel switches rows back, taking rows 0 to 3 in order.
    if (index != 0 && index != 1) return;
    Hide();
    for (int row = 0; row < 4; ++row) {
        if (index == 1 && row_changed[row]) SwitchRow(row, false);
        row_changed[row] = false;
    }
}
