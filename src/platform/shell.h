#pragma once
// Pages handed to the user's web browser, and folders to the file browser.
// Only http and https addresses with a host are opened; any other address
// opens nothing. With the event log on, each opening is logged, an address
// with the login key (the value of z=) masked.
#include <string>

class EventLog;

class Shell {
public:
    explicit Shell(const EventLog& log) : log_(log) {}
    virtual ~Shell() = default;
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // True when the address was handed to the browser.
    bool Open(const std::string& address);
    // True when the local folder was handed to the file browser.
    bool OpenFolder(const std::string& folder);

protected:
    // Hands a checked address to the browser.
    virtual bool Launch(const std::string& address);
    virtual bool LaunchFolder(const std::string& folder);

private:
    const EventLog& log_;
};

// The address as it may be shown: the value of every z= field of its query
// replaced by "*".
std::string MaskedAddress(const std::string& address);
