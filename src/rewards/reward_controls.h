#pragma once
// The helpers that make the controls of every reward feature on the table
// picture; each control is made on its first reset and kept for the life of
// the window.
#include "media/sprite_player.h"
#include "platform/controls.h"

#include <memory>
#include <string>

class Client;

// A sprite-sheet control on the table picture showing `sheet` cut into
// `columns` x `rows` cells, paused and hidden.
std::unique_ptr<APNG> MakeSheetControl(Client& client, const std::string& name, int sheet, int columns, int rows);

// A panel on `parent` showing the table window's picture once shown; an image
// button on `parent`.
std::unique_ptr<PictureBox> MakePanel(Client& client, Control& parent, const std::string& name);
std::unique_ptr<Image> MakeButton(Control& parent, const std::string& name);
// A transparent label on `parent` in `color`, of `points` size.
std::unique_ptr<Label> MakeLabel(Control& parent, const std::string& name, uint32_t color, double points);
// A borderless text box on `parent` in its colours.
std::unique_ptr<TextBox> MakeBox(Control& parent, const std::string& name, uint32_t fore, uint32_t back,
                                 double points);
// A control placed in twips of its container.
void PlaceInTwips(Control& control, double left, double top, double width, double height);

// Pauses the control and hides it when it is visible.
void PauseAndHide(APNG& control);

// Shows `frame`, paused, and brings the control into view in front.
void ShowFrameInFront(APNG& control, int frame);

// The cell of a digit picture for a character of a number's text: the digit,
// or 0 for any other character.
inline int DigitFrame(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// A number as the reward displays write it: its shortest decimal text.
std::string RewardNumberText(double value);
