// The main tick's feed of the plug-in: the hand's result goes to the plug-in
// for its scores and then to the board.
#include "app/client.h"
#include "props/plugin_values.h"

#include <cmath>

namespace {

// Ten seconds of main ticks: a plug-in that has no scores by then loses its
// lines on the board, not the board.
constexpr int SCORE_POLLS = 200;

}  // namespace

bool Props::FeedStep() {
    if (Loaded() && DrainMessages()) return true;
    if (g_prop_result_on && HandOverResult()) return true;
    if (g_box_state || boxes_due_) BoxStage();
    return false;
}

bool Props::HandOverResult() {
    if (!Loaded()) {
        g_prop_result_on = 0;
        ShowResult();
        return true;
    }
    if (!g_prop_score_due) {
        g_prop_result_on = 0;
        ShowResultAndGoOn();
    } else if (ReadScores()) {
        g_prop_score_due = g_prop_result_on = g_prop_timer_flag = 0;
        g_score_polls = 0;
        if (Prop_GameDllState == PROP_STATE_BOXES)
            boxes_due_ = true;
        else
            ShowResultAndGoOn();
    } else if (!Loaded()) {
        return true;
    } else if (++g_score_polls >= SCORE_POLLS) {
        GiveUpScores();
    }
    return false;
}

// Taken only when complete and whole: every text with a proper end, every
// amount a finite number, an answer within 16 bits.
bool Props::ReadScores() {
    mjtable_props_scores out{};
    const int32_t answer =
        Call("GetScoreInfo", 0, [&](const mjtable_props_api& api) { return api.GetScoreInfo(&out); });
    if (!FitsInt16(answer)) {
        Reject("GetScoreInfo");
        return false;
    }
    if (answer != 1) return false;
    std::array<std::string, 4> names;
    std::array<std::array<std::string, 4>, 2> texts;
    bool whole = true;
    for (int k = 0; k < 4; ++k) {
        whole = whole && ReadPluginText(out.names[k], names[k]) && std::isfinite(out.scores[k]);
        for (int row = 0; row < 2; ++row) whole = whole && ReadPluginText(out.texts[row][k], texts[row][k]);
    }
    if (!whole) {
        Reject("GetScoreInfo");
        return false;
    }
    g_prop_result_names = names;
    std::copy(std::begin(out.scores), std::end(out.scores), g_prop_result_scores.begin());
    g_prop_result_texts = texts;
    return true;
}

void Props::GiveUpScores() {
    g_prop_score_due = g_prop_result_on = 0;
    g_score_polls = 0;
    ClearResults();
    ShowResultAndGoOn();
}

// Once per hand, whichever of the hand-over, the boxes and a switch-off comes
// to it first.
void Props::ShowResult() {
    if (!board_due_) return;
    board_due_ = false;
    if (g_prop_show_next)
        client.settlement.ShowDrawHandResult();
    else
        client.settlement.ShowRoundResult();
}

void Props::ShowResultAndGoOn() {
    ShowResult();
    InitShowNext(false);
}
