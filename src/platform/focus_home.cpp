#include "platform/focus_home.h"

#include <QEvent>
#include <QWidget>

namespace {

// Found by its name: the class has no meta-object of its own to be told
// apart from the window's other children by type.
constexpr char kName[] = "mjFocusHome";

// A text box, or a web page's view while a text field of the page holds its
// focus: the toolkit sets the input-method attribute on its editable text
// controls, and the browser engine on its view while a text field is
// focused (it still does as the window is activated again). A password
// field of either has its input method off, but asks for its text hidden.
bool TakesTypedText(const QWidget& control) {
    return control.testAttribute(Qt::WA_InputMethodEnabled) ||
           (control.inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhHiddenText);
}

}  // namespace

FocusHome::FocusHome(QWidget& window) : QObject(&window) {
    setObjectName(kName);
    window.installEventFilter(this);
}

FocusHome* FocusHome::Of(const QWidget& window) {
    return dynamic_cast<FocusHome*>(window.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
}

void FocusHome::Set(QWidget& window, QWidget& home) {
    FocusHome* keeper = Of(window);
    if (!keeper) keeper = new FocusHome(window);
    keeper->home_ = &home;
}

// Moved before the hiding, so that no control in the Tab order takes the
// focus on the way and raises its focus handlers. The home is looked up only
// for a control that holds the focus: controls hide many times a hand.
void FocusHome::BeforeHiding(QWidget& hiding) {
    QWidget* window = hiding.window();
    QWidget* focus = window->focusWidget();
    if (window == &hiding || !focus || (focus != &hiding && !hiding.isAncestorOf(focus))) return;
    FocusHome* keeper = Of(*window);
    if (!keeper || !keeper->home_ || keeper->home_ == &hiding || hiding.isAncestorOf(keeper->home_)) return;
    keeper->Return();
}

void FocusHome::Return() {
    if (home_ && home_->isVisible() && home_->isEnabled()) home_->setFocus(Qt::OtherFocusReason);
}

// A control the player was typing in keeps the focus; a list, the surface,
// a page clicked outside its fields and the window itself yield it to the
// home.
bool FocusHome::Settle(QWidget& window) {
    FocusHome* keeper = Of(window);
    if (!keeper) return false;
    const QWidget* focus = window.focusWidget();
    if (!focus || !TakesTypedText(*focus)) keeper->Return();
    return true;
}

// The toolkit gives an activated window back the focus it remembers, after
// this: set to the home now, the home is what it gives back.
bool FocusHome::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        Settle(*static_cast<QWidget*>(watched));
    return false;
}
