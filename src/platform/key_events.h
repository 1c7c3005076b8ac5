#pragma once
// Keys on a control, as the game's handlers take them: KeyDown with the key's
// code (F1 112 .. F12 123, Esc 27, Alt 18, letters their capital's code, ...)
// and the shift keys (1 shift, 2 ctrl, 4 alt); then, for a key that types a
// character, KeyPress with its code. A control sees only the keys typed while
// it has the window's focus (the window itself when no control has it), not
// those a control lying on it passed up; a key whose handler moved the focus
// goes no further. A window with key preview on sees every key of its
// controls first (KeyPreviewEvents below).
#include "platform/controls.h"

#include <QObject>
#include <cstdint>
#include <functional>

class QKeyEvent;

using KeyDownHandler = std::function<void(int16_t KeyCode, int16_t Shift)>;
using KeyPressHandler = std::function<void(int16_t KeyAscii)>;

// The code of a key, 0 for one the game has no code for.
int16_t KeyCodeOf(const QKeyEvent& key);

class KeyEvents : public QObject {
public:
    // A control that takes the focus when clicked, as a picture box does.
    KeyEvents(Control& control, KeyDownHandler down, KeyPressHandler press = nullptr, bool focus_on_click = false);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyDownHandler down_;
    KeyPressHandler press_;
};

// The window's own key-down handler while `Form::KeyPreview` is on: it sees
// each key typed in the window, whichever control of it has the focus, once
// and before that control's handlers. With key preview off it sees nothing.
class KeyPreviewEvents : public QObject {
public:
    KeyPreviewEvents(Form& window, KeyDownHandler down);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form& window_;
    KeyDownHandler down_;
};
