/*
 * Builds two screenshots of the match features from fixed data. FillMatches puts three types and
 * three runs into the book, and the third run becomes a finished run with a champion and no start
 * time. RankingPanelShot opens the ranking of run 2 over a dealt hand. MatchListShot lays out the
 * list panel's first page and a centred detail card over an empty table. Both hand the table
 * widget to the caller's save.
 */
#include "match_list.h"

#include "control_input.h"
#include "mid_hand.h"
#include "../matches/match_book_rows.h"
#include "../matches/match_features.h"
#include "platform/gbk.h"

namespace {

std::string G(const char* utf8) { return gbk::FromUtf8(utf8); }

// Every type gets the same description and four prize rows, and only the first row carries a jade
// factor, "0.5".
MatchTypeRecord Type(int32_t id, const char* name, int32_t min_users, int32_t max_users, const char* fee) {
    MatchTypeRecord type;
    type.TypeId = id;
    type.TypeName = G(name);
    type.MinUser = min_users;
    type.MaxUser = max_users;
    type.TypeFee = G(fee);
    type.TypeDes = G("四人一桌，打满八局，按积分排名。前十名均有奖励，报名截止于开赛前一分钟。");
    type.TypePrize = {{G("第1名"), G("5000金币+翡翠奖励×0.5"), "0.5"},
                      {G("第2名"), G("2000金币"), ""},
                      {G("第3名"), G("1000金币"), ""},
                      {G("第4-10名"), G("1包香烟"), ""}};
    return type;
}

MatchRecord Run(int32_t id, const char* start, int32_t duration, int32_t entrants) {
    MatchRecord run;
    run.CId = id;
    run.JadeBase = 40;
    run.StratTime = start;
    run.Duration = duration;
    run.SignNum = entrants;
    return run;
}

void FillMatches(Matches& m) {
    // The leading {} in each list fills slot 0, so types and runs sit at indices 1 to 3, the
    // indices EditRun uses.
    m.book.SetMatchTypes({{}, Type(11, "快乐赛", 4, 64, "免费"), Type(12, "金币赛", 8, 128, "500金币"),
                          Type(13, "翡翠杯", 16, 256, "1000金币")});
    m.book.SetSchedule({{}, Run(11, "20:30:00", 3600, 23), Run(12, "21:00:00", 5400, 57), Run(13, "19:00:00", 3600, 0)});
    EditRun(m.book, 3, [&](MatchRecord& r) {
        r.CLastFlg = -1;
        r.LStratTime = r.EndStratTime = "19:00:00";
        r.LChampName = G("冠军：小梅");
        r.LChampPrize = G("奖励：5000金币+20个翡翠");
        r.match_sort = 3;
        // The finished run keeps its start only in LStratTime and EndStratTime.
        r.StratTime.clear();
    });
    // Only the first two runs get a duration text.
    for (int16_t i = 1; i <= 2; ++i)
        EditRun(m.book, i, [&](MatchRecord& r) { r.StrDuration = TimeNumToStr(r.Duration, false, m.G_MatchType); });
    EditRun(m.book, 1, [&](MatchRecord& r) { r.LeftTime = 1325; });
    EditRun(m.book, 2, [&](MatchRecord& r) {
        r.LeftTime = 3125;
        r.SignFlg = 1;
    });
}

// The running match's ranking: 25 places, the player seventh.
void FillRanking(MatchRecord& run) {
    const char* names[] = {"雀神阿强", "小梅", "东风不败", "清一色", "杠上花", "老王", "alice", "北风吹",
                           "自摸王", "红中哥"};
    // Slot 0 stays empty, and places 1 to 25 follow with 3000 - 97 × place points: place 1 has
    // 2903 and place 25 has 575. Places after 10 are named "player11" and onward.
    run.SortList.assign(1, {});
    for (int place = 1; place <= 25; ++place)
        run.SortList.push_back({place <= 10 ? G(names[place - 1]) : "player" + std::to_string(place),
                                3000 - 97 * place});
    run.CMstate = 1;
    run.SignFlg = 1;
    run.SignNum = 57;
    run.match_sort = 7;
    // SortList[7] is place 7, "alice", with 3000 - 679 = 2321 points.
    run.MyScore = run.SortList[7].Points;
}

}  // namespace

bool RankingPanelShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save) {
    // Opened during a hand of the match.
    DealtTable dealt;
    if (!dealt.Deal()) return false;
    TableClient& tc = dealt.tc;
    Matches& m = tc.client().matches;
    LayOutMatchFeatures(m);
    FillMatches(m);
    EditRun(m.book, 2, [](MatchRecord& r) {
        FillRanking(r);
        r.TypeIdx = 2;
    });
    // The reference is taken after the edit, so it reads the filled ranking and TypeIdx 2.
    const MatchRecord& run = m.book.RunAt(2);
    EditMatchType(m.book, 2, [&](MatchTypeRecord& r) { r.TypeRule = G("打满八局，按积分排名，积分相同时先达到者列前。"); });
    m.buttons.ShowRankingButton(run.CId);
    m.rankingPanel.ShowRankingFigures(run, run.MyScore);
    Press(*m.buttons.ImgShowSort, {3, 3});
    return save(tc.client().mainForm.Pic1.Widget(), path);
}

bool MatchListShot(const QString& path, const std::function<bool(QWidget*, const QString&)>& save) {
    TableClient tc;
    Matches& m = tc.client().matches;
    LayOutMatchFeatures(m);
    FillMatches(m);
    int16_t page = 1;
    // The shot fails only if this first layout returns false; the page is laid out again after the
    // prize copy and splitMatchInfo.
    if (!m.listPanel.InitCurMatchShow(page)) return false;
    EditRun(m.book, 3, [&](MatchRecord& r) { r.EndPrize = m.book.MatchTypeAt(3).TypePrize; });
    m.book.splitMatchInfo();
    m.listPanel.InitCurMatchShow(page);
    m.listPanel.ShowMatchDetail(m.book.SlotRow(0));
    // A fixed caption stands in for the server time, so the picture never shows the current clock.
    m.listPanel.LblServerTime->SetCaption("2026-12-15 20:08:15");
    m.buttons.ShowMatchButtons();
    MainForm& form = tc.client().mainForm;
    // The 620 × 400 card is centred: on a table 1000 wide and 700 high it lands at (190, 150).
    m.listPanel.Pic_matchDetail->Move((form.Pic1.Width() - 620) / 2, (form.Pic1.Height() - 400) / 2, 620, 400);
    m.listPanel.Pic_matchDetail->SetVisible(true);
    m.listPanel.Pic_matchDetail->ZOrder(0);
    return save(form.Pic1.Widget(), path);
}
