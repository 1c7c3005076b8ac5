/*
 * Builds the reward features' controls with their shared settings: sprite-sheet players on the
 * main form's table picture, and panels, buttons, labels and text boxes on a given parent, plus
 * small helpers that place, pause, hide and front them.
 */
#include "rewards/reward_controls.h"

#include "app/client.h"
#include "platform/decimal_text.h"
#include "platform/window_design.h"

std::unique_ptr<APNG> MakeSheetControl(Client& client, const std::string& name, int sheet, int columns, int rows) {
    // The resource opener holds the client by reference, so the client has to outlive the control.
    auto control = std::make_unique<APNG>(client.mainForm.Pic1.Widget(), name,
                                          [&client](int id) { return client.media.OpenResource(id); });
    control->LoadAnimation(sheet, 0, 0, columns, rows);
    control->Pause();
    control->SetVisible(false);
    return control;
}

std::unique_ptr<PictureBox> MakePanel(Client& client, Control& parent, const std::string& name) {
    auto panel = std::make_unique<PictureBox>(parent.Widget(), name);
    // The form's picture is loaded when the panel is shown, not when it is made.
    client.media.LoadFormPictureWhenShown(*panel, "MainForm");
    return panel;
}

std::unique_ptr<Image> MakeButton(Control& parent, const std::string& name) {
    return std::make_unique<Image>(parent.Widget(), name);
}

std::unique_ptr<Label> MakeLabel(Control& parent, const std::string& name, uint32_t color, double points) {
    auto label = std::make_unique<Label>(parent.Widget(), name);
    label->SetTransparent(true);
    label->SetForeColor(color);
    label->SetFontSize(points);
    return label;
}

std::unique_ptr<TextBox> MakeBox(Control& parent, const std::string& name, uint32_t fore, uint32_t back,
                                 double points) {
    auto box = std::make_unique<TextBox>(parent.Widget(), name);
    // The design's text, which every reset empties.
    box->SetText("0");
    box->SetColors(fore, back);
    box->SetBorderStyle(0);
    box->SetFontSize(points);
    return box;
}

void PlaceInTwips(Control& control, double left, double top, double width, double height) {
    control.Move(left / TWIPS, top / TWIPS, width / TWIPS, height / TWIPS);
}

void PauseAndHide(APNG& control) {
    control.Pause();
    // Visibility is changed only when the control is currently shown.
    if (control.Visible()) control.SetVisible(false);
}

void ShowFrameInFront(APNG& control, int frame) {
    // The frame is set while paused before the control is shown, and ZOrder(0) brings it in front
    // of its siblings.
    control.Pause(frame);
    control.SetVisible(true);
    control.ZOrder(0);
}

std::string RewardNumberText(double value) { return NumberText(value); }
