#pragma once
// The reward controls on the table picture: the betting strip with its
// jackpot labels and the buy and rules panels. Each is made on its first
// reset and kept for the life of the window.
#include "media/sprite_player.h"
#include "platform/controls.h"

#include <array>
#include <QObject>
#include <memory>
#include <string>
#include <vector>

class Client;

struct RewardControls {
    // The betting strip below the table.
    std::unique_ptr<PictureBox> Pic_prize;
    std::unique_ptr<Image> Img_yan;
    std::unique_ptr<TextBox> Txt_chip;
    std::unique_ptr<Image> Img_reduce_bt;
    std::unique_ptr<Image> Img_add_bt;
    std::unique_ptr<Image> Img_chip_bt;
    std::unique_ptr<Label> Lb_mysmoke;
    std::unique_ptr<Image> Img_buy_bt;
    std::unique_ptr<Label> jc_numbj;
    std::unique_ptr<Label> jc_num;
    std::unique_ptr<Label> Label1;
    // The buy panel; img_chzhi by index 1 and 2 (element 0 unused).
    std::unique_ptr<PictureBox> Pic_buy;
    std::unique_ptr<Image> Img_buy_reduce_bt;
    std::unique_ptr<TextBox> Txt_buy_num;
    std::unique_ptr<Image> Img_buy_add_bt;
    std::unique_ptr<Image> Img_buy_close_bt;
    std::unique_ptr<Label> Lb_buy_all;
    std::unique_ptr<Label> Lb_buy_my;
    std::unique_ptr<Image> Img_buy_buy_bt;
    std::array<std::unique_ptr<Image>, 3> img_chzhi;
    // The rules panel.
    std::unique_ptr<PictureBox> Pic_chipinfo;
    std::unique_ptr<Label> lb_chipinfo;
    // The handlers of the strip and the panels, released with them.
    std::vector<std::unique_ptr<QObject>> shop_events;
};

// A sprite-sheet control on the table picture showing `sheet` cut into
// `columns` x `rows` cells, paused and hidden.
std::unique_ptr<APNG> MakeSheetControl(Client& client, const std::string& name, int sheet, int columns, int rows);

// A panel on `parent` showing the table window's picture once shown; an image
// button on `parent`.
std::unique_ptr<PictureBox> MakePanel(Client& client, Control& parent, const std::string& name);
std::unique_ptr<Image> MakeButton(Control& parent, const std::string& name);

// Pauses the control and hides it when it is visible.
void PauseAndHide(APNG& control);

// Shows `frame`, paused, and brings the control into view in front.
void ShowFrameInFront(APNG& control, int frame);

// The cell of a digit picture for a character of a number's text: the digit,
// or 0 for any other character.
inline int DigitFrame(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// A number as the reward displays write it: its shortest decimal text.
std::string RewardNumberText(double value);
