// The four pop-out windows: opened and closed from the tool bars, stepped
// between their sizes by their own buttons, and fed the last frame of their
// position by the zoom timer after each opening or change of size.
#include "app/client.h"

bool Video::PopOutShown(int index) const {
    const auto& window = popouts_.at(index);
    return window && window->Visible();
}

void Video::OpenPopOut(int index) {
    if (PopOutShown(index)) return ClosePopOut(index);
    auto& window = popouts_.at(index);
    if (!window)
        window = std::make_unique<PopOutWindow>(client, index, [this, index](int i) { PopOut_ImgCmd_Click(index, i); });
    window->Show();
    window->SetTopmost(true);
    window->PlaceForOpening();
    StartZoom(index);
}

// Closing destroys the window: the next opening makes it afresh.
void Video::ClosePopOut(int index) { popouts_.at(index).reset(); }

void Video::HidePopOut(int index) {
    if (popouts_.at(index)) popouts_[index]->Hide();
}

void Video::StartZoom(int index) {
    g_zoom_window = static_cast<int16_t>(index);
    Timer_Zoom.SetEnabled(true);
}

// Close, enlarge, shrink.
void Video::PopOut_ImgCmd_Click(int index, int i) {
    if (i == 0) return ClosePopOut(index);
    PopOutWindow& window = *popouts_.at(index);
    const PopOutSize size = window.Size();
    if (i == 1 && size != PopOutSize::Large)
        window.ChangeSize(size == PopOutSize::Small ? PopOutSize::Normal : PopOutSize::Large);
    else if (i == 2 && size != PopOutSize::Small)
        window.ChangeSize(size == PopOutSize::Large ? PopOutSize::Normal : PopOutSize::Small);
    else
        return;
    StartZoom(index);
}

void Video::Timer_Zoom_Timer() {
    Timer_Zoom.SetEnabled(false);
    if (g_zoom_window < 0 || g_zoom_window > 3 || !popouts_[g_zoom_window]) return;
    ShowFrame(popouts_[g_zoom_window]->vshow, LastFrame(g_zoom_window));
}

void Video::DrawOnPopOut(int index, const VideoFrame& frame) {
    if (!PopOutShown(index)) return;
    PictureBox& display = popouts_[index]->vshow;
    ShowFrame(display, frame);
    display.SetVisible(true);
    display.ZOrder(0);
}
