#pragma once
// Sound output that records what each channel was asked to do; it plays
// nothing. Files named in `unplayable` make no buffer; `device_fails` makes
// opening, stopping and volume changes fail.
#include "platform/sound_out.h"

#include <array>
#include <set>
#include <string>
#include <vector>

class FakeSoundOut : public SoundOut {
public:
    struct Buffer {
        std::string file;
        bool playing = false;
        bool loop = false;
        int volume = 0;  // hundredths of a decibel
    };
    // One entry per Play, in order.
    struct Played {
        int channel;
        std::string file;
        bool loop;
    };

    bool Open() override { return !device_fails; }
    bool Create(int channel, const std::string& wav_path) override;
    bool Exists(int channel) const override;
    bool Play(int channel, bool loop) override;
    bool Stop(int channel) override;
    bool SetVolume(int channel, int centibels) override;

    // The channel's buffer; a channel without one reads as an empty buffer.
    const Buffer& At(int channel) const;
    // Files played on a channel, in order.
    std::vector<std::string> FilesOn(int channel) const;

    std::set<std::string> unplayable;
    bool device_fails = false;
    std::vector<Played> played;

private:
    std::array<std::unique_ptr<Buffer>, kChannels> buffers_;
};
