#pragma once
// Dragging a borderless window: a press of any button on one of the given
// controls (the window itself among them) holds the window to the pointer
// until the buttons are released, as a press on a caption would. A window
// may take the left button only.
#include "platform/controls.h"

#include <QObject>
#include <QPointF>

class WindowDrag : public QObject {
public:
    enum class Buttons { Any, LeftOnly };
    explicit WindowDrag(Form& window, Buttons buttons = Buttons::Any) : window_(window), buttons_(buttons) {}
    // The control's presses drag the window.
    void Watch(Control& control);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form& window_;
    Buttons buttons_;
    bool dragging_ = false;
    QPointF grab_;  // the pointer's global position less the window's place
};
