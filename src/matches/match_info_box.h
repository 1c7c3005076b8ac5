#pragma once
// The match room's info box on the table, where the betting strip lies at an
// ordinary table: the time left of the player's run and its entrants. Made
// when a match room is first laid out.
#include "matches/match_records.h"
#include "platform/controls.h"

#include <array>
#include <memory>

class Client;

class MatchInfoBox {
public:
    explicit MatchInfoBox(Client& client);
    ~MatchInfoBox();

    // Shown at its place in a match room, hidden at an ordinary table.
    void LayOutForMatchRoom(bool match_room);
    // The box and the table's match notice follow the player's run: the time
    // left while it runs, the notice while it waits.
    void ShowInfoBox(const MatchRecord& run);

    std::unique_ptr<PictureBox> pic_matchinfo;
    std::array<std::unique_ptr<Label>, 3> lbl_matchinfo;

private:
    // The box and its labels, on the table surface, made once.
    void MakeMatchInfoBox();

    Client& client;
};
