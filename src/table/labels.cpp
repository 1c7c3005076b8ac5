// The players' labels around the table and the room area beside the toolbar.
#include "app/client.h"
#include "table/placement.h"

namespace {

// (left, top) of the name, coin and level label of each screen position.
constexpr double kLabelPlaces[4][3][2] = {
    {{181, 700}, {181, 724}, {181, 744}},
    {{165, 15}, {165, 40}, {165, 64}},
    {{509, 15}, {509, 40}, {509, 64}},
    {{852, 15}, {852, 40}, {852, 64}},
};

void LayOutChatButton(Media& media, Image& button, const Scale& s, double left, int picture) {
    Place(button, s, left, 660, 29, 27);
    button.Tag = "0";
    media.LoadResPicture(button, picture);
}

}  // namespace

void Table::LayoutPlayerLabels() {
    const Scale s = TableScale(client);
    for (int p = 0; p < 4; ++p) {
        Label* labels[] = {Nid[p].get(), Cash[p].get(), Level[p].get()};
        for (int k = 0; k < 3; ++k) PlaceAt(*labels[k], s, kLabelPlaces[p][k][0], kLabelPlaces[p][k][1]);
    }
    PlaceAt(*Location, s, 760, 668);
    LayOutChatButton(client.media, *imgword1, s, 640, 660);
    LayOutChatButton(client.media, *imgword2, s, 668, 664);
    imgLocation->SetStretch(true);
    Place(*imgLocation, s, 632, 654, 394, 39);
    Location->ZOrder(0);
}
