// The treasure boxes after a hand: five closed boxes per box-winning player,
// the pick, the chosen box sliding to the centre.
#include "app/client.h"
#include "platform/clock.h"
#include "platform/gbk.h"
#include "props/box_plate.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr int BOXES_PER_GROUP = 5;
constexpr int PICK_SECONDS = 5;
constexpr int TICKS_PER_SECOND = 20;
constexpr uint32_t PROMPT_RED = 0x0000FF;
const char* const PICK_PROMPT = "请选择一个宝箱打开";
const char* const OTHERS_PROMPT = "请等待其他玩家打开宝箱";
const char* const WAIT_PROMPT = "请等待玩家打开宝箱";

std::string Prompt(const char* utf8, int seconds) {
    return gbk::FromUtf8(utf8) + "\r\n" + std::to_string(seconds);
}

}  // namespace

bool Props::HasBox(int position) const {
    return !g_prop_result_texts[0][position].empty() || !g_prop_result_texts[1][position].empty();
}

// A stage that cannot run leaves no box behind and shows the hand's board.
void Props::PlayBaoXiang() {
    try {
        client.table.LbProp->SetCaption("");
        Prop_BaoChs.fill(-1);
        int first = 0;
        while (first < 4 && !HasBox(first)) ++first;
        if (first == 4) {
            ShowResultAndGoOn();
            return;
        }
        const char* prompt = PICK_PROMPT;
        if (first == 0) {
            if (Prop_GameDllState == PROP_STATE_BOXES) ShowBoxes(0, true);
        } else {
            int group = 0;
            for (int j = 1; j < 4; ++j) {
                if (!HasBox(j)) continue;
                ShowBoxes(BOXES_PER_GROUP * group, false);
                Prop_BaoChs[j] = static_cast<int16_t>(BOXES_PER_GROUP * group + RandomBox());
                ++group;
            }
            prompt = OTHERS_PROMPT;
        }
        PlaceBoxLabel(prompt);
    } catch (const std::exception&) {
        FailBoxes();
        return;
    }
    g_label_running = 0;
    g_box_state = -1;
    g_box_subticks = 0;
    g_box_ticks = PICK_SECONDS;
}

void Props::ShowBoxes(int first, bool enabled) {
    for (int k = first; k < first + BOXES_PER_GROUP; ++k) {
        Image& image = *client.table.ImgProp.at(k);
        image.Move(boxes.g_box_pos[k][0], boxes.g_box_pos[k][1], boxes.g_box_size[0], boxes.g_box_size[1]);
        image.SetPicture(-1, boxes.g_box_picture);
        image.SetVisible(true);
        image.SetEnabled(enabled);
        image.ZOrder(0);
    }
}

void Props::PlaceBoxLabel(const char* prompt) {
    Label& label = *client.table.LbProp;
    const std::string text = gbk::FromUtf8(prompt);
    const double width = GetTextWidthUnits(text) * 14.0;
    label.SetAlignment(2);
    label.Move(boxes.g_box_label_pos[0] - width / 2, boxes.g_box_label_pos[1], width, 50);
    label.SetCaption(Prompt(prompt, PICK_SECONDS));
    label.SetForeColor(PROMPT_RED);
    ShowOnPlate(label);
    label.ZOrder(0);
}

void Props::FailBoxes() {
    HideBoxImages();
    HidePropLabel();
    ShowResultAndGoOn();
}

// The reward displays of the hand's end (the jade finish animation, then
// the lottery draw) stand over the table's middle, where the boxes, their
// prompt and their prize plate are: the box stage waits for them, and a pick
// they come over before a click starts again after them.
void Props::BoxStage() {
    const bool covered = client.rewards.HandEndDisplayOnShow();
    if (g_box_state && covered && !g_prop_timer_flag) {
        g_box_state = 0;
        HideBoxImages();
        HidePropLabel();
        boxes_due_ = true;
    }
    if (boxes_due_ && !covered) {
        boxes_due_ = false;
        PlayBaoXiang();
    } else if (g_box_state) {
        BoxCountdown();
    }
}

int16_t Props::RandomBox() {
    return static_cast<int16_t>(std::nearbyint(client.platform.clock.Rnd() * 4));
}

// One step a tick; each second the prompt counts down. The local player's
// pick ends at 0, the others' boxes open at 2.
void Props::BoxCountdown() {
    if (++g_box_subticks < TICKS_PER_SECOND) return;
    g_box_subticks = 0;
    --g_box_ticks;
    if (g_prop_timer_flag) {
        g_box_state = 0;
        EndPick();
        return;
    }
    const bool local = !g_prop_result_texts[1][0].empty() || g_prop_result_scores[0] > 0;
    client.table.LbProp->SetCaption(Prompt(local ? PICK_PROMPT : WAIT_PROMPT, g_box_ticks));
    if (local ? g_box_ticks >= 1 : g_box_ticks > 2) return;
    g_box_state = 0;
    OpenBaoXiang(local ? RandomBox() : -1);
    EndPick();
}

void Props::EndPick() {
    auto& images = client.table.ImgProp;
    for (size_t k = 0; k < images.size(); ++k) {
        if (std::find(Prop_BaoChs.begin(), Prop_BaoChs.end(), static_cast<int16_t>(k)) != Prop_BaoChs.end()) continue;
        images[k]->SetVisible(false);
        images[k]->SetEnabled(false);
    }
}

// A box counts only while the pick runs; outside the box stage a click
// clears the boxes away.
void Props::ImgProp_Click(int16_t index) {
    if (Prop_GameDllState != PROP_STATE_BOXES) {
        HideBoxImages();
        return;
    }
    if (g_prop_timer_flag || !g_box_state) return;
    g_prop_timer_flag = -1;
    OpenBaoXiang(index);
}

void Props::OpenBaoXiang(int16_t box) {
    if (box != -1) {
        Prop_BaoChs[0] = box;
        MoveBao(box, true, 0);
    } else {
        for (int i = 1; i < 4; ++i)
            if (Prop_BaoChs[i] != -1) MoveBao(Prop_BaoChs[i], true, 0);
    }
    for (int16_t chosen : Prop_BaoChs) {
        if (Image* image = chosen != -1 ? BoxImage(chosen) : nullptr) {
            image->SetVisible(false);
            image->SetEnabled(false);
        }
    }
    if (Prop_GameDllState == PROP_STATE_BOXES) ShowGif(true);
    // Shut down during a slide or by ShowGif: the board is shown or dropped
    // already, and no count starts.
    if (!Loaded()) return;
    StartPrizeCount();
}

// The box images go with the plug-in; one gone meanwhile is left alone.
Image* Props::BoxImage(int16_t index) {
    auto& images = client.table.ImgProp;
    return index >= 0 && index < static_cast<int>(images.size()) ? images[index].get() : nullptr;
}

void Props::MoveBao(int16_t box, bool opening, int16_t target) {
    Image* image = BoxImage(box);
    if (!image) return;
    const auto& centre = boxes.g_box_centre;
    if (opening) {
        image->SetEnabled(false);
        const int group = box / BOXES_PER_GROUP * BOXES_PER_GROUP;
        for (int k = group; k < group + BOXES_PER_GROUP; ++k) {
            Image* other = BoxImage(static_cast<int16_t>(k));
            if (k == box || !other || !other->Visible()) continue;
            other->SetVisible(false);
            other->SetEnabled(false);
        }
        const auto& size = boxes.g_box_size;
        SlideImage(std::nearbyint(image->Left()), std::nearbyint(image->Top()),
                   std::nearbyint(centre[0] - size[0] / 2.0), std::nearbyint(centre[1] - size[1] / 2.0), box);
        if ((image = BoxImage(box))) image->SetVisible(false);
        return;
    }
    const auto& size = boxes.g_prize_size;
    const double left = centre[0] - size[0] / 2.0, top = centre[1] - size[1] / 2.0;
    image->Move(left, top, size[0], size[1]);
    image->SetPicture(-1, boxes.g_prize_picture);
    // The box went disabled as it opened, and a disabled image is drawn grey:
    // the prize is shown in its own colours. A click on it does nothing, as
    // the pick is over.
    image->SetEnabled(true);
    image->SetVisible(true);
    SlideImage(left, top, boxes.g_prize_target[target][0], boxes.g_prize_target[target][1], box);
}

// Five steps of a fifth of the way each, 37 ms apart; false when the image
// went away during a wait.
bool Props::SlideImage(double fromLeft, double fromTop, double toLeft, double toTop, int16_t image) {
    const float stepLeft = static_cast<float>((toLeft - fromLeft) / 5);
    const float stepTop = static_cast<float>((toTop - fromTop) / 5);
    for (int i = 1; i <= 5; ++i) {
        Image* moved = BoxImage(image);
        if (!moved) return false;
        moved->SetLeft(fromLeft + i * stepLeft);
        moved->SetTop(fromTop + i * stepTop);
        DelayMs(37);
    }
    return true;
}

void Props::DelayMs(int ms) { client.platform.clock.WaitSeconds(ms / 1000.0); }
