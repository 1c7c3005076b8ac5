#pragma once
// A pop-out video window: borderless, above every other window, one display
// and three buttons (close, enlarge, shrink), dragged by a left press on its
// surface, stepping between three sizes. Measures in pixels (15 twips each),
// scaled by the layout scale.
#include "platform/controls.h"
#include "platform/mouse_events.h"
#include "platform/window_drag.h"

#include <array>
#include <functional>
#include <memory>

class Client;

enum class PopOutSize { Small = 0, Normal = 1, Large = 2 };

class PopOutWindow : public Form {
public:
    // `index` 0 shows the own camera, 1 to 3 the positions.
    // `button` takes the clicks on the buttons by number.
    PopOutWindow(Client& client, int index, std::function<void(int)> button);

    // The window's place for an opening, or after a change to `size`.
    void PlaceForOpening();
    void ChangeSize(PopOutSize size);
    PopOutSize Size() const { return size_; }

    // The window's own picture: it stands under the buttons, as an image.
    Image background;
    PictureBox vshow;
    std::array<std::unique_ptr<Image>, 3> ImgCmd;
    // 3 on screens below 1024 x 768: the second set of backgrounds.
    int offset = 0;

private:
    void SetBackground();
    void SizeWindowAndDisplay();
    void PlaceAfterChange();
    void ScaleButtons(double factor);
    void LineUpButtons(double right_margin, double top);
    void PlaceAt(double left_offset, double top_offset);

    Client& client_;
    int index_;
    PopOutSize size_ = PopOutSize::Normal;
    WindowDrag drag_;
    std::array<std::unique_ptr<MouseEvents>, 3> clicks_;
};
