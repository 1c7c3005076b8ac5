// The match button's lines, as the match clock turns them every 14.5 s: a run
// the player is in, then a run signed up for, then no run at all. Each line
// is cut from the table with a little of the table round the button and laid
// in rows below the table's left part.
#include "match_button.h"

#include "mid_hand.h"
#include "../matches/match_book_rows.h"
#include "../matches/match_features.h"
#include "platform/gbk.h"

#include <QPainter>
#include <cstdio>
#include <vector>

namespace {

constexpr uint64_t TURN_MS = 14500;
// The clock's start text: 35 minutes into the run.
constexpr char NOW[] = "20:35:00";
constexpr int MARGIN = 8, PER_ROW = 6;
// The part of the table shown above the lines: the left edge with the button.
constexpr int TABLE_PART_WIDTH = 6 * (67 + 2 * 8);

std::string G(const char* utf8) { return gbk::FromUtf8(utf8); }

void ListOneMatch(Matches& m) {
    MatchTypeRecord type;
    type.TypeId = 13;
    type.TypeName = G("翡翠大奖赛");
    type.TypePrize = {{G("第1名"), G("5000金币+翡翠奖励×0.5"), "0.5"}};
    m.book.SetMatchTypes({{}, type});
    MatchRecord run;
    run.CId = 13;
    run.TypeIdx = 1;
    run.StratTime = "20:00:00";
    run.Duration = 3600;
    run.SignNum = 57;
    m.book.SetSchedule({{}, run});
    m.buttons.ShowTypeName(type.TypeName);
}

// The button with a little of the table round it, at each of the `count`
// lines of the kind the book stands at: the first at once, as a new kind
// starts the turns over, then one a turn.
void TakeLines(Matches& m, int count, QWidget* table, const QRect& around, std::vector<QImage>& shots,
               uint64_t& tick) {
    for (int i = 0; i < count; ++i) {
        m.buttons.UpdateMatchButtonLines(NOW, tick);
        shots.push_back(table->grab(around).toImage());
        tick += TURN_MS;
    }
}

}  // namespace

bool MatchButtonShots(const QString& folder) {
    bool ok = true;
    for (const QSize screen : {QSize(1024, 768), QSize(800, 600)}) {
        DealtTable dealt(screen);
        if (!dealt.Deal()) return false;
        Matches& m = dealt.tc.client().matches;
        LayOutMatchFeatures(m);
        ListOneMatch(m);
        m.buttons.ShowMatchButtons();
        QWidget* table = dealt.tc.client().mainForm.Pic1.Widget();
        const Control& button = *m.buttons.ImgShowMatch;
        const QRect around = QRect(int(button.Left()), int(button.Top()), int(button.Width()), int(button.Height()))
                                 .adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN)
                                 .intersected(table->rect());
        std::vector<QImage> shots;
        uint64_t tick = 1;
        EditRun(m.book, 1, [](MatchRecord& r) {
            r.SignFlg = 1;
            r.CMstate = 1;
            r.MyScore = 1325;
            r.match_sort = 7;
        });
        TakeLines(m, 5, table, around, shots, tick);
        EditRun(m.book, 1, [](MatchRecord& r) {
            r.CMstate = 0;
            r.StratTime = "21:00:00";
        });
        TakeLines(m, 4, table, around, shots, tick);
        EditRun(m.book, 1, [](MatchRecord& r) { r.SignFlg = 0; });
        TakeLines(m, 3, table, around, shots, tick);
        const QImage whole = table->grab().toImage();
        const int rows = static_cast<int>((shots.size() + PER_ROW - 1) / PER_ROW);
        QImage sheet(std::min(TABLE_PART_WIDTH, whole.width()), whole.height() + rows * around.height(),
                     QImage::Format_RGB32);
        sheet.fill(Qt::black);
        QPainter painter(&sheet);
        painter.drawImage(0, 0, whole);
        for (size_t i = 0; i < shots.size(); ++i)
            painter.drawImage(static_cast<int>(i % PER_ROW) * around.width(),
                              whole.height() + static_cast<int>(i / PER_ROW) * around.height(), shots[i]);
        painter.end();
        const QString path = folder + QStringLiteral("/match_button_%1.png").arg(screen.width());
        const bool saved = sheet.save(path);
        std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
        ok &= saved;
    }
    return ok;
}
