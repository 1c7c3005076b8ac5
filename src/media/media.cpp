// The picture id tables and the windows of the media subsystem.
#include "media/media.h"

#include "app/client.h"
#include "media/vos_set_form.h"
#include "platform/process.h"

Media::Media(Client& client)
    : SoundBoard(client.platform.process.ProgramFolder(), client.platform.sound, client.platform.log), client(client) {}

Media::~Media() = default;

// The toolbar table depends on the layout scale, so this runs after it is set.
void Media::InitResourceIds() {
    const bool full_size = !client.session.IsSmallLayout();
    for (int e = 0; e < 20; ++e) g_toolbar_gifs[e] = full_size || e < 2 ? 101 + e : 379 + e;
    for (int e = 0; e < 180; ++e) g_tile_gifs[e] = 201 + e;
    for (int e = 0; e < 18; ++e) g_action_gifs[e] = 141 + e;
    for (int e = 0; e < 16; ++e) g_label_gifs[e] = 161 + e;
    for (int e = 0; e < AVATARS; ++e) g_avatar_gifs[e] = e < AVATARS / 2 ? 191 + e : 391 + e;
    for (int e = 0; e < 8; ++e) g_vos_gifs[e] = 130 + e;
    for (int e = 0; e < 4; ++e) g_compass_gifs[e] = 126 + e;
    for (int e = 0; e < 6; ++e) g_video_frame_gifs[e] = 870 + e;
    for (int e = 0; e < 16; ++e) g_video_btn_gifs[e] = 850 + e;
    for (int e = 0; e < 6; ++e) g_dice_gifs[e] = 600 + e;
    for (int p = 0; p < 4; ++p)
        for (int k = 0; k < 9; ++k) g_action_word_gifs[p][k] = 940 + 10 * p + k;
}

void Media::StartUp() {
    g_sound_volume = -1;
    g_music_on = -1;
    g_sound_on = -1;
    InitSoundPaths();
    InitDirectSound();
    StartMusic();
}

// Loaded on first use, as the window of a form would be.
VosSetForm& Media::VosSet() {
    if (!vos_set_) vos_set_ = std::make_unique<VosSetForm>(client);
    return *vos_set_;
}
