#pragma once
// A match panel zooms open from the button pressed.
#include <functional>

class Client;
class Control;

// Grows `pic` from a tenth of its size at the start place to its full
// size at the end place, in ten steps of 20 ms that let events run. The
// zoom ends with `pic` hidden when `leaving_table` turns true meanwhile (the
// player leaves the table), or when the `opener` button, usable at the
// start, is disabled. `each_step` runs before every step's move.
void ZoomShowPicture(Client& client, const std::function<bool()>& leaving_table, Control& pic, float width,
                     float height, float endLeft, float endTop, float startLeft, float startTop,
                     const Control* opener = nullptr, const std::function<void()>& each_step = {});
// Grows a match panel open from `button` to the middle of the table; false,
// the panel closed, when the zoom was ended: the player left the table by the
// exit dialog, or the button was put away.
bool ZoomPanelOpen(Client& client, Control& panel, const Control& button, const std::function<void()>& each_step = {});
