// The first half of the table window's layout, run once by the start-up
// before the hall's command line is read.
#include "app/client.h"
#include "table/placement.h"

namespace {

void LayOutWildTiles(Table& t, const Scale& s) {
    Place(*t.Varro, s, 890, 100, 124, 107);
    Image& wild = *t.VR_Image;
    wild.Move(t.Varro->Left() + s.X(12), t.Varro->Top() + s.Y(46), s.X(33), s.Y(49));
    Image& pi = *t.imgPiZi[0];
    pi.Move(wild.Left() + wild.Width() + s.X(5), wild.Top(), s.X(33), s.Y(49));
    t.imgPiZi[1]->Move(pi.Left() + pi.Width(), wild.Top(), s.X(33), s.Y(49));
    for (Image* tile : {t.VR_Image.get(), t.imgPiZi[0].get(), t.imgPiZi[1].get()}) {
        tile->ZOrder(0);
        tile->SetVisible(false);
    }
}

void LayOutPortraits(Table& t, const Scale& s) {
    Place(*t.Tou[0], s, 10, 668, 85, 90);
    for (int i = 1; i < 4; ++i) {
        CopyElement(*t.Tou[i], *t.Tou[0]);
        t.Tou[i]->Move(t.Tou[i]->Left(), t.Tou[i]->Top(), s.X(70), s.Y(62));
        t.Tou[i]->SetVisible(true);
    }
    static constexpr double kLefts[] = {0, 7, 350, 693};
    for (int i = 1; i < 4; ++i) PlaceAt(*t.Tou[i], s, kLefts[i], 15);
}

void LayOutBadges(Table& t, Dispatch& dispatch, const Scale& s) {
    static constexpr double kPlaces[4][2] = {{68, 730}, {50, 60}, {394, 60}, {740, 60}};
    for (int i = 0; i < 4; ++i) PlaceAt(*t.img_vip[i], s, kPlaces[i][0], kPlaces[i][1]);
    for (int i = 0; i < 4; ++i) {
        t.img_vip[i]->SetVisible(false);
        dispatch.g_vip_anim[i] = 0;
        dispatch.g_vip_shown[i] = 0;
    }
    dispatch.g_vip_any = 0;
}

void LayOutMembershipPanel(Table& t, const Scale& s) {
    struct Row {
        Image* image;
        double left, top, width, height;
    };
    for (const Row& row : {Row{t.img_vipshow.get(), 360, 140, 308, 292}, Row{t.img_buyvip.get(), 400, 390, 223, 32},
                           Row{t.img_vipclose.get(), 635, 150, 25, 25}}) {
        row.image->SetVisible(false);
        row.image->ClearPicture();
        Place(*row.image, s, row.left, row.top, row.width, row.height);
    }
}

void LayOutJadeButtons(Table& t, Media& media, const Scale& s) {
    PlaceAt(*t.ImgJadeExch, s, 3, 623);
    t.ImgJadeExch->Tag = "0";
    t.ImgJadeExch->SetVisible(true);
    media.LoadResPicture(*t.ImgJadeExch, 560);
    PlaceAt(*t.ImgJadeTask, s, 3, 450);
    t.ImgJadeTask->Tag = "0";
    t.ImgJadeTask->SetVisible(false);
    t.ImgJadeTask->ZOrder(0);
    media.LoadResPicture(*t.ImgJadeTask, 501);
}

// The frames keep their design top of 3 pixels on every screen; the tool
// bars and displays are placed from the frames.
void LayOutVideoFrames(Table& t, const Scale& s) {
    static constexpr double kFrameLefts[] = {0, 0, 342, 685};
    for (int k = 1; k < 4; ++k) {
        t.ImgKuang[k]->Move(s.X(kFrameLefts[k]), 3, s.X(126), s.Y(105));
        t.ImgKuang[k]->SetVisible(false);
    }
    Place(*t.PicLocal[0], s, 9, 742, 87, 17);
    for (int k = 1; k < 4; ++k) {
        const Image& frame = *t.ImgKuang[k];
        t.PicLocal[k]->Move(frame.Left() + frame.Width(), s.Y(88), s.X(145), s.Y(17));
    }
    for (auto& bar : t.PicLocal) bar->SetVisible(false);
    for (int k = 1; k < 4; ++k) t.ImgShow[k]->SetVisible(false);
    for (int k = 1; k < 4; ++k) {
        const Image& frame = *t.ImgKuang[k];
        t.vshow[k]->Move(frame.Left() + s.X(5), frame.Top() + s.Y(5), frame.Width() - s.X(10),
                         frame.Height() - s.Y(10));
    }
    for (int k = 1; k < 4; ++k) t.vshow[k]->SetVisible(false);
    static constexpr double kShowLefts[] = {0, 32, 380, 720};
    for (int k = 1; k < 4; ++k) Place(*t.ImgShow[k], s, kShowLefts[k], 80, 16, 14);
    Place(*t.ImgShow[0], s, 104, 688, 16, 14);
}

// On a small screen the tool buttons stretch their pictures into scaled boxes.
void LayOutVideoButtons(Table& t, const Scale& s) {
    if (!s.Small()) return;
    for (auto& button : t.ImCmd) {
        button->SetStretch(true);
        Place(*button, s, button->Left(), button->Top(), button->Width(), button->Height());
    }
}

// Positions 6 and 7 of the picture table hold the start button's second face.
int ToolbarPicture(int button) { return button < 3 ? 2 * button : 2 * button + 2; }

void LayOutToolbar(Client& client, const Scale& s) {
    Table& t = client.table;
    Play& play = client.play;
    for (int i = 1; i < 9; ++i) {
        CopyElement(*t.AnNiu[i], *t.AnNiu[0]);
        t.AnNiu[i]->SetVisible(true);
        t.AnNiu[i]->ZOrder(0);
    }
    for (int i = 0; i < 9; ++i) {
        play.g_toolbar_state[i] = 0;
        play.g_toolbar_state2[i] = 0;
        client.media.LoadResPicture(*t.AnNiu[i], client.media.g_toolbar_gifs[ToolbarPicture(i)]);
    }
    play.g_toolbar_state[2] = -1;
    PlaceAt(*t.AnNiu[0], s, 573, 730);
    PlaceAt(*t.AnNiu[1], s, 648, 699);
    for (int i = 2; i < 9; ++i) {
        Image& button = *t.AnNiu[i];
        const Image& before = *t.AnNiu[i == 5 ? 1 : i - 1];
        if (i == 5)
            button.Move(before.Left(), before.Top() + s.Y(32), button.Width(), button.Height());
        else
            button.Move(before.Left() + s.X(70), before.Top(), button.Width(), button.Height());
    }
}

void CreatePlayerLabels(Table& t, const Scale& s) {
    for (int i = 1; i < 4; ++i) {
        for (auto* labels : {&t.Nid, &t.Cash, &t.Level}) {
            CopyElement(*(*labels)[i], *(*labels)[0]);
            (*labels)[i]->SetVisible(true);
        }
        CopyElement(*t.lbl_score[i], *t.lbl_score[0]);
        CopyElement(*t.lbl_sort[i], *t.lbl_sort[0]);
        if (s.Small()) {
            for (Label* label :
                 {t.Cash[i].get(), t.Level[i].get(), t.Level[0].get(), t.lbl_score[i].get(), t.lbl_sort[i].get()})
                label->SetFontSize(8);
        }
    }
}

void LayOutReadyMarks(Table& t, const Scale& s) {
    for (int i = 1; i < 4; ++i) CopyElement(*t.OK[i], *t.OK[0]);
    static constexpr double kPlaces[4][2] = {{460, 530}, {60, 280 + 50}, {460, 100}, {900, 280 + 50}};
    for (int i = 0; i < 4; ++i) PlaceAt(*t.OK[i], s, kPlaces[i][0], kPlaces[i][1]);
}

void LayOutBank(Table& t, const Scale& s) {
    Image& bank = *t.Bank;
    if (s.Small()) bank.Move(bank.Left(), bank.Top(), s.X(bank.Width()), s.Y(bank.Height()));
    PlaceAt(bank, s, 699, 658);
    bank.SetVisible(true);
    bank.ZOrder(0);
}

}  // namespace

void Table::InitTableLayout() {
    const Scale s = TableScale(client);
    Dispatch& dispatch = client.dispatch;
    Img_bg->SetVisible(false);
    dispatch.g_waiting_continue = -1;
    LayOutWildTiles(*this, s);
    LayOutPortraits(*this, s);
    LayOutBadges(*this, dispatch, s);
    LayOutMembershipPanel(*this, s);
    LayOutJadeButtons(*this, client.media, s);
    LayOutVideoFrames(*this, s);
    LayOutVideoButtons(*this, s);
    LayOutToolbar(client, s);

    CreatePlayerLabels(*this, s);
    dispatch.g_arrival_counting = 0;
    LayoutPlayerLabels();
    dispatch.g_hand_running = 0;

    LayOutReadyMarks(*this, s);
    client.props.g_prop_end_pending = 0;
    client.props.g_prop_show_end = 0;
    LayOutBank(*this, s);
    lbl_matchtime->SetCaption("");
    lbl_matchtime->SetVisible(false);
    client.rewards.g_room_base = 200;
    client.rewards.g_net_direction = 0;
}
