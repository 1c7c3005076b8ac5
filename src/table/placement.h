#pragma once
// Design pixels of the 1024 x 768 table turned into pixels of the table
// surface, and the copies that make further elements of a control array.
#include <cstdint>
#include <string>

class Client;
class Control;
class Image;
class Label;
class Media;

struct Scale {
    double x = 1;
    double y = 1;
    double X(double v) const { return v * x; }
    double Y(double v) const { return v * y; }
    // Code that tells the two screen sizes apart tests the scale below 1.
    bool Small() const { return x < 1.0; }
};

Scale TableScale(const Client& client);

// Every value scaled, handed over unrounded.
void Place(Control& control, const Scale& s, double left, double top, double width, double height);
// Left and top scaled; the size stays.
void PlaceAt(Control& control, const Scale& s, double left, double top);

// A created array element starts as a hidden copy of element 0 as it is now.
void CopyElement(Image& to, const Image& from);
void CopyElement(Label& to, const Label& from);

// The window design's picture of a control, `name` naming the picture (an
// array's elements share one); without it the control stays as it is.
void LoadDesignPicture(Media& media, Control& control, const std::string& name);

// A value stored in a 16-bit variable: the nearest whole number, a half going
// to the even one.
int16_t RoundToInteger(double v);
