#pragma once
// A recording of server frames played through a client's receiving routines
// and its dispatcher.
#include "../table/table_client.h"

#include <cstdint>
#include <functional>

// Feeds every frame of `path` (272 bytes a frame) to the client, the main
// tick taking each in turn, and calls `after_frame` with the frame handled.
// False, with the reason printed, when the file is no recording or the
// client ended.
bool ReplayRecording(TableClient& tc, const char* path, const std::function<void(const uint8_t*)>& after_frame);
