/*
 * Shows the scripted plug-in's seat pictures as child windows of the table window, over a separate
 * xcb connection. Start drops any earlier state and scales the four places. It connects and keeps
 * the window's depth only when the server stores it as 32-bit pixels, least significant byte
 * first; otherwise it stops again, and Show, Remove and Messages then do nothing. Show uploads the
 * scaled picture into a pixmap that becomes a new window's background, then frees the pixmap, and
 * records the window in shown_ by position. Messages drains pending events and turns button-1
 * presses and pointer entries on recorded windows into seat messages.
 */
#include "portraits.h"

#include "mjtable/props_plugin.h"

#include <QImage>
#include <QJsonArray>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The factor is the reduced table's: a place 640 wide becomes 500.
constexpr double REDUCED_TABLE = 0.78125;

// True when the request went through; an error (a table window that is no X
// window, say) is dropped.
bool Done(xcb_connection_t* connection, xcb_void_cookie_t cookie) {
    xcb_generic_error_t* error = xcb_request_check(connection, cookie);
    // Only whether an error came back is kept; the error itself is freed at once.
    std::free(error);
    return !error;
}

// Pixels as the server takes them at 32 bits a pixel, least significant byte
// first: blue, green, red and an opaque alpha byte.
std::vector<uint8_t> ServerPixels(const QImage& picture) {
    // ARGB32 gives one QRgb per pixel whatever the source format; the alpha is replaced by 0xFF
    // below.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(image.width()) * image.height() * 4);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            bytes.insert(bytes.end(), {static_cast<uint8_t>(qBlue(row[x])), static_cast<uint8_t>(qGreen(row[x])),
                                       static_cast<uint8_t>(qRed(row[x])), 0xFF});
    }
    return bytes;
}

// The server keeps pixels of this depth in 32 bits, least significant byte
// first, as ServerPixels writes them.
bool TakesServerPixels(const xcb_setup_t* setup, uint8_t depth) {
    // A server taking the most significant byte first would read ServerPixels' bytes reversed.
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats))
        if (formats.data->depth == depth) return formats.data->bits_per_pixel == 32;
    return false;
}

}  // namespace

void Portraits::Start(const QJsonObject& script, uint64_t window, int screen_class) {
    // Stop first, so a second Start removes the earlier windows and connection.
    Stop();
    script_ = script;
    scale_ = screen_class == 2 ? REDUCED_TABLE : 1;
    // Returning here leaves connection_ null after Stop: places not exactly four, a zero window or
    // no DISPLAY disables every later call.
    if (script_["places"].toArray().size() != 4 || !window || !std::getenv("DISPLAY")) return;
    connection_ = xcb_connect(nullptr, nullptr);
    table_ = static_cast<xcb_window_t>(window);
    // xcb_connect returns an object even on failure, so the error flag is checked before any
    // request.
    xcb_get_geometry_reply_t* geometry =
        xcb_connection_has_error(connection_) ? nullptr
                                              : xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, table_), nullptr);
    if (geometry && TakesServerPixels(xcb_get_setup(connection_), geometry->depth)) depth_ = geometry->depth;
    std::free(geometry);
    // A failed connection or an unusable depth is disconnected here.
    if (!depth_) Stop();
}

QRect Portraits::Show(int position, const std::string& avatar) {
    if (!connection_ || position < 0 || position > 3) return {};
    // Any earlier picture at the position goes first, so a seat holds at most one window.
    Remove(position);
    const QJsonArray numbers = script_["places"].toArray()[position].toArray();
    // Each value is scaled then rounded: 120 on the reduced table gives 93.75, drawn as 94.
    const QRect place(std::lround(numbers[0].toDouble() * scale_), std::lround(numbers[1].toDouble() * scale_),
                      std::lround(numbers[2].toDouble() * scale_), std::lround(numbers[3].toDouble() * scale_));
    QImage picture(script_["pictures"].toObject()[QString::fromStdString(avatar)].toString());
    // A missing avatar or unreadable file gives one pixel of flat colour, which the scaling below
    // stretches over the whole place.
    if (picture.isNull()) {
        picture = QImage(1, 1, QImage::Format_RGB32);
        picture.fill(QColor(90, 110, 140));
    }
    // A zero width or height after scaling draws nothing.
    if (place.isEmpty()) return {};
    picture = picture.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const std::vector<uint8_t> pixels = ServerPixels(picture);
    const xcb_pixmap_t pixmap = xcb_generate_id(connection_);
    const xcb_gcontext_t gc = xcb_generate_id(connection_);
    const xcb_window_t shown = xcb_generate_id(connection_);
    const auto w = static_cast<uint16_t>(place.width()), h = static_cast<uint16_t>(place.height());
    xcb_create_pixmap(connection_, depth_, pixmap, table_, w, h);
    xcb_create_gc(connection_, gc, pixmap, 0, nullptr);
    // The data is w × h × 4 bytes, placed at the pixmap's origin with no left padding.
    xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, w, h, 0, 0, 0, depth_,
                  static_cast<uint32_t>(pixels.size()), pixels.data());
    // The pointer's moves over the picture stop at it: passed on to the table
    // they would close the card a hover opened.
    const uint32_t values[] = {pixmap, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_ENTER_WINDOW,
                               XCB_EVENT_MASK_POINTER_MOTION};
    // The values follow the mask's bits from lowest to highest: background pixmap, event mask,
    // then the events not passed on to the table.
    const bool made = Done(connection_, xcb_create_window_checked(
                                            connection_, XCB_COPY_FROM_PARENT, shown, table_,
                                            static_cast<int16_t>(place.x()), static_cast<int16_t>(place.y()), w, h, 0,
                                            XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                                            XCB_CW_BACK_PIXMAP | XCB_CW_EVENT_MASK | XCB_CW_DONT_PROPAGATE, values));
    // The window keeps its background once the pixmap is freed, so nothing but the window is held
    // per seat.
    xcb_free_gc(connection_, gc);
    xcb_free_pixmap(connection_, pixmap);
    // On a failed create or map, shown_ stays unchanged and the empty place is returned.
    if (!made || !Done(connection_, xcb_map_window_checked(connection_, shown))) return {};
    shown_[position] = shown;
    return place;
}

void Portraits::Remove(int position) {
    if (!connection_ || position < 0 || position > 3 || !shown_[position]) return;
    xcb_destroy_window(connection_, shown_[position]);
    // No reply is awaited, so the flush sends the destroy instead of leaving it buffered.
    xcb_flush(connection_);
    shown_[position] = 0;
}

void Portraits::Stop() {
    if (connection_) {
        // The windows are removed while the connection still exists.
        for (int position = 0; position < 4; ++position) Remove(position);
        xcb_disconnect(connection_);
    }
    connection_ = nullptr;
    depth_ = 0;
}

std::vector<SeatMessage> Portraits::Messages() {
    std::vector<SeatMessage> messages;
    if (!connection_) return messages;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        // The top bit marks events sent by another client; masking it lets those match too.
        const uint8_t kind = event->response_type & 0x7F;
        xcb_window_t window = 0;
        int32_t type = -1;
        if (kind == XCB_BUTTON_PRESS && reinterpret_cast<xcb_button_press_event_t*>(event)->detail == 1) {
            window = reinterpret_cast<xcb_button_press_event_t*>(event)->event;
            type = MJTABLE_PROPS_MSG_CLICK_SEAT;
        } else if (kind == XCB_ENTER_NOTIFY) {
            window = reinterpret_cast<xcb_enter_notify_event_t*>(event)->event;
            type = MJTABLE_PROPS_MSG_HOVER_SEAT;
        }
        // The event is freed before matching; window and type have already been copied out.
        std::free(event);
        // Clicks on position 0 give no message; entries count at every position. Events on other
        // windows leave window 0 and match nothing.
        for (int position = 0; position < 4; ++position)
            if (window && shown_[position] == window && (type == MJTABLE_PROPS_MSG_HOVER_SEAT || position > 0))
                messages.push_back({type, position});
    }
    return messages;
}
