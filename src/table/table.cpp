// The controls of the table surface.
#include "app/client.h"

namespace {
template <typename T>
std::unique_ptr<T> Make(Client& client, const std::string& name) {
    return std::make_unique<T>(client.mainForm.Pic1.Widget(), name);
}

template <typename T, size_t N>
void MakeArray(Client& client, std::array<std::unique_ptr<T>, N>& controls, const std::string& name) {
    for (size_t i = 0; i < N; ++i) controls[i] = Make<T>(client, ArrayName(name, static_cast<int>(i)));
}
}  // namespace

Table::Table(Client& client) : client(client) {
    MakeArray(client, Sysmsg, "Sysmsg");
    Location = Make<Label>(client, "Location");
    Location->SetFontSize(12);
    Number = Make<Label>(client, "Number");
    Time_Img = Make<Image>(client, "Time_Img");
    MakeArray(client, AnNiu, "AnNiu");
    MakeArray(client, Tou, "Tou");
    MJ_Image.resize(136);
    for (int i = 0; i < 136; ++i) MJ_Image[i] = Make<Image>(client, ArrayName("MJ_Image", i));
    MakeArray(client, img_vip, "img_vip");
    MakeArray(client, Speak, "Speak");
    Words = Make<Image>(client, "Words");
    ImgShuffle = Make<Image>(client, "ImgShuffle");
    LblShuffle = Make<Label>(client, "LblShuffle");
    Host = Make<Image>(client, "Host");
    Zhuang = Make<Label>(client, "Zhuang");
    lbwealth = Make<Label>(client, "lbwealth");
    for (int i = 0; i < 2; ++i) {
        Sysmsg[i]->Move(10, 700 + 20 * i, 400, 20);
        Sysmsg[i]->SetColors(0x80FF80, 0);
    }
    Location->Move(10, 10, 200, 24);
    Number->SetVisible(false);
    Time_Img->SetVisible(false);
    for (auto& vip : img_vip) vip->SetVisible(false);
    for (auto& speak : Speak) speak->SetVisible(false);
    Words->SetVisible(false);
    ImgShuffle->SetVisible(false);
    LblShuffle->SetVisible(false);
    lbwealth->SetVisible(false);
}

Table::~Table() = default;

void Table::InitTableLayout() {}
void Table::InitTablePanels() {}
void Table::ClearTable() {}
void Table::ResetTableForNewHand() {}
