// The plug-in's system lines and its label over the table, with the label's
// timed hiding.
#include "app/client.h"
#include "platform/gbk.h"
#include "platform/mouse_events.h"
#include "platform/text_lines.h"

Props::Props(Client& client) : client(client) {}

Props::~Props() = default;

void Props::ShowPropSysMsg(std::string& text) {
    client.panels.chat.AddChatHistory(WrapText(text, 44));
    text = gbk::Left(text, 45);
    client.media.PushSysLine(text);
}

void Props::ShowPropLabel(const std::string& text, const std::vector<int32_t>& geometry,
                          const std::vector<int32_t>& style) {
    Label& label = *client.table.LbProp;
    label.SetVisible(false);
    label.Move(geometry[2], geometry[3], geometry[0], geometry[1]);
    label.SetFontSize(style[2]);
    label.SetForeColor(static_cast<uint32_t>(style[3]));
    label.SetAlignment(style[4]);
    label.SetCaption(text);
    label.SetTransparent(true);
    label.SetVisible(true);
    label.ZOrder(0);
    // Without both an interval and a count the label stays until the next
    // hand, a box prompt or the shutdown.
    if (style[0] <= 0 || style[1] <= 0) return;
    TimerProp.SetInterval(style[0]);
    g_label_ticks = style[1];
    g_label_tick = 0;
    g_label_running = -1;
    TimerProp.SetEnabled(true);
}

int Props::GetTextWidthUnits(const std::string& gbk) {
    int units = 0;
    for (size_t at = 0; at < gbk.size(); at += gbk::CharBytes(gbk, at))
        units += gbk::CharBytes(gbk, at) == 2 ? 2 : 1;
    return units;
}

// The prize count takes the timer while it runs; a label's count waits.
void Props::TimerProp_Timer() {
    TimerProp.SetEnabled(false);
    if (g_prize_running) {
        if (++g_prize_step < g_prize_steps) {
            ShowBaoPrize(g_prize_step);
            TimerProp.SetEnabled(true);
        } else {
            FinishPrizeCount();
        }
        return;
    }
    if (g_label_running && ++g_label_tick == g_label_ticks) {
        HidePropLabel();
        g_label_tick = 0;
        g_label_running = 0;
        return;
    }
    TimerProp.SetEnabled(true);
}

void Props::HidePropLabel() {
    Label& label = *client.table.LbProp;
    label.SetCaption("");
    label.SetVisible(false);
}
