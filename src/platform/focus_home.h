#pragma once
// A window's keyboard focus goes back to one control of it, its home (the
// table surface of the table window), so that keys keep reaching the
// window's handlers: when the control that holds it hides, or a container
// holding it does (left alone, the focus would pass to the next control in
// the Tab order, or to none), and when the window is shown or activated with
// no control that takes typed text holding it (a text box, a web page's text
// field).
#include <QObject>
#include <QPointer>

class QWidget;

class FocusHome : public QObject {
public:
    // Made once, owned by the window; a later call moves the home.
    static void Set(QWidget& window, QWidget& home);
    // Before `hiding` hides: the focus it holds, itself or on a control lying
    // on it, goes home.
    static void BeforeHiding(QWidget& hiding);
    // The window's focus goes home unless a control that takes typed text
    // holds it; false for a window without a home.
    static bool Settle(QWidget& window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusHome(QWidget& window);
    static FocusHome* Of(const QWidget& window);
    // The home takes the focus, if it is there to take it.
    void Return();

    QPointer<QWidget> home_;
};
