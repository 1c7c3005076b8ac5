#pragma once
// Sound effects and music: what the sound settings switch, the sound table
// and the one shared channel. It needs only the program folder, the sound
// output and the log, so it is built and tested without a table window.
#include <array>
#include <cstdint>
#include <string>

class EventLog;
class SoundOut;

// The effects of the sound table, by index.
enum SoundEffect : int {
    SOUND_MUSIC = 1,
    SOUND_DISCARD = 2,
    SOUND_DEAL = 3,
    SOUND_SHUFFLE = 4,
    SOUND_DICE = 5,
    SOUND_TISHI = 6,
    SOUND_WILD_STREAK = 8,
};

class SoundBoard {
public:
    SoundBoard(std::string program_folder, SoundOut& sound, const EventLog& log);

    void InitSoundPaths();
    void InitDirectSound();
    void PlaySoundFile(const std::string& path, int16_t loop);
    void PlaySeatSound(const std::string& path, int position);
    void StopSound();
    void SetSoundVolume(int32_t volume);
    std::string SoundPath(int index) const;
    // Sound `index` of the table once at full volume, while effects are on.
    void PlayEffect(int index) {
        if (g_sound_on != -1) return;
        PlaySoundFile(SoundPath(index), 0);
        SetSoundVolume(3000);
    }
    // The background music, from its beginning.
    void StartMusic();

    int16_t g_sound_on = -1;
    int16_t g_music_on = -1;
    int16_t g_sound_volume = -1;
    std::array<std::string, 101> g_sound_files;
    std::string g_voice_dir;

private:
    std::string program_folder_;
    SoundOut& sound_;
    const EventLog& log_;
};
