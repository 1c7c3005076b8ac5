#pragma once
// The channel to the game hall: the hall is found by its title; the client
// posts its notices to it, asks it to restore or minimise its window, and
// takes its orders in WindowProc.
#include <cstdint>
#include <exception>
#include <string>

class Client;

class HallChannel {
public:
    // `title` is the connection's g_hall_title, read at every lookup.
    HallChannel(Client& client, const std::string& title);

    bool HallWindowExists();
    void PostToHall(uint32_t message);
    // A blank title does nothing; a title that names no hall ends the process.
    void RestoreHallWindow();
    void MinimizeHallWindow();
    // The one way out that gives the screen back to the hall: the reason goes
    // to the event log ("error<TAB>reason") and to standard error first, then
    // the hall gets its window back and the process ends with `code`.
    [[noreturn]] void EndWithReason(const std::string& reason, int code);
    // The way out of a routine's error handler: the error's text is the
    // reason, and the process ends (1).
    [[noreturn]] void EndOnError(const std::exception& error);

    // The hall's orders reach WindowProc from TakeOrders until StopOrders.
    void TakeOrders();
    void StopOrders();
    int32_t WindowProc(uint32_t message);

private:
    void SendHallCommand(uint32_t command);

    Client& client_;
    const std::string& g_hall_title;
};
