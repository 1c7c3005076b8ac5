/*
 * Keeps one optional buffer per channel: Create replaces it, Play, Stop and SetVolume change it,
 * and every successful Play is appended to the played log that FilesOn filters by channel.
 */
#include "fake_sound_out.h"

namespace {
bool Valid(int channel) { return channel >= 0 && channel < SoundOut::kChannels; }
}  // namespace

bool FakeSoundOut::Create(int channel, const std::string& wav_path) {
    if (!Valid(channel)) return false;
    // The old buffer is dropped even when the new file is unplayable, so the channel then has
    // none.
    buffers_[channel].reset();
    if (unplayable.count(wav_path)) return false;
    buffers_[channel] = std::make_unique<Buffer>(Buffer{wav_path});
    return true;
}

bool FakeSoundOut::Exists(int channel) const { return Valid(channel) && buffers_[channel]; }

bool FakeSoundOut::Play(int channel, bool loop) {
    if (!Exists(channel)) return false;
    Buffer& buffer = *buffers_[channel];
    buffer.playing = true;
    buffer.loop = loop;
    played.push_back({channel, buffer.file, loop});
    return true;
}

bool FakeSoundOut::Stop(int channel) {
    // Play does not check device_fails; only Open, Stop and SetVolume fail with it.
    if (!Exists(channel) || device_fails) return false;
    buffers_[channel]->playing = false;
    return true;
}

bool FakeSoundOut::SetVolume(int channel, int centibels) {
    if (!Exists(channel) || device_fails) return false;
    buffers_[channel]->volume = centibels;
    return true;
}

const FakeSoundOut::Buffer& FakeSoundOut::At(int channel) const {
    // A shared default buffer: empty file name, not playing, not looping, volume 0.
    static const Buffer none;
    return Exists(channel) ? *buffers_[channel] : none;
}

std::vector<std::string> FakeSoundOut::FilesOn(int channel) const {
    std::vector<std::string> files;
    for (const Played& p : played)
        if (p.channel == channel) files.push_back(p.file);
    return files;
}
