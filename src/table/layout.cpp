// The first half of the table window's layout, run once by the start-up
// before the hall's command line is read. Every control stands at its design
// rectangle scaled to the screen (the window design's rule); what differs is
// written here as a named exception.
#include "app/client.h"
#include "table/placement.h"

namespace {

void HideWildTiles(Table& t) {
    for (Image* tile : {t.VR_Image.get(), t.imgPiZi[0].get(), t.imgPiZi[1].get()}) {
        tile->ZOrder(0);
        tile->SetVisible(false);
    }
}

void CreatePortraits(Table& t) {
    for (int i = 1; i < 4; ++i) {
        CopyElement(*t.Tou[i], *t.Tou[0]);
        t.Tou[i]->SetVisible(true);
    }
}

void HideBadges(Table& t, Dispatch& dispatch) {
    for (auto& badge : t.img_vip) badge->SetVisible(false);
    dispatch.ResetBadges();
}

void LoadJadeButtons(Table& t, Media& media) {
    t.ImgJadeExch->Tag = "0";
    t.ImgJadeExch->SetVisible(true);
    media.LoadResPicture(*t.ImgJadeExch, 560);
    t.ImgJadeTask->Tag = "0";
    t.ImgJadeTask->SetVisible(false);
    t.ImgJadeTask->ZOrder(0);
    media.LoadResPicture(*t.ImgJadeTask, 501);
}

// Exception: the frames keep their design top of 3 pixels on every screen,
// and the displays sit 5 design pixels inside them, so they follow that top.
void LayOutVideoFrames(Table& t, const Scale& s) {
    for (int k = 1; k < 4; ++k) {
        Image& frame = *t.ImgKuang[k];
        const DesignRect r = DesignPlace(frame, s);
        frame.Move(r.left, 3, r.width, r.height);
        t.vshow[k]->Move(frame.Left() + s.X(5), frame.Top() + s.Y(5), frame.Width() - s.X(10),
                         frame.Height() - s.Y(10));
    }
}

// Exception: on a small screen the tool buttons stretch their pictures into
// their scaled boxes; on a full-size one they keep the pictures' size.
void StretchVideoButtons(Table& t, const Scale& s) {
    if (!s.Small()) return;
    for (auto& button : t.ImCmd) button->SetStretch(true);
}

// Positions 6 and 7 of the picture table hold the start button's second face.
int ToolbarPicture(int button) { return button < 3 ? 2 * button : 2 * button + 2; }

void CreateToolbar(Client& client) {
    Table& t = client.table;
    for (int i = 1; i < 9; ++i) {
        CopyElement(*t.AnNiu[i], *t.AnNiu[0]);
        t.AnNiu[i]->SetVisible(true);
        t.AnNiu[i]->ZOrder(0);
    }
    client.play.ResetToolbarStates();
    for (int i = 0; i < 9; ++i)
        client.media.LoadResPicture(*t.AnNiu[i], client.media.g_toolbar_gifs[ToolbarPicture(i)]);
}

// Exception: on a small screen the labels of the other seats, and the level
// of the own seat, take an 8-point font.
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

void CreateReadyMarks(Table& t) {
    for (int i = 1; i < 4; ++i) CopyElement(*t.OK[i], *t.OK[0]);
}

void ShowBank(Table& t) {
    t.Bank->SetVisible(true);
    t.Bank->ZOrder(0);
}

}  // namespace

void Table::ShowBankButton() {
    if (Bank->Visible() && Bank->Enabled()) return;
    Bank->SetEnabled(true);
    ShowBank(*this);
}

// Every row the layout fits (scaled, or placed at its scaled left and top).
void Table::FitWindowDesign() {
    const Scale s = TableScale(client);
    for (const auto& [row, control] : designed_) FitToScreen(*control, *row, s);
}

void Table::InitTableLayout() {
    const Scale s = TableScale(client);
    Dispatch& dispatch = client.dispatch;
    Img_bg->SetVisible(false);
    dispatch.WaitForFirstHand();
    HideWildTiles(*this);
    CreatePortraits(*this);
    HideBadges(*this, dispatch);
    LoadJadeButtons(*this, client.media);
    for (auto& bar : PicLocal) bar->SetVisible(false);
    CreateToolbar(client);

    CreatePlayerLabels(*this, s);
    LayoutPlayerLabels();

    CreateReadyMarks(*this);
    client.props.EndPropShow();
    ShowBank(*this);
    HideMatchNotice();
    client.shop.ResetRoomBase();

    // The created elements are copies of element 0 until here.
    FitWindowDesign();
    LayOutVideoFrames(*this, s);
    StretchVideoButtons(*this, s);
}
