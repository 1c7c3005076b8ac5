// The players' labels around the table and the room area beside the toolbar;
// the window design's rule places them.
#include "app/client.h"

namespace {

void LoadChatButton(Media& media, Image& button, int picture) {
    button.Tag = "0";
    media.LoadResPicture(button, picture);
}

}  // namespace

void Table::LayoutPlayerLabels() {
    LoadChatButton(client.media, *imgword1, 660);
    LoadChatButton(client.media, *imgword2, 664);
    imgLocation->SetStretch(true);
    Location->ZOrder(0);
}
