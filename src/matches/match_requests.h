#pragma once
// The client's requests on the match channel: whole 272-byte frames that go
// into the send ring as built, with 0 in the echo-tag bytes. The list panel
// signs up and asks for the server's time, the ranking panel asks for a
// ranking, and the rewards send their own frames of the channel here.
#include "connection/frame.h"
#include "matches/match_records.h"

class Client;
class MatchClock;

class MatchRequests {
public:
    MatchRequests(Client& client, MatchClock& match_clock);

    // Queues a finished frame of the channel unchanged; a full send ring
    // drops it.
    void SendMatchCmd(const Frame& frame);
    // Command 72, the sign-up, and command 79, the ranking, for the record's
    // match (only CId is read).
    void SendMatchSignUp(const MatchRecord& match);
    void SendMatchSortRequest(const MatchRecord& match);
    // Asks for the server's time when its last answer is over 180 s old and
    // no request is outstanding.
    void RequestServerTimeWhenDue();

private:
    // Command 81; the request stays outstanding until the server's time comes.
    void SendServerTimeRequest();

    Client& client;
    MatchClock& match_clock;
};
