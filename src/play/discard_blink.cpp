// The blink of the last discard, a step of the main tick.
#include "app/client.h"

// Each call, while blink steps remain, spends one step and flips the last discard's visibility,
// and shows again the image that blinked before if the last discard has since changed. Once no
// steps remain, the last discard stays shown. Indices outside the image list are skipped.
void Play::StepDiscardBlink() {
    auto& images = client.table.MJ_Image;
    const int16_t last = g_last_discard_img;
    auto image = [&](int16_t index) -> Image* {
        return index >= 0 && index < static_cast<int>(images.size()) ? images[index].get() : nullptr;
    };
    if (g_blink_count > 0) {
        --g_blink_count;
        if (Image* img = image(last)) img->SetVisible(!img->Visible());
        if (g_blink_prev_img != last)
            if (Image* prev = image(g_blink_prev_img)) prev->SetVisible(true);
        g_blink_prev_img = last;
    } else if (Image* img = image(last)) {
        img->SetVisible(true);
    }
}
