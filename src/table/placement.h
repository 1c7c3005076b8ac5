#pragma once
// Design pixels of the 1024 x 768 table turned into pixels of the table
// surface, and the copies that make further elements of a control array.
#include "platform/window_design.h"

#include <cstdint>

class Client;
class Control;
class Image;
class Label;

Scale TableScale(const Client& client);

// The control's design rectangle on this screen, for the routines that place
// a control the layout leaves alone.
DesignRect DesignPlace(const Control& control, const Scale& s);
void PlaceByDesign(Control& control, const Scale& s);
// Its left and top alone; the size stays.
void PlaceAtDesign(Control& control, const Scale& s);

// A created array element starts as a hidden copy of element 0 as it is now.
void CopyElement(Image& to, const Image& from);
void CopyElement(Label& to, const Label& from);

// A value stored in a 16-bit variable: the nearest whole number, a half going
// to the even one.
int16_t RoundToInteger(double v);
