#pragma once
// Pages handed to the user's web browser, and folders to the file browser,
// through the desktop's launcher: xdg-open, else the first installed program
// that $BROWSER names. Only http and https addresses with a host are opened;
// any other address opens nothing. With the event log on, each opening is
// logged, an address with the login key (the value of z=) masked; without a
// launcher the line says so and nothing opens. What the launcher prints is
// not the client's, and no message of Qt's shows a login key.
#include <string>

class EventLog;

class Shell {
public:
    explicit Shell(const EventLog& log);
    virtual ~Shell() = default;
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // True when the address was handed to the browser.
    bool Open(const std::string& address);
    // True when the local folder was handed to the file browser.
    bool OpenFolder(const std::string& folder);

protected:
    // True when a launcher is installed.
    virtual bool HasLauncher() const;
    // Hands a checked address to the browser.
    virtual bool Launch(const std::string& address);
    virtual bool LaunchFolder(const std::string& folder);

private:
    // The open line for `shown`; false, and "no launcher" on the line, when
    // there is no launcher to hand it to.
    bool LogOpening(const std::string& shown) const;

    const EventLog& log_;
};

// The text as it may be shown: the value of every z= field of a link's query
// in it replaced by "*", up to the next "&" or "#" or the end of the text.
// The one mask of the login key, for the event log and Qt's messages alike.
std::string MaskedLinks(const std::string& text);
