#pragma once
// The banner across the top of the table: texts the server sends on the match
// channel (command 93), the rewards' activity notices and the match notices
// scroll through it. Made on first use; placed again at each layout of the
// match features.
#include "media/scrolling_text.h"

#include <memory>

class Client;
class FrameReader;

class MatchBanner {
public:
    explicit MatchBanner(Client& client);
    ~MatchBanner();

    // The banner, made and placed on first use.
    moveWord& Banner();
    // Place, size and font by the table's scale; the banner is made first
    // when it does not exist yet.
    void PlaceBanner();
    // Command 93: a banner text.
    void ReceiveSmokeNotice(const FrameReader& frame);

    std::unique_ptr<moveWord> moveWord1;

private:
    Client& client;
};
