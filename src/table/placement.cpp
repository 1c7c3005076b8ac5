/*
 * Turns a control's row of the table design into a rectangle on this screen through the session's
 * two scale factors, and moves a control there whole or by its corner alone. CopyElement clones
 * element 0 of a control array into a further element, hidden, with its picture or font, its
 * rectangle and its cursor.
 */
#include "table/placement.h"

#include "app/client.h"
#include "table/table_design.h"

#include <cmath>

Scale TableScale(const Client& client) { return Scale{client.session.g_scale_x, client.session.g_scale_y}; }

DesignRect DesignPlace(const Control& control, const Scale& s) {
    return FittedRect(TableDesignRow(control.Name()), s);
}

void PlaceByDesign(Control& control, const Scale& s) {
    const DesignRect r = DesignPlace(control, s);
    control.Move(r.left, r.top, r.width, r.height);
}

void PlaceAtDesign(Control& control, const Scale& s) {
    const DesignRect r = DesignPlace(control, s);
    control.Move(r.left, r.top, control.Width(), control.Height());
}

void CopyElement(Image& to, const Image& from) {
    // Hidden whatever element 0 shows, so each copy stays out of sight until its own routine shows
    // it.
    to.SetVisible(false);
    to.SetStretch(from.Stretch());
    to.SetPicture(from.Picture(), from.PictureImage());
    to.Move(from.Left(), from.Top(), from.Width(), from.Height());
    to.CopyCursor(from);
}

void CopyElement(Label& to, const Label& from) {
    to.SetVisible(false);
    to.SetFontSize(from.FontSize());
    to.SetFontBold(from.FontBold());
    to.SetForeColor(from.ForeColor());
    to.Move(from.Left(), from.Top(), from.Width(), from.Height());
    to.CopyCursor(from);
}

// With the default rounding mode std::nearbyint gives 2.5 → 2, 3.5 → 4 and -1.5 → -2.
int16_t RoundToInteger(double v) { return static_cast<int16_t>(std::nearbyint(v)); }
