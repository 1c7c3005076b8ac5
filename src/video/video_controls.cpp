// The video controls' events, and the own bar's caption box.
#include "app/client.h"

void Video::WireControls() {
    Table& t = client.table;
    // The caption box belongs to Pic1 on the main form and starts hidden, 28 by 16 pixels scaled.
    // ShowCaption later moves and widens it.
    Tiplbl = std::make_unique<Label>(client.mainForm.Pic1.Widget(), "Tiplbl");
    Tiplbl->SetForeColor(0x000000);
    Tiplbl->SetBackColor(0xC0E0FF);
    Tiplbl->SetTransparent(false);
    Tiplbl->SetAlignment(2);
    Tiplbl->SetFontSize(9);
    Tiplbl->Move(0, 0, 28 * client.session.g_scale_x, 16 * client.session.g_scale_y);
    Tiplbl->SetVisible(false);
    // events_ owns each ControlMouse, so the handlers live as long as this object. The cast back
    // works because the object was just created as a ControlMouse.
    auto wire = [this](Control& control) -> ControlMouse& {
        events_.push_back(std::make_unique<ControlMouse>(control));
        return static_cast<ControlMouse&>(*events_.back());
    };
    // There are 16 tool-bar buttons, four per bar. Button k belongs to bar k / 4.
    for (int k = 0; k < 16; ++k) {
        ControlMouse& mouse = wire(*t.ImCmd[k]);
        mouse.MouseMove = [this, k](int16_t, int16_t, float, float) { ImCmd_MouseMove(k); };
        mouse.Click = [this, k] { ImCmd_Click(k); };
    }
    for (int i = 0; i < 4; ++i) {
        wire(*t.PicLocal[i]).MouseMove = [this](int16_t, int16_t, float, float) { PicLocal_MouseMove(); };
        wire(*t.ImgShow[i]).Click = [this, i] { ImgShow_Click(i); };
    }
    wire(*t.Proponeself).MouseMove = [this](int16_t, int16_t, float X, float Y) { Proponeself_MouseMove(X, Y); };
    // The component reports the pointer in twips.
    for (int n = 1; n <= 3; ++n)
        wire(*t.vshow[n]).MouseMove = [this, n](int16_t, int16_t, float X, float Y) {
            // The handler divides X and Y by 15 again before comparing them with the display's
            // Width and Height.
            vshow_VideoMouseMove(n, X * 15, Y * 15);
        };
}
