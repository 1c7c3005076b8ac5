// The match button's rotating lines: they follow the player's matches and
// turn every 14.5 seconds.
#include "app/client.h"
#include "connection/game_name.h"
#include "matches/start_texts.h"
#include "platform/gbk.h"
#include "platform/spaces.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr uint64_t BANNER_ROTATION_MS = 14500;
constexpr size_t RUNNING_LINES = 5, SIGNED_UP_LINES = 4, IDLE_LINES = 3;
constexpr size_t PRIZE_PREVIEW_CHARACTERS = 7;

std::string G(const char* utf8) { return gbk::FromUtf8(utf8); }

// Minutes for the match button: a started minute counts whole, and at
// least one.
int64_t WholeMinutes(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 1);
    return seconds / 60 + (seconds % 60 != 0 ? 1 : 0);
}

// The shortest decimal text of a score.
std::string ScoreText(double score) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", score);
    return text;
}

// The first characters of the first type's first reward, or the general
// promise when the list names none.
std::string PrizePreview(const Matches& m) {
    if (m.book.MatchTypeCount() >= 1) {
        const std::string reward = m.listPanel.FirstTypePrize(m.book.MatchTypeAt(1))[1];
        if (!TrimSpaces(reward).empty()) return gbk::Left(reward, PRIZE_PREVIEW_CHARACTERS) + "...";
    }
    return G("奖励丰富");
}

const MatchRecord* FirstSignedUp(const Matches& m, bool running) {
    for (int16_t i = 1; i <= m.book.CurMatchCount(); ++i) {
        const MatchRecord& match = m.book.RunAt(i);
        if (match.SignFlg == 1 && (!running || match.CMstate == 1)) return &match;
    }
    return nullptr;
}

}  // namespace

// The lines follow the player's matches: a run under way, else a run signed
// up for, else the invitation. A change of kind starts the rotation over.
void MatchButtons::UpdateMatchButtonLines(const std::string& now, uint64_t now_tick) {
    if (!LaidOut() || !ImgShowMatch->Enabled()) return;
    Matches& m = matches();
    std::vector<std::string>& lines = g_banner_lines;
    const std::string title = GAME_NAME + g_banner_type_name;
    bool forced = false;
    const auto use = [&](size_t kind) {
        if (lines.size() == kind) return;
        ImgShowMatch->Tag = "0";
        forced = true;
    };
    if (const MatchRecord* running = FirstSignedUp(m, true)) {
        use(RUNNING_LINES);
        const int64_t left = running->Duration - SecondsFromTo(running->StratTime, now).value_or(0);
        lines = {title, ScoreText(running->MyScore) + G("积分"),
                 running->match_sort != 0 ? G("第") + std::to_string(running->match_sort) + G("名") : G("无排名"),
                 G("剩") + std::to_string(WholeMinutes(left)) + G("分结束"), G("点击查看排名")};
    } else if (const MatchRecord* signed_up = FirstSignedUp(m, false)) {
        use(SIGNED_UP_LINES);
        const int64_t to_start = SecondsFromTo(now, signed_up->StratTime).value_or(0);
        lines = {title, std::to_string(signed_up->SignNum) + G("人已报名"),
                 G("剩") + std::to_string(WholeMinutes(to_start)) + G("分开始"), G("点击查看详细")};
    } else if (lines.size() != IDLE_LINES) {
        use(IDLE_LINES);
        lines = {title, PrizePreview(m), G("点击报名")};
    }
    RotateMatchButtonLine(forced, now_tick);
}

void MatchButtons::RotateMatchButtonLine(bool forced, uint64_t now_tick) {
    if (!LaidOut() || (!forced && now_tick - g_banner_tick < BANNER_ROTATION_MS)) return;
    g_banner_tick = now_tick;
    const std::vector<std::string>& lines = g_banner_lines;
    if (lines.size() < IDLE_LINES) return;
    const int count = static_cast<int>(lines.size());
    const int line = std::clamp(TagNumber(*ImgShowMatch), 0, count - 1);
    ImgShowMatch->SetICaption(lines[line]);
    ImgShowMatch->refresh();
    ImgShowMatch->Tag = std::to_string((line + 1) % count);
}

void MatchButtons::ForgetButtonLines() {
    g_banner_lines.assign(1, {});
    g_banner_tick = 0;
}
