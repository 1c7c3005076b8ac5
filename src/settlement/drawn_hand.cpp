// The board of a drawn hand: the drawn-hand mark in place of the fan
// details, the plug-in's lines shown as they come, the amounts in the room's
// currency as the won hands write them, the board shown at once unless the
// table plays by itself, then the next hand's countdown.
#include "app/client.h"
#include "platform/gbk.h"
#include "settlement/result_boards.h"

void Settlement::ShowDrawHandResult() {
    client.dispatch.LeaveSession();
    AddHandRow();
    for (int p = 0; p < 4; ++p) {
        State(p).AddItem(gbk::FromUtf8("      黄  庄"));
        g_hand_score[p] = 0;
        AddPluginLines(p, false);
        ShowFinalScore(p, Currency(p));
    }
    if (!client.session.IsAutoPlay()) {
        ScoreForm& score = Score();
        CentreOverTable(score);
        score.Show();
    }
    SaveScoreList(client.session.g_hand_count);
    client.props.FinishShowEnd();
    client.dispatch.InviteNextHand(15);
}
