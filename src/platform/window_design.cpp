/*
 * Turns design rows into controls and their settings. A control first gets the settings only its
 * kind takes, then those all kinds share; the screen fit is a separate, later step.
 * DesignedControls builds a window's rows in order and holds each control until its owner takes
 * it. Pictures come by name from the caller's DesignPictures callback. ApplyWindowDesign can put
 * off a window's background until the window is first polished or shown, and a picture shown
 * before then cancels the pending one.
 */
#include "platform/window_design.h"

#include "platform/gbk.h"

#include <QEvent>
#include <QPalette>
#include <QPixmap>
#include <cmath>
#include <utility>

namespace {

// Rounds to the nearest pixel: a width of 1023.6 gives 1024.
QSize WindowSize(const Form& window) {
    return QSize(static_cast<int>(std::lround(window.Width())), static_cast<int>(std::lround(window.Height())));
}

// Shows `picture` as the window's background, scaled to `size`.
void ShowPictureAt(Form& window, const QImage& picture, QSize size);

// The design picture of a hidden window, decoded as the window is first
// polished: before it is first shown or drawn (a grab polishes it too).
class DuePicture : public QObject {
public:
    // As a child of the window's widget it is deleted with that widget, and Cancel finds it among
    // the widget's children.
    DuePicture(Form& window, std::function<QImage()> picture)
        : QObject(window.Widget()), window_(window), picture_(std::move(picture)), size_(WindowSize(window)) {
        window.Widget()->installEventFilter(this);
    }

    // A picture shown before then takes its place.
    static void Cancel(QWidget& widget) {
        // Only clears the pending function; the filter stays installed and afterwards does
        // nothing.
        for (QObject* child : widget.children())
            if (auto* due = dynamic_cast<DuePicture*>(child)) due->picture_ = nullptr;
    }

    bool eventFilter(QObject*, QEvent* event) override {
        // std::exchange empties picture_ before the picture is decoded, so the picture is decoded
        // at most once though both Polish and Show arrive.
        if ((event->type() == QEvent::Polish || event->type() == QEvent::Show) && picture_)
            ShowPictureAt(window_, std::exchange(picture_, nullptr)(), size_);
        // Never consumes the event, so polishing and showing go on as usual.
        return false;
    }

private:
    Form& window_;
    std::function<QImage()> picture_;
    // The window's size when the design came, which the picture is scaled to.
    QSize size_;
};

// For example, left 100 and width 40 at an x of 0.8 give left 80 and width 32.
DesignRect Scaled(const DesignRect& r, const Scale& s) {
    return {s.X(r.left), s.Y(r.top), s.X(r.width), s.Y(r.height)};
}

// Each cast is tried in turn, and the caption is passed through gbk::FromUtf8.
void ApplyKind(Control& control, const DesignRow& row) {
    if (auto* image = dynamic_cast<Image*>(&control)) image->SetStretch(row.stretch);
    if (auto* box = dynamic_cast<PictureBox*>(&control)) box->SetStretch(row.stretch);
    if (auto* label = dynamic_cast<Label*>(&control)) {
        label->SetTransparent(true);
        if (row.font > 0) label->SetFontSize(row.font);
        // Bold, colour and alignment are set even at their defaults, so a row that leaves them
        // unset gives a label that is not bold, has colour 0 and is left-aligned.
        label->SetFontBold(row.bold);
        label->SetForeColor(row.color);
        label->SetAlignment(row.alignment);
        if (row.auto_size) label->SetAutoSize(true);
        if (!row.caption.empty()) label->SetCaption(gbk::FromUtf8(row.caption));
    }
    if (auto* list = dynamic_cast<ListBox*>(&control)) {
        if (row.font > 0) list->SetFontSize(row.font);
        if (row.bold) list->SetFontBold(true);
        // Colours are set only as a pair, so a row without a background leaves the text colour
        // alone as well.
        if (row.back) list->SetColors(row.color, *row.back);
    }
    if (auto* text = dynamic_cast<TextBox*>(&control)) {
        if (row.font > 0) text->SetFontSize(row.font);
        if (row.back) text->SetColors(row.color, *row.back);
        if (row.max_length > 0) text->SetMaxLength(row.max_length);
    }
}

}  // namespace

DesignRow MakeRow(std::string name, ControlKind kind, DesignRect rect, Fit fit) {
    DesignRow row;
    row.name = std::move(name);
    row.kind = kind;
    row.rect = rect;
    row.fit = fit;
    return row;
}

DesignRow WindowRow(std::string name, double width, double height, std::string caption) {
    // Kept: the layout never moves the window itself.
    DesignRow row = MakeRow(std::move(name), ControlKind::Custom, {0, 0, width, height}, Fit::Kept);
    row.picture = "Form";
    row.caption = std::move(caption);
    return row;
}

DesignRect FittedRect(const DesignRow& row, const Scale& s) {
    // The small-screen values count only when the scale is below 1 and the row has them. The
    // offset is added unscaled: a design left of 100 at an x of 0.8 plus an offset of 3 gives 83.
    if (!s.Small() || !row.small) return Scaled(row.rect, s);
    const DesignRect base = Scaled(row.small->design, s);
    const DesignRect& add = row.small->offset;
    return {base.left + add.left, base.top + add.top, base.width + add.width, base.height + add.height};
}

void FitToScreen(Control& control, const DesignRow& row, const Scale& s) {
    const DesignRect r = FittedRect(row, s);
    // Placed keeps the control's current size. Kept and Own rows match neither test and are not
    // moved.
    if (row.fit == Fit::Scaled) control.Move(r.left, r.top, r.width, r.height);
    if (row.fit == Fit::Placed) control.Move(r.left, r.top, control.Width(), control.Height());
    // The small-screen font applies only to rows the layout moves.
    if ((row.fit == Fit::Scaled || row.fit == Fit::Placed) && s.Small() && row.small && row.small->font > 0)
        control.SetFontSize(row.small->font);
}

void LoadDesignPicture(Control& control, const DesignRow& row, const DesignPictures& pictures) {
    // The control keeps its current picture when the row names none, no callback is given, or the
    // callback returns a null image.
    if (row.picture.empty() || !pictures) return;
    const QImage picture = pictures(row.picture);
    if (picture.isNull()) return;
    control.SetPicture(-1, picture);
}

void LoadDesignCursor(Control& control, const DesignRow& row, const DesignPictures& pictures) {
    if (!row.cursor || !pictures) return;
    // Every cursor row asks for the same kCursorPicture, not the row's own picture.
    const QImage cursor = pictures(kCursorPicture);
    if (!cursor.isNull()) control.SetCursorPicture(cursor);
}

void ApplyDesign(Control& control, const DesignRow& row, const DesignPictures& pictures) {
    ApplyKind(control, row);
    // A label that sizes itself keeps the size of its caption.
    const auto* label = dynamic_cast<const Label*>(&control);
    // Places the control at the unscaled design rectangle; FitToScreen scales it later.
    if (label && label->AutoSize())
        control.Move(row.rect.left, row.rect.top, control.Width(), control.Height());
    else
        control.Move(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
    LoadDesignPicture(control, row, pictures);
    LoadDesignCursor(control, row, pictures);
    if (!row.tooltip.empty()) control.SetToolTip(gbk::FromUtf8(row.tooltip));
    control.SetEnabled(row.enabled);
    control.SetVisible(row.visible);
}

QImage ScreenReady(QImage picture) {
    // Only 32-bit images go through a pixmap; narrower ones are returned unchanged.
    if (picture.depth() != 32) return picture;
    return QPixmap::fromImage(std::move(picture)).toImage();
}

namespace {

// The window holds its picture once, as it shows it: stretched to its size.
// A picture of the window's size is the caller's, shared, not copied.
void ShowPictureAt(Form& window, const QImage& picture, QSize size) {
    QWidget* widget = window.Widget();
    const QImage ready = ScreenReady(picture);
    // A null picture or an empty size skips scaling. scaled(size) ignores the aspect ratio, so an
    // 800x600 picture is stretched to fill a 1024x768 window.
    const QImage shown = ready.isNull() || size.isEmpty() ? ready : ready.scaled(size);
    window.SetPicture(-1, shown);
    if (!widget) return;
    // Cancels any pending DuePicture, so a later polish cannot replace this picture with the
    // design's.
    DuePicture::Cancel(*widget);
    QPalette palette = widget->palette();
    if (shown.isNull()) {
        // A new QWidget's palette supplies the default window brush, which brings back the
        // background a window has without a picture.
        palette.setBrush(QPalette::Window, QWidget().palette().brush(QPalette::Window));
        widget->setAutoFillBackground(false);
    } else {
        palette.setBrush(QPalette::Window, QPixmap::fromImage(shown));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

}  // namespace

void ShowWindowPicture(Form& window, const QImage& picture) { ShowPictureAt(window, picture, WindowSize(window)); }

void ApplyWindowDesign(Form& window, const DesignRow& row, const DesignPictures& pictures) {
    window.Move(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
    if (!row.caption.empty()) window.SetCaption(gbk::FromUtf8(row.caption));
    if (row.picture.empty() || !pictures) return;
    QWidget* widget = window.Widget();
    // A widget is not marked polished until its first polish, and only before that is the picture
    // put off. The lambda copies the callback and the name, so it does not depend on the row
    // staying alive.
    if (widget && !widget->testAttribute(Qt::WA_WState_Polished))
        new DuePicture(window, [pictures, name = row.picture] { return pictures(name); });
    else
        ShowWindowPicture(window, pictures(row.picture));
}

DesignedControls::DesignedControls(const std::vector<DesignRow>& rows, QWidget* surface, const DesignPictures& pictures,
                                   const std::map<std::string, QWidget*>& outside, const CustomMaker& custom) {
    // Rows are built in order, so a container row must come before the rows inside it. A container
    // not yet built must be in `outside`, or at() throws std::out_of_range.
    for (const DesignRow& row : rows) {
        QWidget* parent = surface;
        if (!row.container.empty()) {
            if (const auto found = made_.find(row.container); found != made_.end())
                parent = found->second->Widget();
            else
                parent = outside.at(row.container);
        }
        std::unique_ptr<Control> control;
        switch (row.kind) {
        case ControlKind::Image: control = std::make_unique<Image>(parent, row.name); break;
        case ControlKind::Label: control = std::make_unique<Label>(parent, row.name); break;
        case ControlKind::PictureBox: control = std::make_unique<PictureBox>(parent, row.name); break;
        case ControlKind::ListBox: control = std::make_unique<ListBox>(parent, row.name); break;
        case ControlKind::TextBox: control = std::make_unique<TextBox>(parent, row.name); break;
        // A Custom row with an empty `custom` calls an empty std::function, which throws
        // std::bad_function_call.
        case ControlKind::Custom: control = custom(parent, row); break;
        }
        ApplyDesign(*control, row, pictures);
        // Index keeps a pointer to the caller's row, so `rows` must outlive any use of Index. The
        // control pointer stays valid after Take, because only ownership moves.
        index_.emplace_back(&row, control.get());
        made_.emplace(row.name, std::move(control));
    }
}

std::unique_ptr<Control> DesignedControls::TakeControl(const std::string& name) {
    const auto found = made_.find(name);
    // A control already taken leaves a null entry, so taking it a second time throws just as an
    // unknown name does.
    if (found == made_.end() || !found->second) throw std::logic_error("no design control " + name);
    return std::move(found->second);
}
