// The match list file in matchlist/: usable when its matchinfo element
// counts match types.
#include "app/client.h"
#include "platform/xml_doc.h"

#include <cstdlib>

bool Matches::GetAllMatch() {
    XmlDoc document;
    if (MatchFileName.empty() || !document.Load(MatchListPath(MatchFileName))) return false;
    const auto count = document.Root().Child("matchinfo").Attribute("n");
    return count && std::strtol(count->c_str(), nullptr, 10) > 0;
}

// Each current run, then the finished run whose champion was announced.
void Matches::splitMatchInfo() {
    CurMatchShow.assign(1, MatchRecord{});
    for (int16_t i = 1; i <= CurMatchNum && i < static_cast<int16_t>(CurMatch.size()); ++i) {
        const MatchRecord& match = CurMatch[i];
        if (!match.StratTime.empty()) {
            CurMatchShow.push_back(match);
            CurMatchShow.back().CLastFlg = 0;
        }
        if (match.LStratTime.empty() || match.CLastFlg == 0) continue;
        MatchRecord finished = match;
        finished.StratTime = match.LStratTime;
        finished.CLastFlg = -1;
        finished.SignFlg = finished.CMstate = 0;
        finished.SignNum = 0;
        CurMatchShow.push_back(std::move(finished));
    }
    CurMatchShowNum = static_cast<int16_t>(CurMatchShow.size() - 1);
}
