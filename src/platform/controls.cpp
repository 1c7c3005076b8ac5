#include "platform/controls.h"

#include "platform/event_guard.h"
#include "platform/focus_home.h"
#include "platform/fonts.h"
#include "platform/gbk.h"
#include "platform/painted_surface.h"
#include "platform/runtime_error.h"
#include "platform/window_owner.h"

#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Past this a position plus a size could leave a 32-bit integer; it is also
// the toolkit's largest widget size.
constexpr double PLACE_LIMIT = 16777215;

// A position or size as the platform keeps it: within the limit either way,
// no value (NaN) as 0.
double Placeable(double v) { return std::isnan(v) ? 0 : std::clamp(v, -PLACE_LIMIT, PLACE_LIMIT); }

int Pixels(double v) { return static_cast<int>(std::lround(v)); }

// A label or list no taller than one line of its font and a part of another.
bool HoldsOneLine(const QWidget& widget) { return widget.height() < 2 * widget.fontMetrics().lineSpacing(); }

// The hidden widget that marks the line between a container's two layers.
// Made with the container's first control, so that it starts above any
// graphical one and below any windowed one.
QWidget* LayerLine(QWidget& container) {
    static constexpr char kLine[] = "mjLayerLine";
    if (auto* line = container.property(kLine).value<QWidget*>()) return line;
    auto* line = new QWidget(&container);
    line->hide();
    container.setProperty(kLine, QVariant::fromValue(line));
    return line;
}

// The controls that take a cursor all take the same picture: its cursor is
// made once and shared, not converted again for every control.
// Never freed: its pixmap must not go after the application has.
QCursor CursorOf(const QImage& picture) {
    static auto* made = new std::pair<qint64, QCursor>();
    if (made->first != picture.cacheKey()) *made = {picture.cacheKey(), QCursor(QPixmap::fromImage(picture), 0, 0)};
    return made->second;
}

void SetPointSize(QWidget* widget, double points) {
    QFont font = widget->font();
    font.setPointSizeF(points);
    widget->setFont(font);
}

void SetBold(QWidget* widget, bool on) {
    QFont font = widget->font();
    font.setBold(on);
    widget->setFont(font);
}

void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, uint32_t bgr) {
    QPalette palette = widget->palette();
    palette.setColor(role, BgrColor(bgr));
    widget->setPalette(palette);
}

}  // namespace

QString DisplayText(const std::string& gbk) {
    QString text = gbk::ToQString(gbk);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QColor BgrColor(uint32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

std::string ArrayName(const std::string& name, int index) {
    return name + "(" + std::to_string(index) + ")";
}

// A container's children() list its widgets in stacking order, the front last.
Control* FrontmostShown(std::initializer_list<Control*> controls) {
    Control* front = nullptr;
    qsizetype front_at = -1;
    for (Control* control : controls) {
        if (!control || !control->Visible() || !control->Widget()->parentWidget()) continue;
        QWidget* widget = control->Widget();
        const qsizetype at = widget->parentWidget()->children().indexOf(widget);
        if (at > front_at) front = control, front_at = at;
    }
    return front;
}

// ---------------------------------------------------------------- Control

Control::Control(QWidget* widget, std::string name, Layer layer)
    : widget_(widget), name_(std::move(name)), layer_(layer) {
    // What the control dump looks for; no "mjPicture" reads as none, -1.
    widget->setObjectName(QString::fromStdString(name_));
    widget->setProperty("mjControl", true);
    Control::Place();
    // Controls start visible, as on a form, in front of their layer; a window
    // waits for Show.
    if (QWidget* container = widget->parentWidget()) {
        layer_line_ = LayerLine(*container);
        ZOrder(0);
        widget->show();
    }
}

Control::~Control() {
    // A parent deleted first has already taken the widget with it.
    delete widget_.data();
}

void Control::SetLeft(double v) { Move(v, top_, width_, height_); }
void Control::SetTop(double v) { Move(left_, v, width_, height_); }
void Control::SetWidth(double v) { Move(left_, top_, v, height_); }
void Control::SetHeight(double v) { Move(left_, top_, width_, v); }

void Control::Move(double left, double top, double width, double height) {
    left_ = Placeable(left);
    top_ = Placeable(top);
    width_ = Placeable(width);
    height_ = Placeable(height);
    Place();
}

void Control::Place() {
    if (widget_) widget_->setGeometry(Pixels(left_), Pixels(top_), Pixels(width_), Pixels(height_));
}

// The control's own flag: a control inside a hidden container still reads visible.
bool Control::Visible() const { return widget_ && !widget_->isHidden(); }

void Control::SetVisible(bool on) {
    if (!widget_) return;
    const bool shown_now = on && widget_->isHidden();
    if (!on) FocusHome::BeforeHiding(*widget_);
    widget_->setVisible(on);
    if (shown_now && panel_) ZOrder(0);
}

// The control's own flag, not inherited from a disabled container.
bool Control::Enabled() const { return widget_ && !widget_->testAttribute(Qt::WA_ForceDisabled); }

void Control::SetEnabled(bool on) {
    if (widget_) widget_->setEnabled(on);
}

// The front of the graphical layer is just under the line, the back of the
// windowed layer just over it.
void Control::ZOrder(int position) {
    if (!widget_) return;
    QWidget* const line = layer_line_.data();
    if (position == 0) {
        if (line && layer_ == Layer::Graphical)
            widget_->stackUnder(line);
        else
            widget_->raise();
    } else if (line && layer_ == Layer::Windowed) {
        widget_->stackUnder(line);
        line->stackUnder(widget_);
    } else {
        widget_->lower();
    }
}

void Control::MarkAsPanel() {
    panel_ = true;
    if (layer_ == Layer::Windowed) return;
    layer_ = Layer::Windowed;
    ZOrder(0);
}

const QImage& Control::PictureImage() const {
    if (due_picture_) image_ = std::exchange(due_picture_, nullptr)();
    return image_;
}

void Control::SetDuePicture(std::function<QImage()> picture) {
    SetPicture(-1, QImage());
    due_picture_ = std::move(picture);
}

void Control::SetPicture(int id, const QImage& image) {
    // A property's lookup is dear and most pictures come again under the
    // same id; with none set the dump reads -1.
    const bool renamed = id != picture_;
    due_picture_ = nullptr;
    picture_ = id;
    image_ = image;
    if (!widget_) return;
    if (renamed) widget_->setProperty("mjPicture", id);
    widget_->update();
}

void Control::SetToolTip(const std::string& gbk) {
    if (widget_) widget_->setToolTip(DisplayText(gbk));
}

void Control::SetFontSize(double points) {
    if (widget_) SetPointSize(widget_, points);
}

void Control::SetCursorPicture(const QImage& picture) {
    if (!widget_) return;
    cursor_picture_ = CursorOf(picture);
    mouse_pointer_ = CUSTOM_POINTER;
    widget_->setCursor(*cursor_picture_);
}

void Control::CopyCursor(const Control& from) {
    if (!widget_ || !from.widget_) return;
    cursor_picture_ = from.cursor_picture_;
    mouse_pointer_ = from.mouse_pointer_;
    widget_->setCursor(from.widget_->cursor());
}

void Control::SetMousePointer(int pointer) {
    if (!widget_ || (pointer == CUSTOM_POINTER && !cursor_picture_)) return;
    mouse_pointer_ = pointer;
    if (pointer == CUSTOM_POINTER)
        widget_->setCursor(*cursor_picture_);
    else
        widget_->setCursor(QCursor(pointer == SIZE_ALL_POINTER ? Qt::SizeAllCursor : Qt::ArrowCursor));
}

void Control::Refresh() {
    if (widget_) widget_->repaint();
}

// A control shown marks its area through a posted event, and the window paints
// the areas marked when it takes its update request: both are delivered here,
// where the loop would deliver them later. No other posted event runs.
void Control::PaintChanges() {
    if (!widget_) return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(widget_->window(), &request);
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(QWidget* parent, std::string name) : Control(new PaintedSurface(parent), std::move(name)) {
    static_cast<PaintedSurface*>(Widget())->onPaint = [this](QPainter& painter) { Paint(painter); };
}

void PictureBox::Paint(QPainter& painter) {
    if (!Widget()) return;
    const QImage& image = PictureImage();
    const QRect area = image.isNull() ? QRect() : stretch_ ? Widget()->rect() : QRect(QPoint(0, 0), image.size());
    // Under an opaque picture the background would be painted over at once.
    if (back_color_) {
        const QRegion bare = QRegion(Widget()->rect()) - (image.hasAlphaChannel() ? QRegion() : QRegion(area));
        for (const QRect& part : bare) painter.fillRect(part, BgrColor(*back_color_));
    }
    if (!image.isNull()) painter.drawImage(area, image);
}

void PictureBox::SetStretch(bool on) {
    stretch_ = on;
    if (Widget()) Widget()->update();
}

void PictureBox::SetBackColor(uint32_t bgr) {
    back_color_ = bgr;
    if (Widget()) Widget()->update();
}

// ---------------------------------------------------------------- Image

Image::Image(QWidget* parent, std::string name)
    : Control(new PaintedSurface(parent), std::move(name), Layer::Graphical) {
    static_cast<PaintedSurface*>(Widget())->onPaint = [this](QPainter& painter) { Paint(painter); };
}

void Image::SetStretch(bool on) {
    if (on == stretch_) return;
    stretch_ = on;
    SetPicture(Picture(), image_);
}

void Image::SetPicture(int id, const QImage& image) {
    if (!stretch_ || image.cacheKey() != image_.cacheKey()) scaled_ = QPixmap();
    Control::SetPicture(id, image);
    if (Widget() && !stretch_ && !image_.isNull()) Move(Left(), Top(), image_.width(), image_.height());
}

// Scaling is the dearest step of showing a picture, so it waits for the paint
// (tiles are pictured and moved many times unseen) and is kept for as long as
// the picture and the pixel size stay. The picture sits as a label would put
// it: at the left, centred down the box, greyed while disabled.
void Image::Paint(QPainter& painter) {
    const QWidget& widget = *Widget();
    if (image_.isNull()) return;
    if (stretch_ && scaled_.size() != widget.size())
        scaled_ = QPixmap::fromImage(image_.scaled(widget.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const QSize size = stretch_ ? scaled_.size() : image_.size();
    const QPoint at = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, size, widget.rect()).topLeft();
    if (!widget.isEnabled()) {
        QStyleOption option;
        option.initFrom(&widget);
        const QPixmap shown = stretch_ ? scaled_ : QPixmap::fromImage(image_);
        painter.drawPixmap(at, widget.style()->generatedIconPixmap(QIcon::Disabled, shown, &option));
    } else if (stretch_) {
        painter.drawPixmap(at, scaled_);
    } else {
        painter.drawImage(at, image_);
    }
}

// ---------------------------------------------------------------- Label

namespace {

// A label's widget. A label with room for one line of its font keeps to that
// line: a caption wider than the line ends in an ellipsis instead, one that
// cannot break (a Latin name) as well as one that would break into lines. A
// figure (a caption without a letter) stays whole: cut short it would read
// as another figure. A taller label wraps its caption. Its text stays the
// whole caption.
class LabelWidget : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        const QFontMetrics metrics = fontMetrics();
        const QRect area = contentsRect();
        if (!HoldsOneLine(*this) || !wordWrap() || !Elides(metrics, area)) return QLabel::paintEvent(event);
        QPainter painter(this);
        style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                              isEnabled(), metrics.elidedText(text(), Qt::ElideRight, area.width()), foregroundRole());
    }

private:
    bool Elides(const QFontMetrics& metrics, const QRect& area) const {
        // Laid out at the label's width the caption takes one line (a pixel
        // more than its spacing, the glyphs' own) or two and more.
        if (metrics.boundingRect(area, Qt::TextWordWrap, text()).height() >= 3 * metrics.lineSpacing() / 2)
            return true;
        const QString caption = text();
        return metrics.horizontalAdvance(caption) > area.width() &&
               std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetter(); });
    }
};

}  // namespace

Label::Label(QWidget* parent, std::string name)
    : Control(new LabelWidget(parent), std::move(name), Layer::Graphical) {
    label_ = static_cast<QLabel*>(Widget());
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    SetAlignment(0);
    SetFontSize(font_size_);
    SetPaletteColor(label_, QPalette::WindowText, fore_color_);
}

void Label::SetCaption(const std::string& gbk) {
    caption_ = gbk;
    if (Widget()) label_->setText(DisplayText(gbk));
    FitToText();
}

void Label::SetFontSize(double points) {
    font_size_ = points;
    if (Widget()) SetPointSize(label_, points);
    FitToText();
}

void Label::SetFontBold(bool on) {
    font_bold_ = on;
    if (Widget()) SetBold(label_, on);
    FitToText();
}

void Label::SetFontName(const std::string& gbk) {
    if (!Widget()) return;
    QFont font = label_->font();
    font.setFamilies({gbk::ToQString(gbk), QString::fromLatin1(CJK_FONT)});
    label_->setFont(font);
    FitToText();
}

void Label::GrowToCaption() {
    if (!Widget()) return;
    const double needed = QFontMetrics(label_->font()).horizontalAdvance(DisplayText(caption_));
    if (needed > Width()) Move(Left() - (needed - Width()) / 2, Top(), needed, Height());
}

// The label's palette holds its colour from its making on.
void Label::SetForeColor(uint32_t bgr) {
    if (bgr == fore_color_) return;
    fore_color_ = bgr;
    if (Widget()) SetPaletteColor(label_, QPalette::WindowText, bgr);
}

void Label::SetBackColor(uint32_t bgr) {
    if (Widget()) SetPaletteColor(label_, QPalette::Window, bgr);
}

// A label over a picture is transparent until told otherwise.
void Label::SetTransparent(bool on) {
    if (Widget()) label_->setAutoFillBackground(!on);
}

void Label::SetAutoSize(bool on) {
    auto_size_ = on;
    if (Widget()) label_->setWordWrap(!on);
    FitToText();
}

void Label::FitToText() {
    if (!auto_size_ || !Widget()) return;
    const QSize size = label_->sizeHint();
    SetWidth(size.width());
    SetHeight(size.height());
}

void Label::SetAlignment(int alignment) {
    static constexpr Qt::AlignmentFlag kHorizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    const Qt::AlignmentFlag horizontal = alignment >= 0 && alignment <= 2 ? kHorizontal[alignment] : Qt::AlignLeft;
    if (Widget()) label_->setAlignment(horizontal | Qt::AlignTop);
}

// ---------------------------------------------------------------- ListBox

namespace {

// A list's presses and double clicks, raised from the event loop once the
// list has handled them, so that the handler sees the new selection.
class ListMouse : public QObject {
public:
    ListMouse(QListWidget* list, ListBox& box) : QObject(list), list_(list), box_(box) {
        list->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
            return QObject::eventFilter(watched, event);
        Queue(type == QEvent::MouseButtonPress ? &ListBox::MouseDown : &ListBox::DblClick);
        // A press below the rows leaves the chosen row chosen: the list keeps
        // its index, where the view would clear its selection.
        return !list_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    }

private:
    void Queue(std::function<void()> ListBox::*handler) {
        if (!(box_.*handler)) return;
        QMetaObject::invokeMethod(
            this,
            [this, handler] {
                // A copy: the handler may destroy the list.
                const auto run = box_.*handler;
                if (run) Guarded(run);
            },
            Qt::QueuedConnection);
    }

    QListWidget* list_;
    ListBox& box_;
};

// A list's scroll bar is fitted to its font as the list is first shown: the
// font's measures load the whole font database, which a list made while the
// window is hidden (at start-up, before the connect) does not need yet.
class ListShown : public QObject {
public:
    ListShown(QListWidget* list, ListBox& box) : QObject(list), box_(box) { list->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) box_.SetFontSize(box_.FontSize());
        return QObject::eventFilter(watched, event);
    }

private:
    ListBox& box_;
};

}  // namespace

ListBox::ListBox(QWidget* parent, std::string name) : Control(new QListWidget(parent), std::move(name)) {
    list_ = static_cast<QListWidget*>(Widget());
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Every row is one line of the list's font: the layout measures one row
    // and not every row again at each scroll to a new one.
    list_->setUniformItemSizes(true);
    // A list scrolls up and down only; a long line is cut at the edge.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetFontSize(font_size_);
    new ListMouse(list_, *this);
    new ListShown(list_, *this);
}

void ListBox::AddItem(const std::string& gbk) {
    items_.push_back(gbk);
    if (Widget()) list_->addItem(DisplayText(gbk));
}

void ListBox::AddItem(const std::string& gbk, int index) {
    if (index < 0 || index > ListCount()) throw RuntimeError("list index " + std::to_string(index));
    items_.insert(items_.begin() + index, gbk);
    if (Widget()) list_->insertItem(index, DisplayText(gbk));
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) throw RuntimeError("list index " + std::to_string(index));
    items_.erase(items_.begin() + index);
    if (Widget()) delete list_->takeItem(index);
}

void ListBox::SetList(int index, const std::string& gbk) {
    if (index < 0 || index >= ListCount()) throw RuntimeError("list index " + std::to_string(index));
    items_[index] = gbk;
    if (Widget()) list_->item(index)->setText(DisplayText(gbk));
}

// The selected row: the row with the keyboard focus is no choice of the
// player's, and a list given the focus puts it on its first row.
int ListBox::ListIndex() const {
    if (!Widget()) return -1;
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.first());
}

void ListBox::SetListIndex(int index) {
    if (!Widget()) return;
    if (index < -1 || index >= ListCount()) throw RuntimeError("list index " + std::to_string(index));
    list_->setCurrentRow(index);
    if (index == -1) list_->clearSelection();
}

void ListBox::SetFontBold(bool on) {
    if (Widget()) SetBold(list_, on);
}

void ListBox::SetForeColor(uint32_t bgr) {
    fore_color_ = bgr;
    if (Widget()) SetPaletteColor(list_, QPalette::Text, bgr);
}

void ListBox::Clear() {
    items_.clear();
    if (Widget()) list_->clear();
}

int ListBox::ListCount() const { return static_cast<int>(items_.size()); }

// As the list property: one past the end reads empty, a negative index is an error.
std::string ListBox::List(int index) const {
    if (index < 0) throw RuntimeError("list index " + std::to_string(index));
    return index < ListCount() ? items_[index] : std::string();
}

int ListBox::TopIndex() const {
    if (!Widget() || items_.empty()) return 0;
    list_->doItemsLayout();
    return list_->verticalScrollBar()->value();
}

void ListBox::SetTopIndex(int index) {
    if (!Widget() || index < 0 || index >= ListCount()) return;
    // Items are laid out lazily; the scroll range must know them all first.
    list_->doItemsLayout();
    list_->verticalScrollBar()->setValue(index);
}

void ListBox::SetFontSize(double points) {
    font_size_ = points;
    if (Widget()) SetPointSize(list_, points);
    FitScrollBar();
}

void ListBox::Place() {
    Control::Place();
    FitScrollBar();
}

// A list with room for one line (the system-message box) shows no scroll bar,
// which would take the end of its line; it still scrolls by the keys and the
// wheel. A list not shown or of no size yet is left as it is, and so is a
// policy set by others (rows of the design's own height).
void ListBox::FitScrollBar() {
    if (!Widget() || !list_->isVisible() || list_->height() == 0 || HoldsOneLine(*list_) == bar_taken_) return;
    bar_taken_ = !bar_taken_;
    list_->setVerticalScrollBarPolicy(bar_taken_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void ListBox::SetColors(uint32_t fore_bgr, uint32_t back_bgr) {
    SetForeColor(fore_bgr);
    if (Widget()) SetPaletteColor(list_, QPalette::Base, back_bgr);
}

// ---------------------------------------------------------------- TextBox

namespace {

class TextBoxFocus : public QObject {
public:
    TextBoxFocus(QLineEdit* edit, TextBox& box) : QObject(edit), box_(box) { edit->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) Run(box_.GotFocus);
        if (event->type() == QEvent::FocusOut) Run(box_.LostFocus);
        return QObject::eventFilter(watched, event);
    }

private:
    static void Run(const std::function<void()>& handler) {
        if (handler) Guarded(handler);
    }
    TextBox& box_;
};

}  // namespace

TextBox::TextBox(QWidget* parent, std::string name) : Control(new QLineEdit(parent), std::move(name)) {
    edit_ = static_cast<QLineEdit*>(Widget());
    events_ = new TextBoxFocus(edit_, *this);
    QObject::connect(edit_, &QLineEdit::textChanged, events_, [this] {
        // A copy: the handler may set the text again.
        const auto run = Change;
        if (run) Guarded(run);
    });
}

TextBox::~TextBox() { delete events_.data(); }

int TextBox::SelStart() const { return Widget() ? edit_->cursorPosition() : 0; }

std::string TextBox::Text() const { return Widget() ? gbk::FromQString(edit_->text()) : std::string(); }

void TextBox::SetText(const std::string& gbk) {
    if (Widget()) edit_->setText(DisplayText(gbk));
}

// A hidden or disabled box cannot take the focus.
bool TextBox::SetFocus() {
    if (!Widget() || !edit_->isVisible() || !edit_->isEnabled()) return false;
    edit_->setFocus();
    return true;
}

void TextBox::SetSelStartToEnd() {
    if (Widget()) edit_->end(false);
}

void TextBox::SetMaxLength(int characters) {
    if (Widget()) edit_->setMaxLength(characters > 0 ? characters : 32767);
}

void TextBox::SetBorderStyle(int style) {
    if (Widget()) edit_->setFrame(style != 0);
}

void TextBox::SetColors(uint32_t fore_bgr, uint32_t back_bgr) {
    if (!Widget()) return;
    SetPaletteColor(edit_, QPalette::Text, fore_bgr);
    SetPaletteColor(edit_, QPalette::Base, back_bgr);
}

// ---------------------------------------------------------------- Form

namespace {

// The table window, once it has said so; it clears itself when deleted.
QPointer<QWidget>& Owner() {
    static QPointer<QWidget> owner;
    return owner;
}

// Changes a window flag of a shown window without hiding it, as setting the
// flags through the widget would.
void SetWindowFlag(QWidget* window, Qt::WindowType flag, bool on) {
    if (window->windowFlags().testFlag(flag) == on) return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(flag, on);
    if (window->windowHandle()) {
        window->overrideWindowFlags(flags);
        window->windowHandle()->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}
}  // namespace

Form::Form(std::string name) : Control(new QWidget(nullptr), std::move(name)) {
    // A window with a transient parent stays in front of it: a plain window
    // would open behind the table under a window manager.
    if (Owner()) Widget()->setParent(Owner(), Qt::Tool);
}

// The table itself belongs to no earlier table window.
void OwnLaterWindows(Form& table) {
    table.Widget()->setParent(nullptr, Qt::Window);
    Owner() = table.Widget();
}

QWidget* OwningWindow() { return Owner(); }

void Form::SetCaption(const std::string& gbk) {
    caption_ = gbk;
    if (Widget()) Widget()->setWindowTitle(DisplayText(gbk));
}

void Form::Show() {
    if (Widget()) Widget()->show();
}

void Form::Hide() {
    if (Widget()) Widget()->hide();
}

// The window's own state, so that a window the user restored reads normal.
int Form::State() const {
    if (!Widget()) return state_;
    const Qt::WindowStates states = Widget()->windowState();
    if (states & Qt::WindowMinimized) return Minimized;
    if (states & Qt::WindowMaximized) return Maximized;
    return Normal;
}

void Form::SetState(int state) {
    state_ = state == Minimized || state == Maximized ? state : Normal;
    if (!Widget()) return;
    Qt::WindowStates states = Widget()->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state_ == Minimized) states |= Qt::WindowMinimized;
    if (state_ == Maximized) states |= Qt::WindowMaximized;
    Widget()->setWindowState(states);
}

void Form::SetOpacity(int alpha) {
    if (Widget()) Widget()->setWindowOpacity(std::clamp(alpha, 0, 255) / 255.0);
}

void Form::SetTopmost(bool on) {
    topmost_ = on;
    if (Widget()) SetWindowFlag(Widget(), Qt::WindowStaysOnTopHint, on);
}

void Form::SetFrameless(bool on) {
    if (Widget()) SetWindowFlag(Widget(), Qt::FramelessWindowHint, on);
}

// The tool type shares bits with the plain window type: the type is swapped
// whole. An owned window stays a tool window, which keeps it in front of its
// owner.
void Form::SetShowInTaskbar(bool on) {
    if (!Widget()) return;
    const Qt::WindowFlags flags = Widget()->windowFlags();
    const bool own_button = on && !Widget()->parentWidget();
    Widget()->setWindowFlags((flags & ~Qt::WindowType_Mask) | (own_button ? Qt::Window : Qt::Tool));
}

// A window with a focus home hands the focus on as its activation does.
void Form::SetFocus() {
    if (!Widget()) return;
    Widget()->activateWindow();
    if (!FocusHome::Settle(*Widget())) Widget()->setFocus();
}

void Form::SetFocusHome(Control& home) {
    if (Widget() && home.Widget()) FocusHome::Set(*Widget(), *home.Widget());
}

void Form::CentreOver(const Form& other) {
    Move(other.Left() + (other.Width() - Width()) / 2, other.Top() + (other.Height() - Height()) / 2, Width(), Height());
}
