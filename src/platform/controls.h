#pragma once
// Thin controls over Qt widgets: geometry in (fractional) pixels of the
// container, visibility, enabled state, z-order and the picture id shown.
// Text handed to a control is GBK bytes, as the game keeps it.
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPainter;
class QListWidget;
class QLineEdit;

// A container keeps its controls in two layers, as the forms the game was
// made for do: windowed controls (picture boxes, list and text boxes, the
// drawn custom controls) always stand above graphical ones (images, labels,
// the animation players), whatever order they were made or raised in.
enum class Layer { Graphical, Windowed };

class Control {
public:
    Control(QWidget* widget, std::string name, Layer layer = Layer::Windowed);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    QWidget* Widget() const { return widget_; }

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double v);
    void SetTop(double v);
    void SetWidth(double v);
    void SetHeight(double v);
    void Move(double left, double top, double width, double height);

    bool Visible() const;
    void SetVisible(bool on);
    bool Enabled() const;
    void SetEnabled(bool on);
    // 0 brings the control to the front of its layer, 1 sends it to the back
    // of it; a window comes in front of the other windows or goes behind them.
    void ZOrder(int position);
    Layer StackingLayer() const { return layer_; }
    // A panel over its container: it stands in the windowed layer, above the
    // tiles and every other graphical control, and comes to the front of
    // that layer each time it is shown, so the panel shown last is the one
    // on top. An image moves up to that layer.
    void MarkAsPanel();

    // Resource id of the picture shown, -1 none.
    int Picture() const { return picture_; }
    // A picture still due is decoded now.
    const QImage& PictureImage() const;
    // Any picture set drops one still due.
    virtual void SetPicture(int id, const QImage& image);
    void ClearPicture() { SetPicture(-1, QImage()); }

    void SetToolTip(const std::string& gbk);
    virtual void SetFontSize(double points);
    // The mouse cursor over the control is `picture`, its hot spot top left.
    void SetCursorPicture(const QImage& picture);
    // A created array element takes element 0's mouse pointer and cursor picture.
    void CopyCursor(const Control& from);
    // 0 the arrow, 15 the four-way move arrow, 99 the cursor picture (a
    // control without one keeps its pointer).
    static constexpr int SIZE_ALL_POINTER = 15;
    static constexpr int CUSTOM_POINTER = 99;
    int MousePointer() const { return mouse_pointer_; }
    void SetMousePointer(int pointer);
    // Paints the control and what lies on it now, before a blocking wait keeps
    // the event loop from doing it.
    void Refresh();
    // Paints now what changed in the control's window since its last paint,
    // and nothing else: where a few controls changed, far cheaper than
    // repainting a whole surface.
    void PaintChanges();
    // Free text a handler keeps with the control, as a form's Tag.
    std::string Tag;

protected:
    virtual void Place();
    // The picture comes from `picture` when it is first drawn or asked for.
    void SetDuePicture(std::function<QImage()> picture);
    // Written when a picture still due is decoded.
    mutable QImage image_;

private:
    QPointer<QWidget> widget_;
    std::string name_;
    Layer layer_;
    bool panel_ = false;
    // The line between the container's two layers; none for a window.
    QPointer<QWidget> layer_line_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int picture_ = -1;
    mutable std::function<QImage()> due_picture_;
    int mouse_pointer_ = 0;
    std::optional<QCursor> cursor_picture_;
};

// Name of element i of a control array, as "MJ_Image(5)".
std::string ArrayName(const std::string& name, int index);

// Of sibling controls (null ones skipped), the shown one that stands in
// front of the others; null when none is shown.
Control* FrontmostShown(std::initializer_list<Control*> controls);

// A container whose picture is drawn as its background (stretched when asked).
class PictureBox : public Control {
public:
    PictureBox(QWidget* parent, std::string name);
    void SetStretch(bool on);
    // Once given a background colour (&H00BBGGRR) the box paints its whole
    // area, so that nothing behind it shows where its picture ends; without
    // one, what lies behind shows there.
    void SetBackColor(uint32_t bgr);
    // For a panel that may stay hidden: its picture is decoded when first
    // drawn, so one never shown holds none.
    using Control::SetDuePicture;

private:
    void Paint(QPainter& painter);
    bool stretch_ = false;
    std::optional<uint32_t> back_color_;
};

// A picture; without Stretch it takes the size of each picture loaded into it.
class Image : public Control {
public:
    Image(QWidget* parent, std::string name);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);
    void SetPicture(int id, const QImage& image) override;
    // The stretched picture as last painted; null until the first paint after
    // another picture came.
    const QPixmap& ScaledPicture() const { return scaled_; }

private:
    void Paint(QPainter& painter);
    bool stretch_ = false;
    QPixmap scaled_;
};

class Label : public Control {
public:
    Label(QWidget* parent, std::string name);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& gbk);
    double FontSize() const { return font_size_; }
    void SetFontSize(double points) override;
    bool FontBold() const { return font_bold_; }
    void SetFontBold(bool on);
    // The face asked for first, the client's CJK font after it for a machine
    // that lacks it.
    void SetFontName(const std::string& gbk);
    // Colours are &H00BBGGRR values.
    void SetForeColor(uint32_t bgr);
    uint32_t ForeColor() const { return fore_color_; }
    void SetBackColor(uint32_t bgr);
    void SetTransparent(bool on);
    // 0 left, 1 right, 2 centre.
    void SetAlignment(int alignment);
    // On: one line, and the label takes the size of its text at every change
    // of the text or the font.
    void SetAutoSize(bool on);
    bool AutoSize() const { return auto_size_; }
    // A label too narrow for its caption on one line widens to it about its
    // centre; it never narrows.
    void GrowToCaption();

private:
    void FitToText();
    QLabel* label_;
    bool auto_size_ = false;
    std::string caption_;
    double font_size_ = 9;
    bool font_bold_ = false;
    uint32_t fore_color_ = 0;
};

class ListBox : public Control {
public:
    ListBox(QWidget* parent, std::string name);
    void AddItem(const std::string& gbk);
    // Inserted before item `index`; an index of ListCount() appends.
    void AddItem(const std::string& gbk, int index);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    std::string List(int index) const;
    void SetList(int index, const std::string& gbk);
    int TopIndex() const;
    void SetTopIndex(int index);
    // The selected item, -1 none; setting -1 clears the selection.
    int ListIndex() const;
    void SetListIndex(int index);
    void SetFontSize(double points) override;
    double FontSize() const { return font_size_; }
    void SetFontBold(bool on);
    void SetColors(uint32_t fore_bgr, uint32_t back_bgr);
    // &H00BBGGRR colour of every item's text.
    uint32_t ForeColor() const { return fore_color_; }
    void SetForeColor(uint32_t bgr);
    // Raised once the press or the double click has moved the selection.
    std::function<void()> MouseDown;
    std::function<void()> DblClick;

protected:
    void Place() override;

private:
    void FitScrollBar();
    QListWidget* list_;
    std::vector<std::string> items_;
    double font_size_ = 9;
    uint32_t fore_color_ = 0;
    // The scroll bar turned off for a list of one line.
    bool bar_taken_ = false;
};

class TextBox : public Control {
public:
    TextBox(QWidget* parent, std::string name);
    // The widget, deleted by the base, raises none of the handlers below.
    ~TextBox() override;
    std::string Text() const;
    void SetText(const std::string& gbk);
    bool SetFocus();
    // The caret after the last character, nothing selected.
    void SetSelStartToEnd();
    // Characters the box takes; 0 no limit.
    void SetMaxLength(int characters);
    // The caret's place, in characters from 0.
    int SelStart() const;
    // Raised when the text changed, by typing, pasting or SetText; and when
    // the box gains or loses the keyboard focus.
    std::function<void()> Change;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    // &H00BBGGRR text and background colours.
    void SetColors(uint32_t fore_bgr, uint32_t back_bgr);
    // 0 no border, 1 the sunken frame.
    void SetBorderStyle(int style);

private:
    QLineEdit* edit_;
    QPointer<QObject> events_;
};

// A top-level window.
class Form : public Control {
public:
    enum WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
    explicit Form(std::string name);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& gbk);
    void Show();
    void Hide();
    int State() const;
    void SetState(int state);
    // Opacity 0..255 of a layered window.
    void SetOpacity(int alpha);
    void SetTopmost(bool on);
    bool Topmost() const { return topmost_; }
    void CentreOver(const Form& other);
    void SetFrameless(bool on);
    // Off: a tool window, with no button of its own in the taskbar.
    void SetShowInTaskbar(bool on);
    // The window becomes the active one and takes the keyboard focus.
    void SetFocus();
    // The control of this window that takes the keyboard focus back when the
    // control holding it hides, and when the window is shown or activated
    // with no text box holding it (platform/focus_home.h).
    void SetFocusHome(Control& home);
    // The window's key handler sees the keys of all its controls first
    // (platform/key_events.h).
    bool KeyPreview = false;

private:
    std::string caption_;
    bool topmost_ = false;
    int state_ = Normal;
};

// Text for a widget from the GBK bytes the game keeps.
QString DisplayText(const std::string& gbk);
// &H00BBGGRR to a Qt colour.
QColor BgrColor(uint32_t bgr);
