#pragma once
// A marquee: one-line messages scroll from right to left through a strip, one
// after another, each in its own colours. They wait in a ring of 200 slots;
// a message may be put at the front. Only the text (and the background
// picture where it is not red) is seen: the strip's red is see-through.
#include "media/drawn_control.h"
#include "platform/timer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class moveWord : public DrawnControl {
public:
    static constexpr int kSlots = 200;
    // The ring keeps one slot free to tell full from empty.
    static constexpr int kCapacity = kSlots - 1;
    static constexpr int kStepWidth = 6;
    static constexpr uint32_t kDefaultColor = 0xFFFF80;

    moveWord(QWidget* parent, std::string name);

    // Points, within 8..24.
    void SetFontSize(int16_t points);
    // Milliseconds a tick; taken when Add starts the timer, which then runs
    // for good.
    void SetSpeed(int16_t ms) { speed_ = ms; }
    // Non-zero draws the shade under the text; the weight stays.
    void SetFontBold(int16_t on) { shade_ = on != 0; }
    // Becomes the shape and the control's size at once; drawn from the next
    // tick on. None (a null picture) is only stored.
    const QImage& BackPic() const { return BackPic_; }
    void SetBackPic(const QImage& picture);

    // Queues the text (GBK) without its leading and trailing spaces and
    // returns its id; 0 when the text is empty or spaces only, or when
    // kCapacity messages wait already. A non-zero priority makes it the next
    // message shown.
    double Add(const std::string& text, uint32_t fore = kDefaultColor, uint32_t shade = kDefaultColor,
               uint8_t priority = 0);
    // One frame of the message now scrolling, at its step.
    void PrintText(const std::string& text, uint32_t fore, uint32_t shade);

    // A message has scrolled out; its last frame stays on screen.
    std::function<void(double& id)> EndShow;

    void Timer1_Timer();
    Timer Timer1{[this] { Timer1_Timer(); }, 0};

private:
    struct Message {
        double id = 0;
        std::string text;
        uint32_t fore = kDefaultColor;
        uint32_t shade = kDefaultColor;
    };

    int Waiting() const { return (tail_ - head_ + kSlots) % kSlots; }
    void PutNext(Message message);
    void TakeHead();

    // The message at head_ is the one scrolling (while step_count_ > 0) or
    // the next one to show; tail_ is the next free slot.
    std::array<Message, kSlots> queue_;
    int16_t head_ = 0;
    int16_t tail_ = 0;
    Message current_;
    // Ticks drawn for the current message, 0 while none scrolls.
    int32_t step_count_ = 0;
    int32_t steps_ = 0;
    double id_counter_ = 0;
    int16_t speed_ = 100;
    bool shade_ = false;
    QImage BackPic_;
    // From the end of one message until the next tick.
    bool changing_over_ = false;
};
