#pragma once
// The table window owns every window made after it while it lives: a tool
// window with the table as its transient parent, which any window manager
// keeps in front of the table, with no taskbar button of its own.
class Form;
class QWidget;

// `table` is the table window: windows made from now on are owned by it.
void OwnLaterWindows(Form& table);
// The table window, null before it exists and after it has gone.
QWidget* OwningWindow();
