/*
 * Swaps a button between its normal and hover pictures through Media, and keeps the picture state
 * in the button's Tag so that each picture is loaded only when the state changes. The hook helpers
 * tie mouse moves and clicks to controls and push the hook objects into a ControlHooks vector,
 * which owns them. The setup helpers put picture buttons and a panel's close and paging buttons
 * into their normal state.
 */
#include "matches/match_button_pictures.h"

#include "matches/match_panels.h"
#include "media/media.h"
#include "platform/mouse_events.h"

#include <string>

namespace {

// List rows keep their Tag as a number, so TagNumber is compared; other buttons compare the Tag's
// text with "0" or "1".
bool TagIs(const Control& button, int state, const ButtonPictures& pictures) {
    return pictures.numeric_tag ? TagNumber(button) == state : button.Tag == std::to_string(state);
}

}  // namespace

void ShowHover(Media& media, Control& button, const ButtonPictures& pictures) {
    // A button already on its hover picture is skipped, so a stream of mouse moves loads the
    // picture once.
    if (!button.Enabled() || TagIs(button, 1, pictures)) return;
    button.Tag = "1";
    media.LoadResPicture(button, pictures.hover);
}

void RestoreNormal(Media& media, Control& button, const ButtonPictures& pictures, bool only_usable) {
    if (only_usable && !(button.Visible() && button.Enabled())) return;
    if (TagIs(button, 0, pictures)) return;
    button.Tag = "0";
    media.LoadResPicture(button, pictures.normal);
}

void HookHover(ControlHooks& hooks, Media& media, Control& button, const ButtonPictures& pictures) {
    // The lambda holds references to media, button and pictures, so all three must outlive the
    // hook stored in hooks.
    hooks.push_back(std::make_unique<MouseMoves>(button, [&media, &button, &pictures](int16_t, int16_t, float, float) {
        ShowHover(media, button, pictures);
    }));
}

void HookClick(ControlHooks& hooks, Control& control, std::function<void()> handler) {
    // The handler is moved into the lambda; a click on a disabled control is dropped there, not by
    // the caller.
    hooks.push_back(std::make_unique<MouseEvents>(control, nullptr, [&control, handler = std::move(handler)] {
        if (control.Enabled()) handler();
    }));
}

namespace {

constexpr int GIF_CLOSE = 514;
constexpr uint32_t BUTTON_GOLD = 50 << 16 | 204 << 8 | 255;  // RGB(255, 204, 50)
constexpr int16_t BUTTON_FONT = 12;

}  // namespace

void SetUpPictureButton(Media& media, inode_pic& button, int normal, int hover, const std::string& caption) {
    button.init();
    button.SetIState(0);
    button.SetMouseOriPic(media.LoadResPictureObject(normal));
    // A hover of 0 or less leaves the button with no hover picture.
    if (hover > 0) button.SetMouseInPic(media.LoadResPictureObject(hover));
    button.SetICaption(caption);
    button.Tag = "0";
}

void SetUpGoldCaption(inode_pic& button) {
    button.SetIFontSize(BUTTON_FONT);
    button.SetIColor(BUTTON_GOLD);
    button.refresh();
}

void ResetPanelButtons(Media& media, Image& close, Image& up, Image& down, Label& page, int up_picture,
                       int down_picture) {
    close.Tag = "0";
    media.LoadResPicture(close, GIF_CLOSE);
    // Both arrows are disabled and tagged normal before their pictures load, so a reset panel
    // starts on page one with no paging.
    for (Image* arrow : {&up, &down}) {
        arrow->SetEnabled(false);
        arrow->Tag = "0";
    }
    media.LoadResPicture(up, up_picture);
    media.LoadResPicture(down, down_picture);
    page.SetCaption("1/1");
}
