#pragma once
// The table window's own frame on screens larger than the table: the border
// painted from the frame picture Skin, the caption strip with the icon, the
// caption text, the minimise and close buttons, and the strip LbMove by which
// the window is dragged. Made when the window is first shown with a frame.
#include "platform/controls.h"
#include "platform/window_drag.h"

#include <QImage>
#include <QObject>
#include <QSizeF>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Client;

class WindowSkin {
public:
    explicit WindowSkin(Client& client);
    ~WindowSkin();
    WindowSkin(const WindowSkin&) = delete;
    WindowSkin& operator=(const WindowSkin&) = delete;

    // Paints the frame for a window of `size` over what the window's surface
    // holds, and lays the caption out.
    void Draw(QSizeF size);

    // Columns: the left border, the stretched top and bottom border, the right
    // border. Rows: the caption strip, the stretched sides, the bottom border.
    QImage Skin;
    std::unique_ptr<Image> ImgIcon;
    // Element 0 is the button; 1, 2 and 3 hold its normal, hover and pressed
    // pictures and are never shown.
    std::array<std::unique_ptr<Image>, 4> ImgClose;
    std::array<std::unique_ptr<Image>, 4> ImgMin;
    std::unique_ptr<Label> lcaption;
    std::unique_ptr<Label> LbMove;

private:
    void WireMouse();
    void PaintFrame(QSizeF size);
    void PlaceCaption(double width);
    // Element 0 of a button shows element `element`'s picture.
    static void ShowButtonPicture(std::array<std::unique_ptr<Image>, 4>& button, int element);
    void CaptionButton_MouseMove(std::array<std::unique_ptr<Image>, 4>& button);
    // The pointer left the buttons for the caption strip or the frame.
    void RestoreCaptionButtons();
    void LbMove_MouseDown(int16_t button);

    Client& client_;
    std::vector<std::unique_ptr<QObject>> mouse_;
    WindowDrag drag_;
};

// The frame's owner: the start-up asks for the frame while it fits the
// window to the screen, before the connection starts; the window is not on
// screen until it is first shown, so the painting waits for that, at the
// size asked for last.
class WindowFrame {
public:
    explicit WindowFrame(Client& client);
    ~WindowFrame();

    // The caption pictures are the normal ones.
    void StartUp() { g_caption_pics_normal = -1; }
    void DrawWindowSkin();
    // Paints the frame that the start-up asked for, as the window is first shown.
    void ShowWindowSkin();

    std::unique_ptr<WindowSkin> skin_;
    int16_t g_caption_pics_normal = -1;

private:
    Client& client;
    std::optional<QSizeF> skin_due_;
};
