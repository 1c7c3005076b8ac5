// Every sound but the quick phrases goes through the shared channel, so each
// new one cuts the one that plays.
#include "media/sound_board.h"

#include "platform/event_log.h"
#include "platform/sound_out.h"

#include <utility>

namespace {

constexpr int kSeatVolume = -800;
constexpr int kMaxVolume = 3000;

constexpr std::pair<SoundEffect, const char*> kSoundFiles[] = {
    {SOUND_MUSIC, "majiang.wav"}, {SOUND_DISCARD, "dapai.wav"}, {SOUND_DEAL, "qupai.wav"},
    {SOUND_SHUFFLE, "xipai.wav"}, {SOUND_DICE, "zhise.wav"},    {SOUND_TISHI, "tishi.wav"},
    {SOUND_WILD_STREAK, "lianvarro.wav"},
};

}  // namespace

SoundBoard::SoundBoard(std::string program_folder, SoundOut& sound, const EventLog& log)
    : program_folder_(std::move(program_folder)), sound_(sound), log_(log) {}

void SoundBoard::InitSoundPaths() {
    for (const auto& [index, name] : kSoundFiles) g_sound_files[index] = program_folder_ + "/../common/music/" + name;
    g_voice_dir = program_folder_ + "/../common/varropmj/";
}

void SoundBoard::InitDirectSound() {
    if (!sound_.Open()) g_sound_on = 0;
}

std::string SoundBoard::SoundPath(int index) const {
    return index >= 0 && index < static_cast<int>(g_sound_files.size()) ? g_sound_files[index] : std::string();
}

// A file that makes no buffer plays nothing and leaves the sound on; only a
// failing stop switches it off.
void SoundBoard::PlaySoundFile(const std::string& path, int16_t loop) {
    SoundOut& out = sound_;
    if (out.Exists(SoundOut::kShared) && !out.Stop(SoundOut::kShared)) {
        g_sound_on = 0;
        return;
    }
    log_.Write({"sound", path});
    if (out.Create(SoundOut::kShared, path)) out.Play(SoundOut::kShared, loop != 0);
}

// Errors are ignored: a phrase that cannot play is simply not heard. The
// volume is set before playing so the phrase never starts loud.
void SoundBoard::PlaySeatSound(const std::string& path, int position) {
    if (position < 0 || position > 3) return;
    SoundOut& out = sound_;
    const int channel = SoundOut::SeatChannel(position);
    if (out.Exists(channel)) out.Stop(channel);
    log_.Write({"sound", path});
    if (!out.Create(channel, path)) return;
    out.SetVolume(channel, kSeatVolume);
    out.Play(channel, false);
}

void SoundBoard::StopSound() {
    SoundOut& out = sound_;
    if (out.Exists(SoundOut::kShared) && !out.Stop(SoundOut::kShared)) g_sound_on = 0;
}

// `volume` 0..3000 maps to -30 dB..0 dB; anything else changes nothing.
void SoundBoard::SetSoundVolume(int32_t volume) {
    SoundOut& out = sound_;
    if (!out.Exists(SoundOut::kShared) || volume < 0 || volume > kMaxVolume) return;
    if (!out.SetVolume(SoundOut::kShared, volume - kMaxVolume)) g_sound_on = 0;
}

void SoundBoard::StartMusic() {
    StopSound();
    PlaySoundFile(SoundPath(SOUND_MUSIC), -1);
    SetSoundVolume(kMaxVolume);
}
