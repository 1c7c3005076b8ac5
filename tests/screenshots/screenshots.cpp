// Pictures of the table for the documentation: both layouts at the start of
// a hand and the framed window of a larger screen, the seat draw, the two leaving dialogs, a hand in mid-play
// (mid_hand.cpp), the settlement board (settlement_board.cpp), a table in
// conversation (chat_table.cpp) and a watched table rebuilt from its snapshot
// (watched_table.cpp), the info card, the rules window, the rewards at the
// end of a won hand, the match list and the ranking panel (match_list.cpp),
// the props bag (props_bag.cpp), the betting strip with the buy panel open
// (betting_strip.cpp), video chat (video_table.cpp), the treasure boxes
// (treasure_boxes.cpp), the membership panel and the prize exchange window
// (prize_shots.cpp), the match button's lines at both table sizes
// (match_button.cpp). Built with the tests, never run by them:
//   mjscreenshots <folder>
// Under the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "../rewards/activity_frame.h"
#include "../table/table_client.h"
#include "betting_strip.h"
#include "chat_table.h"
#include "match_button.h"
#include "match_list.h"
#include "mid_hand.h"
#include "panels_in_front.h"
#include "prize_shots.h"
#include "props_bag.h"
#include "settlement_board.h"
#include "treasure_boxes.h"
#include "video_table.h"
#include "watched_table.h"

#include "panels/info_card.h"
#include "panels/rules_window.h"
#include "platform/gbk.h"
#include "table/tile_code.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QPixmap>
#include <cstdio>

namespace {

void SeatFourPlayers(TableClient& tc) {
    Table& t = tc.table();
    Media& media = tc.client().media;
    static const char* const kNames[] = {"alice", "阿强", "小梅", "老王"};
    static const char* const kLevels[] = {"等级: 雀圣", "等级: 雀侠", "等级: 新手", "等级: 雀王"};
    for (int p = 0; p < 4; ++p) {
        t.Nid[p]->SetCaption(gbk::FromUtf8(kNames[p]));
        t.Cash[p]->SetCaption(gbk::FromUtf8("金币: " + std::to_string(12800 - 2100 * p)));
        t.Level[p]->SetCaption(gbk::FromUtf8(kLevels[p]));
        media.LoadResPicture(*t.Tou[p], media.g_avatar_gifs[3 * p + 1]);
        t.Tou[p]->SetVisible(true);
        t.custom[p].seat = static_cast<uint8_t>(1 << ((2 - p) & 3));
    }
}

void StartHand(TableClient& tc) {
    Table& t = tc.table();
    Media& media = tc.client().media;
    t.ClearTable();
    t.ResetTableForNewHand();
    t.ShowWall();
    t.ShowWindCompass();
    t.Host->SetVisible(true);
    t.Zhuang->SetCaption(gbk::FromUtf8("庄家: 小梅"));
    t.Zhuang->SetVisible(true);
    std::array<int16_t, 4> dice = {3, 5, 2, 6};
    t.RollDice(dice);
    // Caught as they land.
    for (auto& die : t.Sai_Image) die->SetVisible(true);
    media.LoadResPicture(*t.VR_Image, media.g_tile_gifs[TileEntry(VIEW_OWN_HAND, 0x24)]);
    t.VR_Image->SetVisible(true);
}

bool Save(QWidget* widget, const QString& path) {
    const bool saved = widget->grab().toImage().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

bool TableShots(const QString& folder) {
    bool ok = true;
    const std::pair<QSize, const char*> shots[] = {{QSize(1024, 768), "table_1024.png"},
                                                   {QSize(800, 600), "table_800.png"},
                                                   {QSize(1280, 1024), "table_framed.png"}};
    for (const auto& [screen, file] : shots) {
        TableClient tc(screen);
        SeatFourPlayers(tc);
        StartHand(tc);
        // The frame is the window's own: the whole window is shown.
        const MainForm& form = tc.client().mainForm;
        ok &= Save(screen.width() > 1024 ? form.Widget() : form.Pic1.Widget(), folder + "/" + file);
    }
    return ok;
}

// At each of the seat draw's two waits: four backs, then one turned.
bool SeatDrawShots(const QString& folder) {
    TableClient tc;
    SeatFourPlayers(tc);
    tc.clock.rnd = 0.6;
    int wait = 0;
    bool ok = true;
    tc.clock.onSleep = [&] {
        ok &= Save(tc.client().mainForm.Pic1.Widget(), folder + QStringLiteral("/seat_draw_%1.png").arg(++wait));
    };
    tc.table().AnimateSeatDraw(2);
    return ok && wait == 2;
}

bool DialogShots(const QString& folder) {
    TableClient tc;
    Connection& c = tc.client().connection;
    tc.client().dispatch.g_in_session = -1;
    ExitForm& exit = c.LoadExitForm();
    exit.OpenExitDialog(false);
    bool ok = Save(exit.Widget(), folder + "/exit_dialog.png");
    c.ShowOtherExit(gbk::FromUtf8("玩家阿强退出了游戏！游戏结束！"));
    ok &= Save(c.frmOtherExit->Widget(), folder + "/notice_dialog.png");
    return ok;
}

// The info card of 阿强, as the pointer over his avatar opens it.
bool InfoCardShot(const QString& folder) {
    TableClient tc;
    PlayerDetail& player = tc.client().dispatch.Detail[1];
    player.username = gbk::FromUtf8("阿强");
    player.sex = 1;
    player.location = gbk::FromUtf8("四川成都");
    player.score = 2450;
    player.member = 4;
    player.logins = 318;
    player.drops = 2;
    player.wins = 1204;
    player.losses = 987;
    tc.client().panels.hover.Tou_MouseMove(1);
    return Save(tc.client().panels.hover.Information().Widget(), folder + "/info_card.png");
}

// The rules window with the rule.ini the build ships.
bool RulesShot(const QString& folder) {
    TableClient tc;
    QFile::copy(AssetsFolder() + "/rule.ini", QString::fromStdString(tc.t.Path("rule.ini")));
    tc.client().panels.rules.ToggleRules();
    return Save(tc.client().panels.rules.Rules().Widget(), folder + "/rules_window.png");
}

// The end of a won hand: the jade reward over the table with the jackpot
// below, then the lottery prize drawn.
bool HandRewardsShots(const QString& folder) {
    TableClient tc;
    SeatFourPlayers(tc);
    StartHand(tc);
    Rewards& rewards = tc.client().rewards;
    rewards.jackpot.ReceiveJackpot(1286400);
    const Frame hand_rewards = HandRewardsFrame(5000, "12");
    tc.client().dispatch.DispatchServerCommand(ParseHeader(hand_rewards), FrameReader(hand_rewards));
    bool ok = Save(tc.client().mainForm.Pic1.Widget(), folder + "/hand_rewards_jade.png");
    rewards.jadeTasks.HideJadeReward();
    rewards.lottery.ShowLotteryFinal();
    ok &= Save(tc.client().mainForm.Pic1.Widget(), folder + "/hand_rewards_lottery.png");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    QApplication::setFont(QFont("WenQuanYi Micro Hei", 9));
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool ok = TableShots(folder) && SeatDrawShots(folder) && DialogShots(folder) &&
                    MidHandShot(folder + "/table_mid_hand.png", Save) &&
                    SettlementBoardShot(folder + "/settlement_board.png", Save) &&
                    ChatTableShot(folder + "/table_chat.png", SeatFourPlayers) &&
                    WatchedTableShot(folder + "/watched_table.png", Save) && InfoCardShot(folder) && RulesShot(folder) &&
                    HandRewardsShots(folder) && MatchListShot(folder + "/match_list.png", Save) &&
                    RankingPanelShot(folder + "/ranking_panel.png", Save) &&
                    PropsBagShot(folder + "/props_bag.png", Save) &&
                    BettingStripShot(folder + "/betting_strip.png", Save) &&
                    VideoTableShot(folder + "/video_table.png", SeatFourPlayers) &&
                    TreasureBoxesShot(folder + "/treasure_boxes.png", Save) &&
                    MembershipPanelShot(folder + "/membership_panel.png", Save) &&
                    PrizeCatalogueShot(folder + "/prize_catalogue.png", Save) && MatchButtonShots(folder) &&
                    ResultCardShot(folder + "/result_card.png", Save) &&
                    BuyOverMatchListShot(folder + "/buy_over_match_list.png", Save);
    return ok ? 0 : 1;
}
