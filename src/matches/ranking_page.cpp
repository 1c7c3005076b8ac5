// One page of a match's ranking, ten places, painted on the ranking panel's
// persistent drawing over the panel's background picture: the header, then
// place, nickname and points, the first three places in their own colours;
// the paging and the player's own lines as ranking pages come.
#include "app/client.h"
#include "platform/decimal_text.h"
#include "platform/gbk.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int HEAD_POINTS = 12, LINE_POINTS = 11;
// The place lines stand this much lower in their rows than the header.
constexpr float LINE_DROP = 3;
// A nickname is cut this far before the points column, so that the two never meet.
constexpr float NICK_GAP = 4;

// Places held: the upper bound of the ranking (row 0 holds none).
int PlacesHeld(const MatchRecord& match) { return static_cast<int>(match.SortList.size()) - 1; }

// The background picture alone, at the top left of a drawing of the panel's size.
void ClearDrawing(SortDrawing& pic) {
    pic.surface = QImage(int(MATCH_PANEL_WIDTH), int(MATCH_PANEL_HEIGHT), QImage::Format_RGB32);
    pic.surface.fill(Qt::black);
    if (pic.background.isNull()) return;
    QPainter painter(&pic.surface);
    painter.drawImage(0, 0, pic.background);
}

void ShowDrawing(const SortDrawing& pic) {
    if (pic.shown_on) pic.shown_on->SetPicture(pic.shown_on->Picture(), pic.surface);
}

// The client's one font at `points`, unsmoothed like the other drawn texts.
QFont PageFont(int points) {
    QFont font = QGuiApplication::font();
    font.setPointSize(points);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The height of a text line in the painter's font, to the nearest whole
// pixel (a half to the even one).
float LineHeight(const QPainter& painter) {
    return std::nearbyint(static_cast<float>(QFontMetricsF(painter.font(), painter.device()).height()));
}

// `text` with its top-left corner at (x, y).
void PrintAt(QPainter& painter, float x, float y, const QString& text) {
    painter.drawText(QPointF(x, y + QFontMetricsF(painter.font(), painter.device()).ascent()), text);
}

}  // namespace

void RankingPanel::ResetSortDrawing() {
    if (!LaidOut()) return;
    SortDrawing& drawing = sort_drawing;
    drawing.shown_on = Pic_sortDetail.get();
    if (drawing.background.isNull()) drawing.background = drawing.shown_on->PictureImage();
    ClearDrawing(drawing);
    ShowDrawing(drawing);
}

bool RankingPanel::DrawSortList(SortDrawing& pic, const std::vector<RankEntry>& list, std::string& pageText,
                                std::string& pagesText, std::string& pageCaption, int16_t& start) {
    // Places are 16-bit numbers.
    const int places = std::min<int>(static_cast<int>(list.size()) - 1, INT16_MAX);
    if (places <= 0) {
        ClearDrawing(pic);
        ShowDrawing(pic);
        return false;
    }
    const int pages = places / PAGE_PLACES + (places % PAGE_PLACES != 0 ? 1 : 0);
    pagesText = std::to_string(pages);
    int first = start;
    if (first < 1 || first >= places || (first - 1) % PAGE_PLACES != 0) first = (pages - 1) * PAGE_PLACES + 1;
    start = static_cast<int16_t>(first);
    pageText = std::to_string((first - 1) / PAGE_PLACES + 1);
    pageCaption = pageText + "/" + pagesText;

    ClearDrawing(pic);
    {
        QPainter painter(&pic.surface);
        const float row = Matches::g_rank_row_height;
        const float x_place = Matches::g_rank_left;
        const float x_nick = x_place + Matches::g_rank_col_width[0];
        const float x_points = x_nick + Matches::g_rank_col_width[1];
        painter.setFont(PageFont(HEAD_POINTS));
        painter.setPen(BgrColor(Matches::g_rank_head_color));
        const float head_y = (row - LineHeight(painter)) / 2 + Matches::g_rank_top;
        PrintAt(painter, x_place, head_y, QString::fromUtf8("名次"));
        PrintAt(painter, x_nick, head_y, QString::fromUtf8("昵称"));
        PrintAt(painter, x_points, head_y, QString::fromUtf8("积分"));

        painter.setFont(PageFont(LINE_POINTS));
        const float line_offset = (row - LineHeight(painter)) / 2 + LINE_DROP;
        for (int k = 0; k < PAGE_PLACES; ++k) {
            const int place = first + k;
            const float y = row * static_cast<float>(k + 1) + Matches::g_rank_top + line_offset;
            const size_t colour = static_cast<size_t>(std::min(place, int(Matches::g_rank_colors.size())) - 1);
            painter.setPen(BgrColor(Matches::g_rank_colors[colour]));
            const RankEntry& entry = list[static_cast<size_t>(place)];
            PrintAt(painter, x_place, y, QString::number(place));
            painter.setClipRect(QRectF(x_nick, y, x_points - NICK_GAP - x_nick, row));
            PrintAt(painter, x_nick, y, DisplayText(entry.Nick));
            painter.setClipping(false);
            PrintAt(painter, x_points, y, QString::number(entry.Points));
            if (place >= places) break;
        }
    }
    ShowDrawing(pic);
    return pages > 1;
}

std::string RankingPanel::LeaderGapText(const MatchRecord& match) {
    if (PlacesHeld(match) < 1 || match.match_sort == 1) return "0";
    return NumberText(match.SortList[1].Points - match.MyScore);
}

bool RankingPanel::ShowRankingPage(const MatchRecord& match, int16_t start) {
    if (!LaidOut()) return false;
    std::string page, pages, caption = LblshowPage->Caption();
    const bool paged = DrawSortList(sort_drawing, match.SortList, page, pages, caption, start);
    for (Control* button : {static_cast<Control*>(ImgUppage.get()), static_cast<Control*>(ImgDownpage.get())}) {
        button->SetVisible(paged);
        button->SetEnabled(paged);
        if (paged) button->ZOrder(0);
    }
    LblshowPage->SetVisible(paged);
    if (paged) {
        matches().book.ShowRankingPage(std::stoi(page), std::stoi(pages));
        LblshowPage->SetCaption(caption);
    }
    return paged;
}

// A first page redraws the panel from place 1, a later one only brings the
// page count up to date; the own lines are written anew.
void RankingPanel::ShowRankingReply(const MatchRecord& match, int first) {
    if (!LaidOut()) return;
    MatchBook& book = matches().book;
    if (first > FIRST_PAGE_PLACES) {
        const int places = PlacesHeld(match);
        const int pages = places / PAGE_PLACES + (places % PAGE_PLACES != 0 ? 1 : 0);
        book.SetRankingPages(pages);
        // No page while a requested ranking is on its way.
        const int page = book.RankingPage();
        LblshowPage->SetCaption((page > 0 ? std::to_string(page) : "") + "/" + std::to_string(pages));
    } else {
        ShowRankingPage(match, 1);
    }
    LblSortInfo[0]->SetCaption(match.match_sort != 0
                                   ? std::to_string(match.match_sort) + "/" + std::to_string(match.SignNum)
                                   : gbk::FromUtf8("无排名"));
    LblSortInfo[1]->SetCaption(NumberText(match.MyScore));
    LblSortInfo[2]->SetCaption(LeaderGapText(match));
    LblSortInfo[2]->GrowToCaption();
    for (int line = 0; line < 3; ++line) LblSortInfo[line]->SetVisible(true);
}
