// The wall: the head walks forward a tile at a time; the tail takes the upper,
// then the lower tile of a stack and goes back to the stack before it.
#include "dispatch/dispatch.h"

constexpr int16_t WALL_SIZE = 136;

int16_t Dispatch::TakeWallHead() {
    const int16_t taken = g_wall_start;
    g_wall_start = static_cast<int16_t>((g_wall_start + 1) % WALL_SIZE);
    return taken;
}

int16_t Dispatch::TakeWallTail() {
    const int16_t taken = g_wall_end;
    const int step = g_wall_end % 2 == 0 ? 1 : WALL_SIZE - 3;
    g_wall_end = static_cast<int16_t>((g_wall_end + step) % WALL_SIZE);
    return taken;
}
