#pragma once
// The hover and normal pictures of the match features' buttons, and their
// hooks. Picture states live in the buttons' Tags: "0" normal, "1" hover,
// "2" waiting.
#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Control;
class Media;

// A button's normal and hover pictures. A list row's picture reads its Tag
// as a number, the other buttons compare the text.
struct ButtonPictures {
    int normal;
    int hover;
    bool numeric_tag = false;
};

// Both panels' close buttons.
constexpr ButtonPictures CLOSE_PICTURES{514, 515};

// The pointer over an enabled button: its hover picture, loaded once.
void ShowHover(Media& media, Control& button, const ButtonPictures& pictures);
// The pointer over the button's surroundings: its normal picture, loaded
// once. A button usable only while shown and enabled keeps its waiting or
// disabled picture otherwise.
void RestoreNormal(Media& media, Control& button, const ButtonPictures& pictures, bool only_usable = false);

using ControlHooks = std::vector<std::unique_ptr<QObject>>;
// The hover picture while the pointer moves over `button`.
void HookHover(ControlHooks& hooks, Media& media, Control& button, const ButtonPictures& pictures);
// A click on an enabled `control`; a disabled one takes none, so that a
// waiting button does not send again.
void HookClick(ControlHooks& hooks, Control& control, std::function<void()> handler);

class Image;
class Label;
class inode_pic;
// A picture button with its normal and hover pictures (none for 0) and
// caption, in its normal state; the caption gold in the buttons' font.
void SetUpPictureButton(Media& media, inode_pic& button, int normal, int hover, const std::string& caption);
void SetUpGoldCaption(inode_pic& button);
// A panel's close button normal, its paging arrows disabled with the given
// pictures and its page text "1/1".
void ResetPanelButtons(Media& media, Image& close, Image& up, Image& down, Label& page, int up_picture,
                       int down_picture);
