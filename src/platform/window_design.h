#pragma once
// A window's design as one table: one row per control with its design
// rectangle (pixels of the 1024 x 768 design), picture, font, colours and
// start visibility, and how the layout fits it to the screen. The window is
// built from its rows, the layout scales them, and tests walk the same rows.
#include "platform/controls.h"

#include <QImage>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Twips to a pixel: the unit of places that the design gives in twips.
constexpr double TWIPS = 15;

// Design pixels to pixels of the container: a left or width by x, a top or
// height by y, unrounded.
struct Scale {
    double x = 1;
    double y = 1;
    double X(double v) const { return v * x; }
    double Y(double v) const { return v * y; }
    // Code that tells the two screen sizes apart tests the scale below 1.
    bool Small() const { return x < 1.0; }
};

struct DesignRect {
    double left = 0, top = 0, width = 0, height = 0;
};

enum class ControlKind { Image, Label, PictureBox, ListBox, TextBox, Custom };

// What the layout does with a row.
enum class Fit {
    Scaled,  // the whole design rectangle scaled
    Placed,  // left and top scaled; the size stays (a picture's, or the design's)
    Kept,    // the layout leaves it; the routine that shows it places it
    Own,     // placed by a named exception of the window's layout
};

// On a small screen some places are the design value scaled plus a few
// unscaled pixels, or a design value of their own.
struct SmallScreen {
    DesignRect design;
    DesignRect offset;
    double font = 0;  // points; 0 keeps the row's font
};

struct DesignRow {
    std::string name;  // as the window names it, "Tou(0)" for an array element
    ControlKind kind = ControlKind::Image;
    DesignRect rect;
    Fit fit = Fit::Scaled;
    std::string picture;     // the design picture's name, empty for none
    std::string container;   // a control of the same window, empty for the window's surface
    bool stretch = false;    // an image scales its picture to its box
    bool visible = true;
    bool enabled = true;
    bool cursor = false;     // shows the window's custom mouse cursor
    double font = 0;         // points; 0 keeps the toolkit's 9
    bool bold = false;
    uint32_t color = 0;      // &H00BBGGRR text colour
    std::optional<uint32_t> back;  // &H00BBGGRR background of a list or text box
    int alignment = 0;       // 0 left, 1 right, 2 centre
    bool auto_size = false;  // a label takes the size of its text
    std::string caption;     // UTF-8
    std::string tooltip;     // UTF-8
    int max_length = 0;      // characters a text box takes, 0 no limit
    std::optional<SmallScreen> small;
};

// A row of `kind` at `rect`; the other settings are then set by name.
DesignRow MakeRow(std::string name, ControlKind kind, DesignRect rect, Fit fit = Fit::Scaled);
// The same with its start visibility.
inline DesignRow MakeRow(std::string name, ControlKind kind, DesignRect rect, Fit fit, bool visible) {
    DesignRow row = MakeRow(std::move(name), kind, rect, fit);
    row.visible = visible;
    return row;
}

// Where a row's control stands on a screen of scale `s`.
DesignRect FittedRect(const DesignRow& row, const Scale& s);
// Applies the row's fit (Scaled or Placed); Kept and Own rows are left alone.
void FitToScreen(Control& control, const DesignRow& row, const Scale& s);
// Everything but the fit: rectangle, picture, font, colours, texts, cursor,
// visibility. Used by the builder and for a control another owner created.
// Without `pictures` the picture and the cursor are left for later.
using DesignPictures = std::function<QImage(const std::string& picture)>;
void ApplyDesign(Control& control, const DesignRow& row, const DesignPictures& pictures);
// The design picture alone, as a window whose design has one shows it; a
// null picture leaves the control as it was.
void LoadDesignPicture(Control& control, const DesignRow& row, const DesignPictures& pictures);
// The design picture that every control with a custom mouse cursor shows.
inline constexpr const char* kCursorPicture = "Cursor";
// The window's custom mouse cursor, for a row that shows it.
void LoadDesignCursor(Control& control, const DesignRow& row, const DesignPictures& pictures);
// A window shows its design picture as its background, stretched to the
// window, and keeps it as shown (its PictureImage is the stretched picture);
// a null picture removes the background.
void ShowWindowPicture(Form& window, const QImage& picture);
// A decoded picture in the pixel format of the pixmaps that show it, so that
// a window's background or an image's pixmap shares its pixels instead of
// holding a converted copy. A palette picture stays narrow: a pixmap of it is
// its only wide copy.
QImage ScreenReady(QImage picture);
// The row of a small window of its own: its size in pixels, its caption and
// its design picture "Form".
DesignRow WindowRow(std::string name, double width, double height, std::string caption);
// The window's own row: its size, caption and picture. A window not polished
// yet takes its picture as it is first shown or drawn, not before.
void ApplyWindowDesign(Form& window, const DesignRow& row, const DesignPictures& pictures);

// The controls of one window built from its rows, in row order (lowest in the
// stacking first), until their owner takes them.
class DesignedControls {
public:
    // Builds the kinds the platform knows; `custom` makes the others.
    using CustomMaker = std::function<std::unique_ptr<Control>(QWidget* parent, const DesignRow& row)>;
    // A row's container is a control built before it, or one of `outside`
    // (the window itself, say); no container means `surface`.
    DesignedControls(const std::vector<DesignRow>& rows, QWidget* surface, const DesignPictures& pictures,
                     const std::map<std::string, QWidget*>& outside = {}, const CustomMaker& custom = {});

    // The control of `name`, which must exist with kind T; ownership passes.
    template <typename T>
    std::unique_ptr<T> Take(const std::string& name) {
        std::unique_ptr<Control> control = TakeControl(name);
        T* typed = dynamic_cast<T*>(control.get());
        if (!typed) throw std::logic_error("design control of another kind: " + name);
        control.release();
        return std::unique_ptr<T>(typed);
    }
    // Elements 0..N-1 of an array; an element the design lacks stays null.
    template <typename T, size_t N>
    void TakeArray(std::array<std::unique_ptr<T>, N>& to, const std::string& name) {
        for (size_t i = 0; i < N; ++i)
            if (made_.count(ArrayName(name, static_cast<int>(i)))) to[i] = Take<T>(ArrayName(name, static_cast<int>(i)));
    }
    // Every row with its control, in row order, for the layout and tests.
    const std::vector<std::pair<const DesignRow*, Control*>>& Index() const { return index_; }

private:
    std::unique_ptr<Control> TakeControl(const std::string& name);
    std::map<std::string, std::unique_ptr<Control>> made_;
    std::vector<std::pair<const DesignRow*, Control*>> index_;
};
