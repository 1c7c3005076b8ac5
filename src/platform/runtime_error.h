#pragma once
// A run-time error of the game: raised by bounds checks and failed conversions,
// caught by the error handlers of the routines that have one.
#include <stdexcept>
#include <string>

struct RuntimeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Raised by a test's process-end hook so the test can see the end.
struct ProcessEnded {
    int code;
};
