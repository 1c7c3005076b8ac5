#pragma once
// The table window and its table surface.
#include "platform/controls.h"

#include <memory>

class MainForm : public Form {
public:
    MainForm();
    // The table surface that holds every table control.
    PictureBox Pic1;
    // Hidden; its picture is the table background of small screens.
    PictureBox Pic2;
};
