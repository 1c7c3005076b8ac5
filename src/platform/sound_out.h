#pragma once
// Sound output: buffers made from WAV files on five channels. Channel
// kShared carries the music, every effect and every voice, so a new sound
// there cuts the one that plays; each table position has a channel of its own
// so that quick phrases of different players overlap.
#include <array>
#include <memory>
#include <string>

class QSoundEffect;

// Linear gain of a volume in hundredths of a decibel: 0 is full volume,
// -10000 (the floor; lower values count as it) is silence for the ear.
double GainFromCentibels(int centibels);

class SoundOut {
public:
    static constexpr int kShared = 0;
    static constexpr int kChannels = 5;
    // Channel of table position 0 to 3.
    static constexpr int SeatChannel(int position) { return 1 + position; }

    virtual ~SoundOut() = default;
    // Opens the default output; false when it cannot be used at all.
    virtual bool Open() = 0;
    // Drops the channel's buffer, stopping it, and makes a new one from a WAV
    // file. False, leaving the channel without a buffer, when the file is
    // missing or not a WAV file.
    virtual bool Create(int channel, const std::string& wav_path) = 0;
    virtual bool Exists(int channel) const = 0;
    // Plays the buffer from its start, once or looping.
    virtual bool Play(int channel, bool loop) = 0;
    // Stops and rewinds the buffer.
    virtual bool Stop(int channel) = 0;
    virtual bool SetVolume(int channel, int centibels) = 0;
};

// True when the file is a RIFF WAVE file with PCM samples and a data chunk.
bool IsPlayableWav(const std::string& path);

// On the system's default audio output. Without an audio device every buffer
// plays silently: nothing fails, so the client keeps its sound settings.
class SystemSoundOut : public SoundOut {
public:
    SystemSoundOut();
    ~SystemSoundOut() override;
    bool Open() override;
    bool Create(int channel, const std::string& wav_path) override;
    bool Exists(int channel) const override;
    bool Play(int channel, bool loop) override;
    bool Stop(int channel) override;
    bool SetVolume(int channel, int centibels) override;

private:
    QSoundEffect* Buffer(int channel) const;
    std::array<std::unique_ptr<QSoundEffect>, kChannels> buffers_;
};
