// The plug-in's queued messages, collected by the main tick: system lines,
// labels, frames for the server, and clicks, keys and hovers on the table.
#include "app/client.h"
#include "platform/number_text.h"
#include "props/plugin_values.h"

namespace {

// Every array a message carries has a fixed size; a longer one is no array
// of this interface, and is not copied.
constexpr int32_t LABEL_GEOMETRY = 4;
constexpr int32_t LABEL_STYLE = 5;

// The values behind a pointer and a count; a missing array is empty.
template <typename T>
std::vector<T> Values(const T* from, int32_t count, int32_t most) {
    if (!from || count <= 0 || count > most) return {};
    return std::vector<T>(from, from + count);
}

}  // namespace

bool Props::DrainMessages() {
    const int32_t waiting = std::min<int32_t>(
        Call("CheckSendBuff", 0, [](const mjtable_props_api& api) { return api.CheckSendBuff(); }), INT16_MAX);
    for (int32_t k = 0; k < waiting; ++k) {
        g_prop_send_type = -1;
        if (!Loaded()) return true;
        mjtable_props_message message{};
        message.type = -1;
        Tell("GetSendBuff", [&](const mjtable_props_api& api) { api.GetSendBuff(&message); });
        if (!Loaded()) return true;
        if (TakeMessage(message))
            ActOnMessage();
        else
            Reject("GetSendBuff");
    }
    return false;
}

// Copied before the plug-in's next call; false for a text without a proper
// end. An array longer than its type can use counts as missing.
bool Props::TakeMessage(const mjtable_props_message& message) {
    g_prop_send_type = message.type;
    if (!ReadPluginText(message.text, g_prop_send_text)) return false;
    g_prop_send_buf = Values(message.bytes, message.byte_count, MJTABLE_PROPS_FRAME_SIZE + 1);
    g_prop_recv = Values(message.geometry, message.geometry_count, LABEL_GEOMETRY + 1);
    g_prop_send_style = Values(message.style, message.style_count, LABEL_STYLE + 1);
    return true;
}

void Props::ActOnMessage() {
    const bool text = !g_prop_send_text.empty();
    switch (g_prop_send_type) {
    case MJTABLE_PROPS_MSG_SYSTEXT:
        if (!text) break;
        ShowPropSysMsg(g_prop_send_text);
        g_prop_send_text.clear();
        return;
    case MJTABLE_PROPS_MSG_LABEL:
        if (!text || g_prop_recv.size() != LABEL_GEOMETRY || g_prop_send_style.size() != LABEL_STYLE) break;
        ShowPropLabel(g_prop_send_text, g_prop_recv, g_prop_send_style);
        g_prop_send_text.clear();
        g_prop_recv.clear();
        g_prop_send_style.clear();
        return;
    case MJTABLE_PROPS_MSG_FRAME: {
        if (g_prop_send_buf.size() != FRAME_SIZE) break;
        Frame frame{};
        std::copy(g_prop_send_buf.begin(), g_prop_send_buf.end(), frame.begin());
        client.connection.QueueRawPacket(frame);
        return;
    }
    case MJTABLE_PROPS_MSG_CLICK_SEAT:
        if (const auto n = MessageNumber(); n && *n >= 1 && *n <= 3) {
            client.panels.chat.Tou_Click(*n);
            return;
        }
        break;
    case MJTABLE_PROPS_MSG_KEY:
        if (const auto n = MessageNumber()) {
            client.play.Pic1_KeyDown(*n, 0);
            return;
        }
        break;
    case MJTABLE_PROPS_MSG_HOVER_SEAT:
        if (const auto n = MessageNumber(); n && *n >= 0 && *n <= 3) {
            client.panels.hover.Tou_MouseMove(*n);
            return;
        }
        break;
    default:
        break;
    }
    RejectMessage();
}

// The leading number to the nearest whole one, halves to even; nothing past
// 16 bits.
std::optional<int16_t> Props::MessageNumber() {
    return NearestWhole<int16_t>(LeadingNumber(g_prop_send_text), OutOfRange::Reject);
}

void Props::RejectMessage() { Reject("GetSendBuff " + std::to_string(g_prop_send_type)); }
