#pragma once
// A player's record from command 20, one per screen position.
#include "connection/frame.h"

#include <cstdint>
#include <string>

struct PlayerDetail {
    std::string username;
    std::string avatar;
    uint8_t sex = 0;
    std::string location;
    double score = 0;
    double member = 0;
    double ucoin = 0;
    double spare1 = 0;
    std::string levelname;
    double spare2 = 0;
    double spare3 = 0;
    double roominfo = 0;
    // Unsigned 32-bit counts, kept whole.
    int64_t logins = 0;
    int64_t drops = 0;
    int64_t wins = 0;
    int64_t losses = 0;
    std::string account;
    std::string title;
    std::string voice_group;
    std::string voice_set;
    uint8_t voice_tone = 0;
    int16_t hand_visible = 0;
    double uid = 0;
    int16_t vip = 0;
};

// Fills every field that the frame carries from a received command-20 frame;
// `voice_tone` and `hand_visible` keep their values.
void ParsePlayerDetail(PlayerDetail& record, const FrameReader& frame);

// The digit of the player's voice files before the sound's code, from the
// player's sex; no frame carries it.
inline void SetVoiceTone(PlayerDetail& detail) { detail.voice_tone = detail.sex == 0 ? 2 : 3; }

// The account, the title, the voice fields, the watched hand's face and the
// user id stay; the rest goes back to its initial value.
inline void ClearPlayerDetail(PlayerDetail& detail) {
    PlayerDetail cleared;
    cleared.account = detail.account;
    cleared.title = detail.title;
    cleared.voice_group = detail.voice_group;
    cleared.voice_set = detail.voice_set;
    cleared.voice_tone = detail.voice_tone;
    cleared.hand_visible = detail.hand_visible;
    cleared.uid = detail.uid;
    detail = cleared;
}
