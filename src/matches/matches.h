#pragma once
// Matches.
#include "media/scrolling_text.h"

#include <cstdint>
#include <memory>
#include <string>

class Client;
class FrameReader;

class Matches {
public:
    explicit Matches(Client& client);
    ~Matches();
    void initMatchData() {}  // NOT BUILT: matches
    void refreshLeftTime() {}  // NOT BUILT: matches
    int16_t GetMatchType(int32_t match_id) { (void)match_id; return 1; }  // NOT BUILT: matches
    void ShowMainFormByMatchType() {}  // NOT BUILT: matches
    void HideMatchPanels() {}  // NOT BUILT: matches
    // The match detail and ranking panels (Pic_matchDetail, Pic_sortDetail).
    void HideDetailPanels() {}  // NOT BUILT: matches
    // The match channel's frames (commands 72 to 99).
    void MatchMsgDecode(const FrameReader& frame);
    // Command 93: a banner text; command 95: the activity notices
    // (activity_notices.cpp).
    void ReceiveSmokeNotice(const FrameReader& frame);
    void ReceiveActivity(const FrameReader& frame);
    // The banner across the top of the table, made and placed on first use.
    moveWord& Banner();
    void StartUp() {
        initMatchData();
        G_MatchType = 0;
    }
    void ResetToIdle() { HideMatchPanels(); }
    // The table window takes the form of the match the command line joined.
    void ApplyLaunchMatchType() {
        G_MatchType = GetMatchType(G_MatchID);
        ShowMainFormByMatchType();
    }
    // Set while the exit dialog leaves the table; a login reply clears it.
    void SetLeavingByExitDialog(bool leaving) { g_match_flags[0] = leaving ? -1 : 0; }

    // The hand settled.
    void ClearSettleFlag() { g_match_flags[1] = 0; }

    Client& client;
    int16_t G_MatchType = 0;
    int32_t G_MatchID = 0;
    int16_t g_match_flags[2] = {0, 0};
    std::unique_ptr<moveWord> moveWord1;
};
