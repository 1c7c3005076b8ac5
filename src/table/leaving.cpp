// What leaving the table and returning to idle clear of the table window.
#include "app/client.h"

// The other seats' names and video pictures go with the players.
void Table::LeaveOtherSeats() {
    for (int p = 1; p <= 3; ++p) {
        for (Control* video : std::initializer_list<Control*>{PicLocal[p].get(), ImgShow[p].get(), ImgKuang[p].get(),
                                                              vshow[p].get()})
            if (video) video->SetVisible(false);
        custom[p].name.clear();
    }
}

// The players' labels, pictures and marks, and who sat where.
void Table::ResetToIdle() {
    for (int i = 0; i < 4; ++i) {
        Tou[i]->ClearPicture();
        for (auto* label : {Nid[i].get(), Cash[i].get(), Level[i].get()}) label->SetCaption("");
        custom[i].name.clear();
        custom[i].seat = 0;
        img_vip[i]->SetVisible(false);
    }
    for (auto& ok : OK) ok->SetVisible(false);
    for (auto& speak : Speak) speak->SetVisible(false);
    Words->SetVisible(false);
    VR_Image->SetVisible(false);
    for (auto& pi : imgPiZi) pi->SetVisible(false);
    lbwealth->SetCaption("0");
    lbwealth->SetVisible(false);
    Imgwealth->SetVisible(false);
    HideMatchNotice();
}
