#pragma once
// Sound output: buffers made from WAV files on five channels. Channel
// kShared carries the music, every effect and every voice, so a new sound
// there cuts the one that plays; each table position has a channel of its own
// so that quick phrases of different players overlap.
#include "platform/sound_device.h"

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Linear gain of a volume in hundredths of a decibel: 0 is full volume,
// -10000 (the floor; lower values count as it) is silence for the ear.
double GainFromCentibels(int centibels);

class SoundOut {
public:
    static constexpr int kShared = 0;
    static constexpr int kChannels = kSoundChannels;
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

// On the system's default audio output, through the sound library. Without
// an audio device every buffer plays silently: nothing fails, so the client
// keeps its sound settings, and every sound is still asked for.
//
// The library and the sound system's own libraries cost the start-up more
// than anything else: they are loaded only when the first buffer is made,
// and then on the next turn of the event loop, so that the start-up that
// plays the music and connects never waits for them. Every answer comes at
// once from what this side knows; the calls made while the library loads
// reach it in their order once it is ready. A library that cannot be loaded,
// or a system without an audio output (found when the library loads), is
// said once on the error output, and every sound plays silently.
class SystemSoundOut : public SoundOut {
public:
    // The library's file name, in the program folder.
    static constexpr char LIBRARY_NAME[] = "libmjsound.so";
    using DeviceLoader = std::function<std::unique_ptr<SoundDevice>()>;

    // `library`: the absolute path of the sound library.
    explicit SystemSoundOut(const std::string& library);
    // The device that `load` gives, null when there is none.
    explicit SystemSoundOut(DeviceLoader load);
    ~SystemSoundOut() override;
    bool Open() override;
    bool Create(int channel, const std::string& wav_path) override;
    bool Exists(int channel) const override;
    bool Play(int channel, bool loop) override;
    bool Stop(int channel) override;
    bool SetVolume(int channel, int centibels) override;

private:
    using Call = std::function<void(SoundDevice&)>;
    enum class Device { NotLoaded, Loading, Ready, Missing };

    // Calls `call` on the device, or keeps it for when the device is ready.
    void Send(Call call);
    void LoadDevice();
    // True, after sending `call`, when the channel holds a buffer.
    bool SendToBuffer(int channel, Call call);

    DeviceLoader load_;
    Device state_ = Device::NotLoaded;
    std::unique_ptr<SoundDevice> device_;
    std::vector<Call> waiting_;
    std::array<bool, kChannels> buffers_{};
    // Cancels a pending load with this output.
    QObject load_context_;
};
