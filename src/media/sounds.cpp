// Sound effects, music and voices. Every sound but the quick phrases goes
// through the shared channel, so each new one cuts the one that plays.
#include "app/client.h"
#include "media/media.h"
#include "platform/event_log.h"
#include "platform/process.h"
#include "platform/sound_out.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kSeatVolume = -800;
constexpr int kMaxVolume = 3000;

// The effects of the sound table, by index.
constexpr std::pair<int, const char*> kSoundFiles[] = {
    {1, "majiang.wav"}, {2, "dapai.wav"}, {3, "qupai.wav"}, {4, "xipai.wav"},
    {5, "zhise.wav"},   {6, "tishi.wav"}, {8, "lianvarro.wav"},
};

// Voice texts come from the server and become part of a path: only short
// runs of ASCII letters and digits may.
bool IsVoiceText(const std::string& text) {
    return text.size() <= 8 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

}  // namespace

void Media::InitSoundPaths() {
    const std::string& folder = client.platform.process.ProgramFolder();
    for (const auto& [index, name] : kSoundFiles) g_sound_files[index] = folder + "/../common/music/" + name;
    g_voice_dir = folder + "/../common/varropmj/";
}

void Media::InitDirectSound() {
    if (!client.platform.sound.Open()) g_sound_on = 0;
}

std::string Media::SoundPath(int index) const {
    return index >= 0 && index < static_cast<int>(g_sound_files.size()) ? g_sound_files[index] : std::string();
}

// A file that makes no buffer plays nothing and leaves the sound on; only a
// failing stop switches it off.
void Media::PlaySoundFile(const std::string& path, int16_t loop) {
    SoundOut& out = client.platform.sound;
    if (out.Exists(SoundOut::kShared) && !out.Stop(SoundOut::kShared)) {
        g_sound_on = 0;
        return;
    }
    client.platform.log.Write({"sound", path});
    if (out.Create(SoundOut::kShared, path)) out.Play(SoundOut::kShared, loop != 0);
}

// Errors are ignored: a phrase that cannot play is simply not heard. The
// volume is set before playing so the phrase never starts loud.
void Media::PlaySeatSound(const std::string& path, int position) {
    if (position < 0 || position > 3) return;
    SoundOut& out = client.platform.sound;
    const int channel = SoundOut::SeatChannel(position);
    if (out.Exists(channel)) out.Stop(channel);
    client.platform.log.Write({"sound", path});
    if (!out.Create(channel, path)) return;
    out.SetVolume(channel, kSeatVolume);
    out.Play(channel, false);
}

void Media::StopSound() {
    SoundOut& out = client.platform.sound;
    if (out.Exists(SoundOut::kShared) && !out.Stop(SoundOut::kShared)) g_sound_on = 0;
}

// `volume` 0..3000 maps to -30 dB..0 dB; anything else changes nothing.
void Media::SetSoundVolume(int32_t volume) {
    SoundOut& out = client.platform.sound;
    if (!out.Exists(SoundOut::kShared) || volume < 0 || volume > kMaxVolume) return;
    if (!out.SetVolume(SoundOut::kShared, volume - kMaxVolume)) g_sound_on = 0;
}

void Media::StartMusic() {
    StopSound();
    PlaySoundFile(SoundPath(1), -1);
    SetSoundVolume(kMaxVolume);
}

std::optional<std::string> Media::VoicePrefix(int position) const {
    if (position < 0 || position > 3) return std::nullopt;
    const PlayerDetail& detail = client.dispatch.Detail[position];
    if (!IsVoiceText(detail.voice_group) || !IsVoiceText(detail.voice_set)) return std::nullopt;
    return g_voice_dir + "v" + detail.voice_group + detail.voice_set + std::to_string(detail.sex) +
           std::to_string(detail.voice_tone);
}

std::optional<std::string> Media::VoiceFile(int position, const std::string& suffix) const {
    auto prefix = VoicePrefix(position);
    if (!prefix) return std::nullopt;
    return *prefix + suffix;
}

// The voice's suit digits swap those of the tile code for characters (4) and dots (8).
std::string Media::TileVoiceSuffix(int tile) {
    int suit = (tile >> 4) & 15;
    if (suit == 4)
        suit = 8;
    else if (suit == 8)
        suit = 4;
    return std::to_string(suit) + std::to_string(tile & 15) + ".wav";
}

std::string Media::PhraseVoiceSuffix(int list, int n) {
    return (list == 1 ? "0010" : "0020") + std::to_string(n) + ".wav";
}

void Media::PlayVoice(int position, const std::string& suffix) {
    if (auto file = VoiceFile(position, suffix)) PlaySoundFile(*file, 0);
}

void Media::PlayPhraseVoice(int position, int list, int n) {
    if (auto file = VoiceFile(position, PhraseVoiceSuffix(list, n))) PlaySeatSound(*file, position);
}
