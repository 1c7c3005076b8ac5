#pragma once
// The seat pictures the scripted plug-in draws once the client has hidden its
// own: on X11, a child window of the table window per player, whose
// background is the player's picture, so the X server repaints it without the
// plug-in. A click on a picture and the pointer entering it become the
// plug-in's seat messages, as the client's own picture would have acted; the
// pointer's moves over it do not reach the table.
#include <QJsonObject>
#include <QRect>

#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include <xcb/xcb.h>

// A message the pictures queue: MJTABLE_PROPS_MSG_CLICK_SEAT or
// MJTABLE_PROPS_MSG_HOVER_SEAT, and the screen position.
struct SeatMessage {
    int32_t type;
    int position;
};

class Portraits {
public:
    ~Portraits() { Stop(); }
    // `script` holds "places", four [left, top, width, height] of the full-size
    // table by screen position, and "pictures", an image file by avatar code;
    // the reduced table (screen class 2) takes 0.78125 of every value. Nothing
    // is drawn without places or outside X11.
    void Start(const QJsonObject& script, uint64_t window, int screen_class);
    // The player's picture at a position; the place drawn, or an empty one
    // when nothing could be drawn.
    QRect Show(int position, const std::string& avatar);
    void Remove(int position);
    void Stop();
    // The clicks (positions 1 to 3) and entries of the pointer since the
    // last call.
    std::vector<SeatMessage> Messages();

private:
    QJsonObject script_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t table_ = 0;
    uint8_t depth_ = 0;
    double scale_ = 1;
    std::array<xcb_window_t, 4> shown_{};
};
