/*
 * Builds two pictures of the match list opened over a dealt hand. OpenListOverDealtTable deals,
 * lays out the match features, fills five runs through FillFiveRuns, presses the match button and
 * sets the server-time caption. Its result is whether the detail picture ended up visible.
 * ResultCardShot saves the table surface as it is, while BuyOverMatchListShot first sets seat 0's
 * coins and the shop's room base, then clicks the buy button.
 */
#include "panels_in_front.h"

#include "control_input.h"
#include "mid_hand.h"
#include "../matches/match_book_rows.h"
#include "../matches/match_features.h"
#include "platform/gbk.h"

namespace {

std::string G(const char* utf8) { return gbk::FromUtf8(utf8); }

// Five runs, the third one finished: its card lies over the fourth and fifth.
void FillFiveRuns(Matches& m) {
    const char* names[] = {"快乐赛", "金币赛", "翡翠杯", "周末赛", "大师赛"};
    const char* starts[] = {"20:30:00", "21:00:00", "", "21:30:00", "22:00:00"};
    // Both vectors start with one default record, so the five runs land at indices 1 to 5. Index 3
    // is therefore the third run, the one with an empty start time.
    std::vector<MatchTypeRecord> types(1);
    std::vector<MatchRecord> runs(1);
    for (int i = 0; i < 5; ++i) {
        MatchTypeRecord type;
        type.TypeId = 21 + i;
        type.TypeName = G(names[i]);
        type.MinUser = 4;
        type.MaxUser = 64;
        type.TypeFee = G("免费");
        type.TypeDes = G("四人一桌，打满八局，按积分排名。");
        type.TypePrize = {{G("第1名"), G("5000金币"), ""}, {G("第2-3名"), G("1000金币"), ""}};
        types.push_back(type);
        MatchRecord run;
        run.CId = type.TypeId;
        run.StratTime = starts[i];
        run.Duration = 3600;
        run.StrDuration = G("1小时");
        // Seconds left climb by 1800 per run: 1325 for the first up to 8525 for the fifth.
        // Sign-ups go 23, 34, 45, 56, 67.
        run.LeftTime = 1325 + 1800 * i;
        run.SignNum = 23 + 11 * i;
        runs.push_back(run);
    }
    m.book.SetMatchTypes(std::move(types));
    m.book.SetSchedule(std::move(runs));
    EditRun(m.book, 3, [](MatchRecord& r) {
        r.CLastFlg = -1;
        r.LStratTime = r.EndStratTime = "19:00:00";
        r.LChampName = G("冠军：小梅");
        r.LChampPrize = G("奖励：5000金币");
        r.match_sort = 3;
    });
    int16_t page = 1;
    m.listPanel.InitCurMatchShow(page);
    // The finished run's prize list is copied in only after InitCurMatchShow, and splitMatchInfo
    // runs last on the completed book.
    EditRun(m.book, 3, [&](MatchRecord& r) { r.EndPrize = m.book.MatchTypeAt(3).TypePrize; });
    m.book.splitMatchInfo();
}

// The list opened by the match button over the recorded hand.
bool OpenListOverDealtTable(DealtTable& dealt) {
    if (!dealt.Deal()) return false;
    Matches& m = dealt.tc.client().matches;
    LayOutMatchFeatures(m);
    FillFiveRuns(m);
    m.buttons.ShowMatchButtons();
    Press(*m.buttons.ImgShowMatch, {3, 3});
    m.listPanel.LblServerTime->SetCaption("2026-12-15 20:08:15");
    // Success means the detail picture is shown after the press; a false here stops both shots
    // before anything is saved.
    return m.listPanel.Pic_matchDetail->Visible();
}

}  // namespace

bool ResultCardShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save) {
    DealtTable dealt;
    return OpenListOverDealtTable(dealt) && save(dealt.tc.client().mainForm.Pic1.Widget(), path);
}

bool BuyOverMatchListShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save) {
    DealtTable dealt;
    if (!OpenListOverDealtTable(dealt)) return false;
    Client& client = dealt.tc.client();
    client.dispatch.Detail[0].ucoin = 12750;
    client.shop.SetNetDirectionAndRoomBase(1, 200);
    Click(*client.rewards.betStrip.Img_buy_bt, QPoint(2, 2));
    return save(client.mainForm.Pic1.Widget(), path);
}
