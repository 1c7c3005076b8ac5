#pragma once
// Seat views of a watched table and the automatic play.
class Client;

class Seats {
public:
    explicit Seats(Client& client) : client(client) {}
    void AutoPlayTurn() {}  // NOT BUILT: seats
    void AutoPlayTimeout() {}  // NOT BUILT: seats
    Client& client;
};
