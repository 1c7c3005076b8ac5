#pragma once
// How far the match list got: named by the server, on its way, read, shown;
// and whether the player's registrations (command 74) came for it. Plain
// state owned by the list's fetch (`MatchListFetch`) as `list_state`; the
// download, the list read, the registrations' reply and the channel's
// switches move it through the routines below, and the channel's handlers
// ask it whether a list is there.
#include <cstdint>

enum class MatchListStage {
    // No list: none named yet, or the last one failed or was switched off.
    Off,
    // The list named by the server is being downloaded.
    Downloading,
    // A list was read; its page is not shown.
    Read,
    // The list's page is built and the match buttons are out.
    Shown,
    // The page was shown, then the server named no list: the buttons are
    // hidden and the replies find no list, while the clock still counts
    // down on the page.
    Withdrawn,
};

class MatchListState {
public:
    MatchListStage Stage() const { return g_match_list_stage; }
    // A list is on its way, read or shown: the server's news of its matches
    // applies.
    bool ListExpected() const {
        return g_match_list_stage == MatchListStage::Downloading || g_match_list_stage == MatchListStage::Read ||
               g_match_list_stage == MatchListStage::Shown;
    }
    bool IsDownloading() const { return g_match_list_stage == MatchListStage::Downloading; }
    bool IsShown() const { return g_match_list_stage == MatchListStage::Shown; }
    // The page is on the table, withdrawn or not.
    bool PageUp() const {
        return g_match_list_stage == MatchListStage::Shown || g_match_list_stage == MatchListStage::Withdrawn;
    }
    bool RegistrationsIn() const { return g_match_mine_received; }
    // The list is read and the player's registrations are in: its page can
    // be shown.
    bool ReadAndRegistered() const {
        return g_match_mine_received &&
               (g_match_list_stage == MatchListStage::Read || g_match_list_stage == MatchListStage::Shown);
    }

    // No list and no registrations.
    void Reset() {
        g_match_list_stage = MatchListStage::Off;
        g_match_mine_received = false;
    }
    // The list cannot be used, or the channel is switched off.
    void SwitchOff() { g_match_list_stage = MatchListStage::Off; }
    // A new list location: the registrations come again for its list.
    void NewLocation() { g_match_mine_received = false; }
    void RegistrationsArrived() { g_match_mine_received = true; }
    void StartDownload() { g_match_list_stage = MatchListStage::Downloading; }
    // A list was read; a page on the table stays up.
    void ListRead() { g_match_list_stage = PageUp() ? MatchListStage::Shown : MatchListStage::Read; }
    void ShowPage() { g_match_list_stage = MatchListStage::Shown; }
    // The server named no list: a page on the table is withdrawn, anything
    // else is off.
    void Withdraw() { g_match_list_stage = PageUp() ? MatchListStage::Withdrawn : MatchListStage::Off; }

private:
    MatchListStage g_match_list_stage = MatchListStage::Off;
    bool g_match_mine_received = false;
};
