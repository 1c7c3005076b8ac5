#include "platform/mouse_events.h"

#include <cmath>

void RaiseMouse(const MouseHandler& handler, const QMouseEvent& mouse) {
    if (!handler) return;
    // A move reports the buttons held; a press or release the one that changed.
    const Qt::MouseButtons buttons = mouse.type() == QEvent::MouseMove ? mouse.buttons() : mouse.button();
    const auto button = int16_t((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                                (buttons & Qt::MiddleButton ? 4 : 0));
    const Qt::KeyboardModifiers keys = mouse.modifiers();
    const auto shift = int16_t((keys & Qt::ShiftModifier ? 1 : 0) | (keys & Qt::ControlModifier ? 2 : 0) |
                               (keys & Qt::AltModifier ? 4 : 0));
    const QPointF at = mouse.position();
    handler(button, shift, float(std::floor(at.x())), float(std::floor(at.y())));
}
