#pragma once
// The time the reward displays keep: the clock's milliseconds, signed so
// that a stamp subtracts from them.
#include "platform/clock.h"

#include <cstdint>

inline int64_t RewardsNow(Clock& clock) { return static_cast<int64_t>(clock.TickCount()); }
