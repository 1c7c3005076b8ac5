// The settlement's windows as the rest of the client uses them: loading,
// showing and hiding, the players' columns and the winner's name.
#include "settlement/settlement.h"

#include "app/client.h"
#include "platform/colors.h"
#include "settlement/result_boards.h"

#include <cstdlib>
#include <optional>

namespace {

// The avatar index a column keeps as text; nothing outside 0..19.
std::optional<int> AvatarIndex(const std::string& text) {
    // The empty check is needed because strtol on "" leaves end on the terminating zero, so the
    // end test alone would pass. Texts such as "7a" or "-1" give nothing, and "7" gives 7.
    char* end = nullptr;
    const long index = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || index < 0 || index >= AVATARS) return std::nullopt;
    return static_cast<int>(index);
}

}  // namespace

Settlement::Settlement(Client& client) : client(client) {}
// The destructor is defaulted here, where ScoreForm and HeroForm are complete types, so the
// unique_ptrs to them can delete them.
Settlement::~Settlement() = default;

ScoreForm& Settlement::Score() {
    // The window is built on the first call; every later call returns that same window.
    if (!score_) score_ = std::make_unique<ScoreForm>(*this);
    return *score_;
}

HeroForm& Settlement::Hero() {
    if (hero_) return *hero_;
    hero_ = std::make_unique<HeroForm>(*this);
    for (int p = 0; p < 4; ++p)
        if (auto& column = hero_columns_[p]) ShowHeroColumn(p, column->name, column->avatar_index);
    hero_columns_.fill(std::nullopt);
    return *hero_;
}

void Settlement::CentreOverTable(Form& window) const {
    const MainForm& table = client.mainForm;
    const PictureBox& surface = table.Pic1;
    // For example, a table at x 100, a picture at 10 with width 600 and a window 640 wide give 100
    // + 10 + (600 - 640) / 2 = 90.
    window.Move(table.Left() + surface.Left() + (surface.Width() - window.Width()) / 2,
                table.Top() + surface.Top() + (surface.Height() - window.Height()) / 2, window.Width(),
                window.Height());
}

void Settlement::ShowScoreOverWindow() {
    ScoreForm& score = Score();
    const MainForm& table = client.mainForm;
    // This centres on the whole table window, not on its picture as CentreOverTable does.
    score.Move(table.Left() + (table.Width() - score.Width()) / 2, table.Top() + (table.Height() - score.Height()) / 2,
               score.Width(), score.Height());
    score.Show();
}

void Settlement::HideScore() {
    if (score_) score_->Hide();
}

void Settlement::HideHero() {
    if (hero_) hero_->Hide();
}

void Settlement::ToggleScore(int16_t hand) {
    ScoreForm& score = Score();
    // A window that is already shown is hidden without reloading its lists.
    if (score.Visible()) return score.Hide();
    LoadScoreList(hand);
    CentreOverTable(score);
    score.Show();
}

void Settlement::ToggleHero() {
    HeroForm& hero = Hero();
    if (hero.Visible()) return hero.Hide();
    CentreOverTable(hero);
    hero.ScrollToLastRows();
    hero.Show();
}

void Settlement::ShowHero() {
    HeroForm& hero = Hero();
    // This centres on the whole table window rather than on the table picture.
    hero.CentreOver(client.mainForm);
    hero.ScrollToLastRows();
    hero.Show();
}

// Hero, unseen until a hand ends or the player opens it, is built then and
// takes the columns shown meanwhile.
void Settlement::ShowPlayerInResults(int position, const std::string& name, int avatar_index) {
    if (hero_)
        ShowHeroColumn(position, name, avatar_index);
    else
        hero_columns_.at(position) = HeroColumn{name, avatar_index};
    // The index is stored as text even when it is out of range; ShowScorePlayers checks it again
    // with AvatarIndex.
    g_score_players[position] = {name, std::to_string(avatar_index)};
}

void Settlement::ShowHeroColumn(int position, const std::string& name, int avatar_index) {
    hero_->ID.at(position)->SetCaption(name);
    // An index outside the range leaves whatever picture was shown before.
    if (avatar_index >= 0 && avatar_index < AVATARS)
        client.media.LoadResPicture(*hero_->Tou[position], client.media.g_avatar_gifs[avatar_index]);
}

void Settlement::MarkWinnerName(int position) {
    ScoreForm& score = Score();
    // All four names are set to green first, so only the winner's name ends up red.
    for (auto& id : score.ID) id->SetForeColor(COLOR_GREEN);
    score.ID.at(position)->SetForeColor(COLOR_LIGHT_RED);
}

void Settlement::EmptySeatLists(int position) {
    Score().State.at(position)->Clear();
    // List position + 4 is the final list in the same column.
    Score().State.at(position + 4)->Clear();
}

void Settlement::ShowScorePlayers() {
    ScoreForm& score = Score();
    for (int p = 0; p < 4; ++p) {
        // A text that is not a valid index loads no picture, but the name is always set.
        if (const auto index = AvatarIndex(g_score_players[p].avatar))
            client.media.LoadResPicture(*score.Tou[p], client.media.g_avatar_gifs[*index]);
        score.ID[p]->SetCaption(g_score_players[p].name);
    }
}

void Settlement::ResetToIdle() {
    g_result_received.fill(false);
    // Pending columns are dropped too, so a later build of Hero does not show players from the old
    // table.
    hero_columns_.fill(std::nullopt);
    // Windows that were never built stay unbuilt; only the ones that exist are emptied and hidden.
    if (hero_) {
        hero_->Num->Clear();
        for (int p = 0; p < 4; ++p) {
            hero_->Grade[p]->Clear();
            hero_->ID[p]->SetCaption("");
            hero_->sumScore[p]->SetCaption("");
            hero_->Tou[p]->ClearPicture();
        }
        hero_->Hide();
    }
    if (score_) {
        for (auto& list : score_->State) list->Clear();
        for (int p = 0; p < 4; ++p) {
            score_->ID[p]->SetCaption("");
            score_->Tou[p]->ClearPicture();
        }
        score_->Hide();
    }
}
