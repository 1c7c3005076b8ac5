#include "rewards/smoke_request.h"

#include "connection/channel_commands.h"
#include "matches/matches.h"
#include "platform/little_endian.h"

#include <algorithm>
#include <limits>

namespace {

// A count as the request carries it: never below 0, at most the 32-bit range.
uint32_t RequestCount(int64_t count) {
    return static_cast<uint32_t>(std::clamp<int64_t>(count, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void SendSmokeRequest(Matches& matches, int16_t operation, int32_t item, int64_t count) {
    Frame frame{};
    frame[3] = CMD_SMOKE;
    frame[16] = static_cast<uint8_t>(operation);
    WriteLittleEndian(&frame[17], RequestCount(item));
    WriteLittleEndian(&frame[21], RequestCount(count));
    matches.requests.SendMatchCmd(frame);
}
