#pragma once
// Matches.
#include <cstdint>

class Client;

class Matches {
public:
    explicit Matches(Client& client) : client(client) {}
    void initMatchData() {}
    void refreshLeftTime() {}
    int16_t GetMatchType(int32_t match_id) { (void)match_id; return 1; }
    void ShowMainFormByMatchType() {}
    void HideMatchPanels() {}

    Client& client;
    int16_t G_MatchType = 0;
    int32_t G_MatchID = 0;
    int16_t g_match_flags[2] = {0, 0};
};
