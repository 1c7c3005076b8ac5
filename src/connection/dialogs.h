#pragma once
// What the two leaving dialogs share: their opacity and where their design
// pictures come from.
#include "media/media.h"
#include "platform/window_design.h"

constexpr int DIALOG_OPACITY = 200;
constexpr uint32_t DIALOG_TEXT_COLOR = 0xC0FFFF;  // light yellow on the dark frame

inline DesignPictures DialogPictures(Media& media, const std::string& window) {
    return [&media, window](const std::string& picture) { return media.pictures.FormPicture(window, picture); };
}

// A stretching picture button of a dialog.
inline DesignRow DialogButton(std::string name, DesignRect rect, std::string picture) {
    DesignRow row = MakeRow(std::move(name), ControlKind::Image, rect, Fit::Kept);
    row.picture = std::move(picture);
    row.stretch = true;
    return row;
}
