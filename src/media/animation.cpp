#include "media/animation.h"

#include "platform/controls.h"
#include "platform/timer.h"

namespace {
// Past the third frame a run without looping is finished; the step stops
// there instead of counting on for ever.
constexpr int16_t kLastStep = 4;
}  // namespace

// A missing control ends the operation where it is, as a control without the
// property would; what was set before stays set.
void Animation::SetControl(const AnimationControls& controls, int16_t top, int16_t left, int16_t width,
                           int16_t height, bool stretch) {
    m_Controls = controls;
    for (Image* frame : controls.frames) {
        if (!frame) return;
        frame->Move(left, top, width, height);
        frame->SetVisible(false);
        frame->SetStretch(stretch);
    }
    m_Step = 0;
}

void Animation::Play(bool enabled, int16_t interval, bool loop) {
    if (!m_Controls || !m_Controls->timer) return;
    m_Controls->timer->SetEnabled(enabled);
    m_Controls->timer->SetInterval(interval);
    m_Loop = loop;
    if (enabled) return;
    for (Image* frame : m_Controls->frames) {
        if (!frame) return;
        frame->SetVisible(false);
    }
}

int16_t Animation::Render() {
    if (!m_Controls) return kRunning;
    if (m_Step < 3) {
        for (Image* frame : m_Controls->frames) {
            if (!frame) return kFailed;
            frame->SetVisible(false);
        }
        m_Controls->frames[m_Step]->SetVisible(true);
    }
    if (m_Loop) {
        m_Step = static_cast<int16_t>((m_Step + 1) % 3);
        return kRunning;
    }
    if (m_Step < kLastStep) ++m_Step;
    return m_Step > 3 ? kFinished : kRunning;
}
