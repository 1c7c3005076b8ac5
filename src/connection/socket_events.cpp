// Every event of Winsock1, wired in one place: connect, data arrival, close
// and a failed connect.
#include "app/client.h"
#include "platform/process.h"

void Connection::WireSocketEvents() {
    Winsock1.onConnect = [this] { Winsock1_Connect(); };
    Winsock1.onDataArrival = [this](int bytes_total) { Winsock1_DataArrival(bytes_total); };
    Winsock1.onClose = [this] { Winsock1_Close(); };
    Winsock1.onError = [this] { Winsock1_Error(); };
}

void Connection::Winsock1_Connect() {
    link.DropPartialFrame();
    if (!g_direct_socket) StartProxyHandshake();
}

void Connection::Winsock1_DataArrival(int /*bytes_total*/) {
    const std::span<const uint8_t> bytes = Winsock1.GetData();
    StoreReceivedBytes(bytes.data(), bytes.size());
}

void Connection::Winsock1_Close() {
    Winsock1.Close();
}

void Connection::Winsock1_Error() {
    ProxyConnectFailed();
}

// While the handshake runs the bytes are the proxy's. An arrival restarts
// the receive step's count only when no whole frame was waiting before it:
// a steady stream must not keep waiting frames unread.
void Connection::StoreReceivedBytes(const uint8_t* data, size_t size) {
    if (!g_direct_socket) return ProxyBytesArrived(data, size);
    const bool frame_was_waiting = link.HasFrame();
    if (!link.StoreReceivedBytes(data, size))
        hall.EndWithReason("receive ring overflow: more than " + std::to_string(RING_SIZE - 1) + " bytes unread", 0);
    g_data_arrived = true;
    if (!frame_was_waiting) g_recv_ticks = 0;
}
