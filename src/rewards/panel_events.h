#pragma once
// The handlers of a reward panel's controls, kept in the panel's list, which
// releases them with the panel.
#include "platform/key_events.h"
#include "platform/mouse_events.h"
#include "rewards/bet_pictures.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class PanelEvents {
public:
    PanelEvents(std::vector<std::unique_ptr<QObject>>& events, Media& media) : events(events), media(media) {}

    // A click; a disabled button takes none.
    void Click(Image& button, std::function<void()> handler) {
        events.push_back(std::make_unique<MouseEvents>(button, nullptr, [&button, handler = std::move(handler)] {
            if (button.Enabled()) handler();
        }));
    }
    // A pointer move over the control.
    void Moves(Control& control, std::function<void()> handler) {
        events.push_back(std::make_unique<MouseMoves>(
            control, [handler = std::move(handler)](int16_t, int16_t, float, float) { handler(); }));
    }
    // A pointer move over the control's own surface, not over its children.
    void OwnMoves(Control& control, std::function<void()> handler) {
        auto mouse = std::make_unique<ControlMouse>(control);
        mouse->MouseMove = [handler = std::move(handler)](int16_t, int16_t, float, float) { handler(); };
        events.push_back(std::move(mouse));
    }
    // The button's pointer-over picture as the pointer moves over it.
    void Hover(Image& button, BetButtonPictures pictures) {
        Moves(button, [&media = media, &button, pictures] { ShowHover(media, button, pictures); });
    }
    // A key pressed in the panel.
    void KeyDown(Control& panel, std::function<void(int16_t key)> handler) {
        events.push_back(std::make_unique<KeyEvents>(
            panel, [handler = std::move(handler)](int16_t key, int16_t) { handler(key); }, nullptr, true));
    }

private:
    std::vector<std::unique_ptr<QObject>>& events;
    Media& media;
};
