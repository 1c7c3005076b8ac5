#pragma once
// Media and shared services: pictures, sounds, the system-message line.
#include <array>
#include <cstdint>
#include <string>

class Client;
class Control;

class Media {
public:
    explicit Media(Client& client);

    // Pictures by resource id.
    void InitResourceIds();
    bool LoadResPicture(Control& control, int id);

    // Sounds.
    void InitSoundPaths();
    void InitDirectSound();
    void PlaySoundFile(const std::string& path, int16_t loop);
    void StopSound();
    void SetSoundVolume(int32_t volume);
    std::string SoundPath(int index) const;

    // The two-line system-message box and the chat history.
    void ShowSysMsg(std::string text);
    // A line into the box as received chat and ShowSysMsg place it.
    void PushSysLine(const std::string& line);

    Client& client;
    int16_t g_sound_on = -1;
    int16_t g_music_on = -1;
    int16_t g_sound_volume = -1;
    std::array<int, 16> g_toolbar_gifs{};
};
