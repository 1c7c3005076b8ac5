#pragma once
// One HTTP GET at a time, in the shape the game expects of its download
// control: Execute, the state event (11 failed, 12 answered), the answer's
// headers as one text, its body in chunks, and Cancel.
//
// An answer with any HTTP status, an error status included, is state 12; the
// caller tells a 404 from the status code. State 11 is a transfer that got no
// answer: no connection, a refused address, a body past the size limit or a
// transfer that did not finish in time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Addresses come from the server: only http and https addresses with a host
// are fetched, never local files. One character per byte.
bool IsWebAddress(const std::string& address);

class HttpGet {
public:
    enum : int { StateError = 11, StateResponseCompleted = 12 };
    // The whole transfer's time, and the body's size.
    struct Limits {
        int time_ms = 60'000;
        int64_t body_bytes = 1 << 20;
    };

    HttpGet();
    explicit HttpGet(Limits limits);
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    // Starts a GET of `address` and returns true; its end is reported by
    // StateChanged from the event loop. Returns false and starts nothing
    // while a request runs (Cancel it first) or for an address that is not a
    // web address.
    bool Execute(const std::string& address);
    // Ends the running request without an event, and forgets the last answer.
    void Cancel();
    bool StillExecuting() const;

    // The last answer: its status line and header lines, each ended by CR LF
    // ("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n"); empty before it.
    std::string GetHeader() const;
    // The last answer's HTTP status, 0 before it or when there was none.
    int StatusCode() const;
    // The next at most `size` bytes of the last answer's body; empty once the
    // body is exhausted, and until the answer is complete.
    std::vector<uint8_t> GetChunk(int size);

    // Raised once per request with StateError or StateResponseCompleted. The
    // handler may Cancel, Execute again or destroy this object.
    std::function<void(int state)> StateChanged;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
