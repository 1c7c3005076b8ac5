#pragma once
// Three pictures of a window shown in turn on the ticks of its timer. The
// object only drives the controls; the window keeps them.
#include <array>
#include <cstdint>
#include <optional>

class Image;
class Timer;

// Element 0 of the list is the timer, elements 1 to 3 the frames.
struct AnimationControls {
    Timer* timer = nullptr;
    std::array<Image*, 3> frames{};
};

class Animation {
public:
    static constexpr int16_t kFailed = 0;
    static constexpr int16_t kRunning = 1;
    static constexpr int16_t kFinished = 2;

    // Puts every frame on the same rectangle, hidden, and restarts at frame 1.
    void SetControl(const AnimationControls& controls, int16_t top, int16_t left, int16_t width, int16_t height,
                    bool stretch);
    // Starts or stops the timer; stopping also hides the frames. The step is
    // kept, so after a finished run only SetControl shows frames again.
    void Play(bool enabled, int16_t interval, bool loop);
    // One tick: shows the next frame alone.
    int16_t Render();

    // None until SetControl.
    std::optional<AnimationControls> m_Controls;
    int16_t m_Step = 0;
    bool m_Loop = false;
};
