#include "rewards/reward_controls.h"

#include "app/client.h"
#include "platform/decimal_text.h"

std::unique_ptr<APNG> MakeSheetControl(Client& client, const std::string& name, int sheet, int columns, int rows) {
    auto control = std::make_unique<APNG>(client.mainForm.Pic1.Widget(), name,
                                          [&client](int id) { return client.media.OpenResource(id); });
    control->LoadAnimation(sheet, 0, 0, columns, rows);
    control->Pause();
    control->SetVisible(false);
    return control;
}

std::unique_ptr<PictureBox> MakePanel(Client& client, Control& parent, const std::string& name) {
    auto panel = std::make_unique<PictureBox>(parent.Widget(), name);
    client.media.LoadFormPictureWhenShown(*panel, "MainForm");
    return panel;
}

std::unique_ptr<Image> MakeButton(Control& parent, const std::string& name) {
    return std::make_unique<Image>(parent.Widget(), name);
}

void PauseAndHide(APNG& control) {
    control.Pause();
    if (control.Visible()) control.SetVisible(false);
}

void ShowFrameInFront(APNG& control, int frame) {
    control.Pause(frame);
    control.SetVisible(true);
    control.ZOrder(0);
}

std::string RewardNumberText(double value) { return NumberText(value); }
