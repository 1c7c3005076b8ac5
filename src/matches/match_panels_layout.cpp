// The match features' layout, done once when the first verified list
// arrives, the reset of their contents and states before every list is
// read, and what the rest of the client asks of them all.
#include "app/client.h"
#include "matches/match_design.h"
#include "table/placement.h"

namespace {

std::unique_ptr<Control> MakePictureButton(QWidget* parent, const DesignRow& row) {
    return std::make_unique<inode_pic>(parent, row.name);
}

// The small screen moves a few lines down by unscaled pixels; the panels
// are otherwise laid out alike at every scale.
void ApplySmallScreenDrops(const DesignedControls& made, const Scale& s) {
    if (!s.Small()) return;
    for (const auto& [row, control] : made.Index())
        if (row->small) control->SetTop(control->Top() + row->small->offset.top);
}

}  // namespace

void Matches::initMatchUI() {
    if (!buttons.LaidOut()) LayOutMatchPanels();
    ResetMatchPanels();
}

// One design for all three, so that the panels and buttons stack as designed.
void Matches::LayOutMatchPanels() {
    PictureSource& source = client.media.pictures;
    const DesignPictures pictures = [&source](const std::string& name) { return source.FormPicture("MainForm", name); };
    DesignedControls made(MatchPanelsDesign(), client.mainForm.Pic1.Widget(), pictures, {}, MakePictureButton);
    const Scale s = TableScale(client);
    ApplySmallScreenDrops(made, s);
    listPanel.LayOut(made, s);
    rankingPanel.LayOut(made);
    buttons.LayOut(made, s);
}

void Matches::ResetMatchPanels() {
    buttons.ResetMatchButtons();
    listPanel.ResetListPanel();
    book.ForgetListPage();
    rankingPanel.ResetRankingPanel();
    book.PointRankingAt(0);
    book.ForgetRankingPage();
    banner.PlaceBanner();
}

// The toggle goes with the match button: left on the table it would bring
// back a button for a list the login has emptied.
void Matches::HideMatchPanels() {
    HideDetailPanels();
    buttons.HideMatchButtons();
}

Control* Matches::OpenDetailPanel() {
    for (PictureBox* panel : {listPanel.Pic_matchDetail.get(), rankingPanel.Pic_sortDetail.get()})
        if (panel && panel->Visible()) return panel;
    return nullptr;
}

void Matches::HideDetailPanels() {
    listPanel.Hide();
    rankingPanel.Hide();
}

void Matches::ResetToIdle() { HideMatchPanels(); }

void Matches::RestoreTablePictures() {
    buttons.RestoreTablePictures();
    listPanel.RestoreTablePictures();
    rankingPanel.RestoreTablePictures();
}
