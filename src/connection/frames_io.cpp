// Frames in and out of the frame link.
#include "app/client.h"
#include "connection/commands.h"
#include "session/seat_numbers.h"

void Connection::SendGameMessage(const MsgInfo& msg) {
    Frame frame = BuildHeader(msg);
    if (frame[3] == CMD_CHAT) {
        if (g_chat_out.empty()) return;
        WriteChatPayload(frame, g_chat_out, client.table.custom[0].name);
        g_chat_out.clear();
    }
    if (frame[3] == CMD_DISCARD || frame[3] == CMD_ACTION) frame[7] = client.dispatch.g_prompt_tag;
    QueueFrame(frame);
}

void Connection::QueueRawPacket(Frame& frame) {
    QueueFrame(frame);
}

void Connection::QueueFrame(Frame& frame) {
    link.StampEchoTag(frame);
    QueueUntaggedFrame(frame);
}

// A frame dropped by a full send ring does not switch the send step on.
void Connection::QueueUntaggedFrame(const Frame& frame) {
    if (!link.QueueUntaggedFrame(frame)) return;
    g_send_pending = true;
    g_send_ticks = 0;
}

void Connection::ReadPacket() {
    link.ReadPacket(Msg, info);
    if (info.cmd == CMD_SEAT_PLAYER) {
        // Assigned, not appended: a repeated command 3 must not join two names.
        g_seat_names[SeatBitToIndex(info.seat)] = Received().Text(16, 32);
    } else if (info.cmd == CMD_CHAT) {
        client.panels.chat.ReceiveChatFrame(info, Received());
    }
}

FrameReader Connection::Received() const { return FrameReader(Msg); }

void Connection::ReadParkedPacket() {
    Msg = link.TakeParkedFrame();
    info = ParseHeader(Msg);
}
