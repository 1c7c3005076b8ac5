// The score list file "info.vr": the board of every settled hand at the
// table, one INI section per hand number, so that any earlier board can be
// opened again. Sections are "juNum:<hand>"; keys, with i and v in decimal:
//   name( i ), PicIndex( i )      the player and avatar index of position i
//   count( i )                    the line count of list i (0..7)
//   count( i )( v )               line v of list i
//   count( i ) ForeColor          the text colour of detail list i (0..3)
// The INI reader trims values, so lines come back without their indentation.
#include "app/client.h"
#include "media/ini_file.h"
#include "platform/colors.h"
#include "platform/process.h"
#include "settlement/result_boards.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

// A count read from a file outside this range is taken as missing.
constexpr double MAX_LINES = 1000;

std::string Section(int16_t hand) { return "juNum:" + std::to_string(hand); }
std::string NameKey(int i) { return "name( " + std::to_string(i) + " )"; }
std::string AvatarKey(int i) { return "PicIndex( " + std::to_string(i) + " )"; }
std::string CountKey(int i) { return "count( " + std::to_string(i) + " )"; }
std::string LineKey(int i, int v) { return CountKey(i) + "( " + std::to_string(v) + " )"; }
std::string ColourKey(int i) { return CountKey(i) + " ForeColor"; }

// The whole value as a number; nothing for an empty or other text.
std::optional<double> Number(const std::string& value) {
    if (value.empty()) return std::nullopt;
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    if (*end != '\0' || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::string Settlement::ScoreListPath() const { return client.platform.process.ProgramFolder() + "/info.vr"; }

// The whole hand goes into the file in one save, which replaces the file
// only once it is written: an interrupted or failed save (a full disk)
// leaves the previous file, and the table plays on.
void Settlement::SaveScoreList(int16_t hand) {
    std::vector<std::pair<std::string, std::string>> keys;
    for (int i = 0; i < 4; ++i) {
        keys.emplace_back(NameKey(i), g_score_players[i].name);
        keys.emplace_back(AvatarKey(i), g_score_players[i].avatar);
    }
    ScoreForm& score = Score();
    for (int i = 0; i < 8; ++i) {
        const ListBox& list = *score.State[i];
        keys.emplace_back(CountKey(i), std::to_string(list.ListCount()));
        for (int v = 0; v < list.ListCount(); ++v) keys.emplace_back(LineKey(i, v), list.List(v));
    }
    for (int i = 0; i < 4; ++i) keys.emplace_back(ColourKey(i), std::to_string(score.State[i]->ForeColor()));
    classIniFile ini;
    ini.INIFileName = ScoreListPath();
    ini.log = &client.platform.log;
    ini.WriteIniKeys(Section(hand), keys);
}

// A damaged or foreign file is read as far as it is valid: a missing count
// ends the load, a count that is no number repeats the previous list's, and
// a colour that is none repeats the previous list's colour.
void Settlement::LoadScoreList(int16_t hand) {
    if (hand == 0) return;
    classIniFile ini;
    ini.INIFileName = ScoreListPath();
    const std::string section = Section(hand);
    ScoreForm& score = Score();
    for (int i = 0; i < 4; ++i) {
        score.ID[i]->SetCaption(ini.GetIniKey(section, NameKey(i)));
        const auto avatar = Number(ini.GetIniKey(section, AvatarKey(i)));
        if (avatar && *avatar >= 0 && *avatar < AVATARS && *avatar == std::trunc(*avatar))
            client.media.LoadResPicture(*score.Tou[i], client.media.g_avatar_gifs[static_cast<int>(*avatar)]);
    }
    for (int i = 0; i < 4; ++i) {
        score.State[i]->SetForeColor(0);
        score.ID[i]->SetForeColor(COLOR_LIGHT_RED);
    }
    int count = 0;
    for (int i = 0; i < 8; ++i) {
        const std::string text = ini.GetIniKey(section, CountKey(i));
        const auto number = Number(text);
        if (text.empty() || (number && (*number < 0 || *number > MAX_LINES))) return;
        if (number) count = static_cast<int>(std::trunc(*number));
        ListBox& list = *score.State[i];
        while (list.ListCount() < count) list.AddItem(" ");
        while (list.ListCount() > count) list.RemoveItem(list.ListCount() - 1);
        for (int v = 0; v < count; ++v) {
            const std::string line = ini.GetIniKey(section, LineKey(i, v));
            list.SetList(v, line.empty() ? " " : line);
        }
    }
    uint32_t colour = 0;
    for (int i = 0; i < 4; ++i) {
        const auto number = Number(ini.GetIniKey(section, ColourKey(i)));
        if (number && *number >= 0 && *number <= MAX_COLOUR) colour = static_cast<uint32_t>(*number);
        score.State[i]->SetForeColor(colour);
    }
}
