// Received chat (command 19) through the frame reader and the chat reader:
// typed lines, quick phrases, emoticons and the props plug-in's frames.
//
// Input: byte 0 seats the client: 0 (or any multiple of 5) leaves it
// unseated, 1 to 4 seat the local player at seat index 0 to 3 and the three
// others at the next seats in turn, under the scripted hand's names
// ("south2", "west3", "north4"). From byte 1 on: the frame, cut or filled
// with zero bytes to a whole frame; its command byte is made 19. Uses one
// loaded client, returned to idle between inputs.
#include "connection/commands.h"
#include "fuzz_client.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr const char* kNames[4] = {"alice", "south2", "west3", "north4"};

void Seat(Table& table, int own_index) {
    for (int position = 0; position < 4; ++position)
        table.SeatPlayer(position, static_cast<uint8_t>(1 << ((own_index + position) % 4)), kNames[position]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Frame frame{};
    std::copy_n(data + 1, std::min(size - 1, frame.size()), frame.begin());
    frame[3] = CMD_CHAT;
    OnePlayingClient().Run([&frame, seat = data[0] % 5](TestClient& t) {
        if (seat) Seat(t.client->table, seat - 1);
        Connection& c = t.connection();
        c.StoreReceivedBytes(frame.data(), frame.size());
        c.ReadPacket();
    });
    return 0;
}
