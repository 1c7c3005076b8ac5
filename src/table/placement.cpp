#include "table/placement.h"

#include "app/client.h"

#include <cmath>

Scale TableScale(const Client& client) { return Scale{client.connection.g_scale_x, client.connection.g_scale_y}; }

void Place(Control& control, const Scale& s, double left, double top, double width, double height) {
    control.Move(s.X(left), s.Y(top), s.X(width), s.Y(height));
}

void PlaceAt(Control& control, const Scale& s, double left, double top) {
    control.Move(s.X(left), s.Y(top), control.Width(), control.Height());
}

void CopyElement(Image& to, const Image& from) {
    to.SetVisible(false);
    to.SetStretch(from.Stretch());
    to.SetPicture(from.Picture(), from.PictureImage());
    to.Move(from.Left(), from.Top(), from.Width(), from.Height());
}

void CopyElement(Label& to, const Label& from) {
    to.SetVisible(false);
    to.SetFontSize(from.FontSize());
    to.SetFontBold(from.FontBold());
    to.SetForeColor(from.ForeColor());
    to.Move(from.Left(), from.Top(), from.Width(), from.Height());
}

void LoadDesignPicture(Media& media, Control& control, const std::string& name) {
    const QImage image = media.pictures.FormPicture("MainForm", name);
    if (!image.isNull()) control.SetPicture(-1, image);
}

int16_t RoundToInteger(double v) { return static_cast<int16_t>(std::nearbyint(v)); }
