// Frames in and out of the rings.
#include "app/client.h"
#include "connection/commands.h"
#include "connection/utilities.h"
#include "platform/process.h"

void Connection::ResetNetBuffers() {
    g_recv_read = g_recv_write = g_send_read = g_send_write = 0;
}

void Connection::SendGameMessage(MsgInfo& msg) {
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

// Stamps the echo tag and appends the frame to the send ring. A frame that
// finds 511 frames still unsent is dropped: queued frames are never
// overwritten.
void Connection::QueueFrame(Frame& frame) {
    frame[260] = g_echo_tag[0];
    frame[261] = g_echo_tag[1];
    if (!RingQueueFrame(g_send_ring, g_send_write, g_send_read, frame)) return;
    g_send_pending = true;
    g_send_ticks = 0;
}

void Connection::ReadPacket() {
    Msg = RingTakeFrame(g_recv_ring, g_recv_read);
    info = ParseHeader(Msg);
    if (info.cmd == CMD_SEAT_PLAYER) {
        // Assigned, not appended: a repeated command 3 must not join two names.
        g_seat_names[SeatBitToIndex(info.seat)] = FrameReader(Msg).Text(16, 32);
    }
}

void Connection::Winsock1_DataArrival(int /*bytes_total*/) {
    const std::vector<uint8_t> bytes = Winsock1.GetData();
    StoreReceivedBytes(bytes.data(), bytes.size());
}

void Connection::StoreReceivedBytes(const uint8_t* data, size_t size) {
    if (!g_direct_socket) {
        StoreProxyBytes(data, size);
        return;
    }
    if (!RingStore(g_recv_ring, g_recv_write, g_recv_read, data, size)) {
        RestoreHallWindow();
        client.platform.process.End(0);
    }
    g_data_arrived = true;
    g_recv_ticks = 0;
}

void Connection::Winsock1_Close() {
    Winsock1.Close();
}

void Connection::StoreProxyBytes(const uint8_t* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        g_proxy_buffer[g_proxy_write] = data[i];
        g_proxy_write = (g_proxy_write + 1) % PROXY_BUFFER_SIZE;
        if (g_proxy_write == g_proxy_read) {
            RestoreHallWindow();
            client.platform.process.End(0);
        }
    }
    OnProxyReply();
}
