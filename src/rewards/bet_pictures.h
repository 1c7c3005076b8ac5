#pragma once
#include "media/media.h"
#include "platform/controls.h"

// The pictures of the image buttons of the betting strip and the buy panel:
// normal (Tag "0"), under the pointer (Tag "1") and pressed (Tag "2").
struct BetButtonPictures {
    int normal;
    int hover;
};

constexpr BetButtonPictures YAN_PICTURES{579, 580};
constexpr BetButtonPictures ADD_PICTURES{648, 649};
constexpr BetButtonPictures REDUCE_PICTURES{650, 651};
constexpr BetButtonPictures CHIP_PICTURES{652, 653};
constexpr BetButtonPictures BUY_PICTURES{644, 645};
constexpr BetButtonPictures BUY_BUY_PICTURES{656, 657};
constexpr int GIF_CHIP_PRESSED = 654;
constexpr BetButtonPictures PRIZE_SORT_PICTURES{581, 582};

// Recharge image 1 or 2.
constexpr BetButtonPictures RechargePictures(int index) { return {777 + 3 * index, 778 + 3 * index}; }
constexpr int RechargePressed(int index) { return 779 + 3 * index; }

// The pointer over a button: its pointer-over picture. A picture is loaded
// only when the button's Tag changes, so a resting pointer loads nothing.
inline void ShowHover(Media& media, Image& button, const BetButtonPictures& pictures) {
    if (button.Tag == "1") return;
    button.Tag = "1";
    media.LoadResPicture(button, pictures.hover);
}

// The pointer over the button's container: its normal picture.
inline void ShowNormal(Media& media, Image& button, const BetButtonPictures& pictures) {
    if (button.Tag == "0") return;
    button.Tag = "0";
    media.LoadResPicture(button, pictures.normal);
}
