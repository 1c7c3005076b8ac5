// The banner across the top of the table, and command 93 that fills it:
//   16-255 the banner text
#include "matches/match_banner.h"

#include "app/client.h"
#include "connection/text_region.h"
#include "table/placement.h"

namespace {

constexpr int SMOKE_TEXT_AT = 16;
// The banner's design place on the table.
constexpr double BANNER_LEFT = 156, BANNER_TOP = 97, BANNER_WIDTH = 728, BANNER_HEIGHT = 25;

}  // namespace

MatchBanner::MatchBanner(Client& client) : client(client) {}

MatchBanner::~MatchBanner() = default;

moveWord& MatchBanner::Banner() {
    if (!moveWord1) {
        moveWord1 = std::make_unique<moveWord>(client.mainForm.Pic1.Widget(), "moveWord1");
        PlaceBanner();
        moveWord1->ZOrder(0);
    }
    return *moveWord1;
}

// Its font is smaller on a small screen.
void MatchBanner::PlaceBanner() {
    const Scale s = TableScale(client);
    moveWord& banner = Banner();
    banner.Move(s.X(BANNER_LEFT), s.Y(BANNER_TOP), s.X(BANNER_WIDTH), s.Y(BANNER_HEIGHT));
    banner.SetFontSize(s.Small() ? 10 : 12);
}

void MatchBanner::ReceiveSmokeNotice(const FrameReader& frame) { Banner().Add(MatchText(frame, SMOKE_TEXT_AT)); }
