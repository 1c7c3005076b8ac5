#pragma once
// The jade reward's digit elements, all alike.
#include "rewards/reward_controls.h"

#include <cstddef>

// Element `index` of APNG_JadeNum: the ten digits of sheet 804, 22 x 29,
// paused and hidden.
std::unique_ptr<APNG> MakeJadeDigit(Client& client, size_t index);
