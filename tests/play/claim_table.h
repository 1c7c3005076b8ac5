#pragma once
// The local player's turn on a laid-out table: a hand given tile by tile,
// the server's prompt taken by the dispatcher, and the frames the client
// queued read off its send ring.
#include "play_table.h"

#include "connection/commands.h"
#include "connection/frame.h"
#include "game_server.h"

#include <vector>

class ClaimTable : public PlayTable {
protected:
    explicit ClaimTable(QSize screen = QSize(1024, 768)) : PlayTable(screen) {
        connection().g_table_active = -1;
        session().g_countdown_secs = 8;
    }

    // The own concealed tiles from slot 4 on, each its own image standing in
    // line in the hand.
    void GiveHand(const std::vector<int16_t>& codes, int16_t first_image = 40) {
        SeatRecord& own = table().custom[0];
        const int16_t first = own.GrowHand(static_cast<int16_t>(codes.size()));
        for (size_t k = 0; k < codes.size(); ++k) {
            const int slot = first + static_cast<int>(k);
            const int16_t image = static_cast<int16_t>(first_image + k);
            own.FillSlot(slot, image, codes[k]);
            Tile(image).Move(own.hand_x + 48.0 * slot, own.hand_y, 48, 78);
            Tile(image).SetVisible(true);
        }
    }
    // The server's turn prompt for the local seat, through the dispatcher.
    void Prompt(uint8_t offer, uint8_t tag = 0x5A, uint8_t false_win = 0, uint8_t seconds = 8) {
        Receive(MakeFrame(CMD_PROMPT, {{6, Bit(0)}, {7, tag}, {9, offer}, {11, false_win}, {100, seconds}}));
    }
    void Receive(const Frame& frame) {
        MsgInfo info = ParseHeader(frame);
        dispatch().DispatchServerCommand(info, FrameReader(frame));
    }
    // A discard of another seat waits in the centre as image `image`.
    void Discarded(int16_t tile, int16_t image = 120) {
        play().g_last_discard = tile;
        play().g_last_discard_img = image;
    }
    // Every frame queued since the last call.
    std::vector<Frame> Sent() {
        std::vector<Frame> frames;
        while (connection().link.HasFrameToSend()) frames.push_back(connection().link.TakeFrameToSend());
        return frames;
    }
    // Bytes 2 to 15 of a command 7: command, spare, seat, tag, four values.
    static std::vector<uint8_t> Header(const Frame& frame) { return {frame.begin() + 2, frame.begin() + 16}; }
    std::vector<uint8_t> ClaimHeader(uint8_t tag, uint8_t action, std::array<int16_t, 3> words) {
        std::vector<uint8_t> bytes = {0, CMD_ACTION, 0, 0, Bit(0), tag, 0, action};
        for (int16_t w : words) {
            bytes.push_back(static_cast<uint8_t>(w >> 8));
            bytes.push_back(static_cast<uint8_t>(w & 0xFF));
        }
        return bytes;
    }
    const HandSlot& Own(int k) { return table().custom[0].slot[k]; }

    Connection& connection() { return tc.client().connection; }
    TableSession& session() { return tc.client().session; }
};
