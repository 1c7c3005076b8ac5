#include "platform/window_design.h"

#include "platform/gbk.h"

#include <QCursor>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <cmath>

namespace {

// The design picture that every control with a custom mouse cursor shows.
constexpr const char* kCursorPicture = "Cursor";

DesignRect Scaled(const DesignRect& r, const Scale& s) {
    return {s.X(r.left), s.Y(r.top), s.X(r.width), s.Y(r.height)};
}

void SetTextBoxColors(QWidget* widget, uint32_t fore, uint32_t back) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, BgrColor(fore));
    palette.setColor(QPalette::Base, BgrColor(back));
    widget->setPalette(palette);
}

void ApplyKind(Control& control, const DesignRow& row) {
    if (auto* image = dynamic_cast<Image*>(&control)) image->SetStretch(row.stretch);
    if (auto* box = dynamic_cast<PictureBox*>(&control)) box->SetStretch(row.stretch);
    if (auto* label = dynamic_cast<Label*>(&control)) {
        label->SetTransparent(true);
        if (row.font > 0) label->SetFontSize(row.font);
        label->SetFontBold(row.bold);
        label->SetForeColor(row.color);
        label->SetAlignment(row.alignment);
        if (!row.caption.empty()) label->SetCaption(gbk::FromUtf8(row.caption));
    }
    if (auto* list = dynamic_cast<ListBox*>(&control)) {
        if (row.font > 0) list->SetFontSize(row.font);
        if (row.back) list->SetColors(row.color, *row.back);
    }
    if (auto* text = dynamic_cast<TextBox*>(&control)) {
        if (row.font > 0) SetFontSize(*text, row.font);
        if (row.back) SetTextBoxColors(text->Widget(), row.color, *row.back);
        if (auto* edit = qobject_cast<QLineEdit*>(text->Widget()); edit && row.max_length > 0)
            edit->setMaxLength(row.max_length);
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

DesignRect FittedRect(const DesignRow& row, const Scale& s) {
    if (!s.Small() || !row.small) return Scaled(row.rect, s);
    const DesignRect base = Scaled(row.small->design, s);
    const DesignRect& add = row.small->offset;
    return {base.left + add.left, base.top + add.top, base.width + add.width, base.height + add.height};
}

void FitToScreen(Control& control, const DesignRow& row, const Scale& s) {
    const DesignRect r = FittedRect(row, s);
    if (row.fit == Fit::Scaled) control.Move(r.left, r.top, r.width, r.height);
    if (row.fit == Fit::Placed) control.Move(r.left, r.top, control.Width(), control.Height());
    if ((row.fit == Fit::Scaled || row.fit == Fit::Placed) && s.Small() && row.small && row.small->font > 0)
        SetFontSize(control, row.small->font);
}

void LoadDesignPicture(Control& control, const DesignRow& row, const DesignPictures& pictures) {
    if (row.picture.empty() || !pictures) return;
    const QImage picture = pictures(row.picture);
    if (picture.isNull()) return;
    control.SetPicture(-1, picture);
}

void LoadDesignCursor(Control& control, const DesignRow& row, const DesignPictures& pictures) {
    if (!row.cursor || !pictures) return;
    const QImage cursor = pictures(kCursorPicture);
    if (!cursor.isNull()) control.Widget()->setCursor(QCursor(QPixmap::fromImage(cursor), 0, 0));
}

void ApplyDesign(Control& control, const DesignRow& row, const DesignPictures& pictures) {
    ApplyKind(control, row);
    control.Move(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
    LoadDesignPicture(control, row, pictures);
    LoadDesignCursor(control, row, pictures);
    if (!row.tooltip.empty()) control.SetToolTip(gbk::FromUtf8(row.tooltip));
    control.SetEnabled(row.enabled);
    control.SetVisible(row.visible);
}

void ShowWindowPicture(Form& window, const QImage& picture) {
    QWidget* widget = window.Widget();
    window.SetPicture(-1, picture);
    if (!widget) return;
    QPalette palette = widget->palette();
    if (picture.isNull()) {
        palette.setBrush(QPalette::Window, QWidget().palette().brush(QPalette::Window));
        widget->setAutoFillBackground(false);
    } else {
        const QSize size(static_cast<int>(std::lround(window.Width())), static_cast<int>(std::lround(window.Height())));
        palette.setBrush(QPalette::Window, QPixmap::fromImage(picture.scaled(size)));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

void ApplyWindowDesign(Form& window, const DesignRow& row, const DesignPictures& pictures) {
    window.Move(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
    if (!row.caption.empty()) window.SetCaption(gbk::FromUtf8(row.caption));
    if (!row.picture.empty() && pictures) ShowWindowPicture(window, pictures(row.picture));
}

void SetFontSize(Control& control, double points) {
    if (auto* label = dynamic_cast<Label*>(&control)) return label->SetFontSize(points);
    if (auto* list = dynamic_cast<ListBox*>(&control)) return list->SetFontSize(points);
    QWidget* widget = control.Widget();
    if (!widget) return;
    QFont font = widget->font();
    font.setPointSizeF(points);
    widget->setFont(font);
}

void Refresh(Control& control) {
    if (control.Widget()) control.Widget()->repaint();
}

void CopyCursor(Control& to, const Control& from) {
    if (to.Widget() && from.Widget()) to.Widget()->setCursor(from.Widget()->cursor());
}

DesignedControls::DesignedControls(const std::vector<DesignRow>& rows, QWidget* surface, const DesignPictures& pictures,
                                   const std::map<std::string, QWidget*>& outside, const CustomMaker& custom) {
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
        case ControlKind::Custom: control = custom(parent, row); break;
        }
        ApplyDesign(*control, row, pictures);
        index_.emplace_back(&row, control.get());
        made_.emplace(row.name, std::move(control));
    }
}

std::unique_ptr<Control> DesignedControls::TakeControl(const std::string& name) {
    const auto found = made_.find(name);
    if (found == made_.end() || !found->second) throw std::logic_error("no design control " + name);
    return std::move(found->second);
}
