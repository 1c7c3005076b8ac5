#pragma once
// The one interface between the client and its sound library (libmjsound.so,
// beside the program): the library plays WAV files on numbered channels and
// checks nothing; the client's SystemSoundOut checks, answers and orders the
// calls. Both sides are built together.
#include <string>

inline constexpr int kSoundChannels = 5;

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Replaces the channel's buffer, stopping it, with one of a playable WAV file.
    virtual void Load(int channel, const std::string& wav_path) = 0;
    // Stops the channel's buffer and drops it.
    virtual void Drop(int channel) = 0;
    // From its start, once or looping.
    virtual void Play(int channel, bool loop) = 0;
    // Stops and rewinds.
    virtual void Stop(int channel) = 0;
    // Linear, 0 (silence) to 1 (full volume).
    virtual void SetGain(int channel, double gain) = 0;
};

// The library's one export: the system's default output, owned by the caller;
// null when the system has no audio output.
using CreateSoundDeviceFunction = SoundDevice* (*)();
inline constexpr char CREATE_SOUND_DEVICE[] = "mjsound_create_device";
