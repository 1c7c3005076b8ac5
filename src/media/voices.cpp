// Voices: a seat's voice files, named from the player's record.
#include "app/client.h"
#include "media/media.h"

#include <algorithm>
#include <utility>

namespace {

// Voice texts come from the server and become part of a path: only short
// runs of ASCII letters and digits may.
bool IsVoiceText(const std::string& text) {
    return text.size() <= 8 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

}  // namespace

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
