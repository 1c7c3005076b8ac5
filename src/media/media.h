#pragma once
// Media and shared services: pictures, sounds and voices, the system-message
// line.
#include "media/pictures.h"
#include "media/sound_board.h"

#include <QByteArray>
#include <QImage>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class Client;
class Control;
class PictureBox;
class VosSetForm;

// The players' avatar pictures: ten men's (m1..m10), then ten women's.
constexpr int AVATARS = 20;

class Media : public SoundBoard {
public:
    explicit Media(Client& client);
    ~Media();

    // Sound on with both settings, the sound table filled and the table's
    // music looping from its start.
    void StartUp();

    // Pictures by resource id. A failed load leaves the control's picture.
    void InitResourceIds();
    bool LoadResPicture(Control& control, int id);
    // The picture, or a null picture on failure.
    QImage LoadResPictureObject(int id);
    // The stored bytes of a resource, empty when there is none.
    QByteArray ReadGifResource(int id);
    // A resource opened for reading, null when there is none.
    std::unique_ptr<QIODevice> OpenResource(int id);
    // The window-design picture of a control, which has no resource id.
    bool LoadFormPicture(Control& control, const std::string& form);
    // The same for a panel that may never be shown: decoded when first drawn.
    void LoadFormPictureWhenShown(PictureBox& panel, const std::string& form);

    // Voices. A voice file is the player's voice prefix and a suffix; a
    // position outside 0..3 or voice texts that may not name a file give none.
    std::optional<std::string> VoicePrefix(int position) const;
    std::optional<std::string> VoiceFile(int position, const std::string& suffix) const;
    // Suffix naming a discarded tile: the suit digit, the face, ".wav".
    static std::string TileVoiceSuffix(int tile);
    // Suffix of quick phrase n of list 1 or 2.
    static std::string PhraseVoiceSuffix(int list, int n);
    // A voice once on the shared channel (discards, claims).
    void PlayVoice(int position, const std::string& suffix);
    // A quick phrase on the position's own channel.
    void PlayPhraseVoice(int position, int list, int n);

    // The sound settings window, loaded on first use.
    VosSetForm& VosSet();

    // The two-line system-message box and the chat history.
    void ShowSysMsg(std::string text);
    // A line into the box as received chat and ShowSysMsg place it.
    void PushSysLine(const std::string& line);

    Client& client;
    PictureSource pictures;
    // Id tables: the resource id of each picture by its role.
    std::array<int16_t, 20> g_toolbar_gifs{};
    std::array<int16_t, 180> g_tile_gifs{};
    std::array<int16_t, 18> g_action_gifs{};
    std::array<int16_t, 16> g_label_gifs{};
    std::array<int16_t, AVATARS> g_avatar_gifs{};
    std::array<int16_t, 8> g_vos_gifs{};
    std::array<int16_t, 4> g_compass_gifs{};
    std::array<int16_t, 6> g_video_frame_gifs{};
    std::array<int16_t, 16> g_video_btn_gifs{};
    std::array<int16_t, 6> g_dice_gifs{};
    int16_t g_action_word_gifs[4][9] = {};

private:
    std::unique_ptr<VosSetForm> vos_set_;
};
