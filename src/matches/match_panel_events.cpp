// The handlers of the match list panel and the match buttons.
#include "app/client.h"

void Matches::ConnectPanelHandlers() {}  // NOT BUILT: matches
void Matches::ImgShowMatch_MouseDown() {}  // NOT BUILT: matches
void Matches::ImgOpenMatchBtn_MouseUp() {}  // NOT BUILT: matches
void Matches::ImgDownpage_Click(int) {}  // NOT BUILT: matches
void Matches::ImgUppage_Click(int) {}  // NOT BUILT: matches
void Matches::MatchRow_Click(int) {}  // NOT BUILT: matches
void Matches::ImgSign_Click() {}  // NOT BUILT: matches
void Matches::ImgCloseList_Click(int) {}  // NOT BUILT: matches
void Matches::RestoreTablePictures() {}  // NOT BUILT: matches
void Matches::HideMatchPanels() {}  // NOT BUILT: matches
void Matches::HideDetailPanels() {}  // NOT BUILT: matches
void Matches::ResetToIdle() {}  // NOT BUILT: matches
