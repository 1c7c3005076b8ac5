// The wall: the head walks forward a tile at a time; the tail takes the upper,
// then the lower tile of a stack and goes back to the stack before it.
#include "dispatch/dispatch.h"

#include "platform/runtime_error.h"
#include "table/tile_code.h"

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

// The first roll's sum counts sides counter-clockwise from the dealer's; the
// head lies the sum of all four dice stacks clockwise past the first stack of
// that side, and the tail is the upper tile of the stack before the head's.
// Dice far outside 1..6 can make the head negative: no wall position.
void Dispatch::PlaceWallFromDice(int dealer, const std::array<int16_t, 4>& dice) {
    const int first = dice[0] + dice[1];
    const int stacks = (dealer + 13 - first) % 4 * 17 + first + dice[2] + dice[3];
    const int head = stacks * 2 % WALL_SIZE;
    if (head < 0) throw RuntimeError("wall head outside the wall");
    g_wall_start = static_cast<int16_t>(head);
    g_wall_end = static_cast<int16_t>((head + WALL_SIZE - 2) % WALL_SIZE);
}
