// The table window laid out as an ordinary table or a match room.
#include "../table/table_client.h"
#include "match_book_rows.h"
#include "rewards/reward_controls.h"

#include <gtest/gtest.h>

namespace {

struct RoomLayout {
    bool strip, info_box, coins, match_labels, notice;
};

RoomLayout Layout(TableClient& tc) {
    const Table& t = tc.table();
    const Matches& m = tc.client().matches;
    bool coins = true, match_labels = true;
    for (int i = 0; i < 4; ++i) {
        coins = coins && t.Cash[i]->Visible() && t.Level[i]->Visible();
        match_labels = match_labels && t.lbl_score[i]->Visible() && t.lbl_sort[i]->Visible();
        EXPECT_EQ(t.Cash[i]->Visible(), t.Level[i]->Visible()) << i;
        EXPECT_EQ(t.lbl_score[i]->Visible(), t.lbl_sort[i]->Visible()) << i;
        EXPECT_NE(t.Cash[i]->Visible(), t.lbl_score[i]->Visible()) << i;
    }
    const auto& box = m.infoBox.pic_matchinfo;
    return {tc.client().rewards.betStrip.Pic_prize->Visible(), box && box->Visible(), coins, match_labels,
            t.lbl_matchtime->Visible()};
}

// The table joins a match whose type in the list is of `kind`, as the
// command line's match id makes it.
void JoinMatchOfKind(Matches& m, int16_t kind) {
    MatchTypeRecord type;
    type.TypeId = m.G_MatchID = 900 + kind;
    type.TypeKind = kind;
    AddMatchType(m.book, std::move(type));
    m.ApplyLaunchMatchType();
}

// The start-up keeps the ordinary table; a match room type lays out its own
// background, the info box at its unscaled place, and the match labels; a
// type of 1 or less goes back to the ordinary layout.
TEST(MatchRoom, LayoutFollowsTheTableKind) {
    for (const auto& screen : {QSize(1024, 768), QSize(800, 600)}) {
        SCOPED_TRACE(screen.width());
        TableClient tc(screen);
        Matches& m = tc.client().matches;
        EXPECT_EQ(m.G_MatchType, 1);
        auto ordinary = Layout(tc);
        EXPECT_TRUE(ordinary.strip && ordinary.coins);
        EXPECT_FALSE(ordinary.info_box || ordinary.match_labels || ordinary.notice);
        EXPECT_FALSE(m.infoBox.pic_matchinfo) << "made only for a match room";

        tc.table().lbl_matchtime->SetCaption("x");
        tc.table().lbl_matchtime->SetVisible(true);
        JoinMatchOfKind(m, 2);
        const auto room = Layout(tc);
        EXPECT_FALSE(room.strip || room.coins);
        EXPECT_TRUE(room.info_box && room.match_labels);
        EXPECT_TRUE(room.notice) << "the match notice is left as it was";
        EXPECT_EQ(tc.client().mainForm.Pic1.Picture(), 777);
        const PictureBox& box = *m.infoBox.pic_matchinfo;
        EXPECT_EQ(std::tuple(box.Left(), box.Top(), box.Width(), box.Height()), std::tuple(105.0, 654.0, 528.0, 33.0));
        EXPECT_FALSE(box.PictureImage().isNull()) << "the box shows its picture";
        for (const auto& label : m.infoBox.lbl_matchinfo) EXPECT_EQ(label->Widget()->parentWidget(), box.Widget());

        for (int16_t kind : {1, 0, -3}) {
            JoinMatchOfKind(m, kind);
            ordinary = Layout(tc);
            EXPECT_TRUE(ordinary.strip && ordinary.coins) << kind;
            EXPECT_FALSE(ordinary.info_box || ordinary.match_labels || ordinary.notice) << kind;
            EXPECT_EQ(tc.table().lbl_matchtime->Caption(), "");
        }
    }
}

}  // namespace
