// The table window as designed: every control of the table surface with its
// design geometry, picture, font and start visibility. The start-up's layout
// routines then place them for the screen.
#include "app/client.h"
#include "platform/colors.h"
#include "platform/gbk.h"
#include "table/placement.h"

namespace {

template <typename T>
std::unique_ptr<T> Make(QWidget* parent, const std::string& name) {
    return std::make_unique<T>(parent, name);
}

// Element i of an array exists from here; elements beyond the design's stay
// hidden until the layout creates them.
template <typename T, size_t N>
void MakeArray(QWidget* parent, std::array<std::unique_ptr<T>, N>& controls, const std::string& name,
               size_t first = 0) {
    for (size_t i = first; i < N; ++i) controls[i] = Make<T>(parent, ArrayName(name, static_cast<int>(i)));
}

std::unique_ptr<Image> DesignImage(QWidget* parent, const std::string& name, bool stretch, double left, double top,
                                   double width, double height) {
    auto image = Make<Image>(parent, name);
    image->SetStretch(stretch);
    image->Move(left, top, width, height);
    return image;
}

void StyleLabel(Label& label, double points, uint32_t color, double left, double top, double width, double height) {
    label.SetTransparent(true);
    label.SetFontSize(points);
    label.SetForeColor(color);
    label.Move(left, top, width, height);
}

template <size_t N>
void HideFrom(std::array<std::unique_ptr<Image>, N>& controls, size_t first) {
    for (size_t i = first; i < N; ++i) controls[i]->SetVisible(false);
}

constexpr const char* kVideoTips[] = {"屏蔽", "放大", "照相", "加为好友"};

}  // namespace

Table::Table(Client& client) : client(client) {
    CreateWindowDesign();
    LoadWindowDesignPictures();
}

Table::~Table() = default;

// Creation order is the design's stacking order, lowest first.
void Table::CreateWindowDesign() {
    MainForm& form = client.mainForm;
    QWidget* pic = form.Pic1.Widget();

    imgLocation = DesignImage(pic, "imgLocation", false, 632, 654, 394, 39);
    Img_bg = DesignImage(pic, "Img_bg", true, 420, 270, 150, 150);
    Img_bg->SetVisible(false);
    Varro = DesignImage(pic, "Varro", true, 890, 100, 124, 107);
    VR_Image = DesignImage(pic, "VR_Image", true, 902, 146, 33, 49);
    VR_Image->SetVisible(false);
    for (int i = 0; i < 2; ++i) {
        imgPiZi[i] = DesignImage(pic, ArrayName("imgPiZi", i), true, 940 + 33 * i, 146, 33, 49);
        imgPiZi[i]->SetVisible(false);
    }
    Time_Img = DesignImage(pic, "Time_Img", true, 890, 207, 81, 38);
    Time_Img->SetVisible(false);
    Number = Make<Label>(pic, "Number");
    StyleLabel(*Number, 18, COLOR_GREEN, 938, 212, 24, 24);
    Number->SetAlignment(2);
    Number->SetCaption("9");
    Number->SetVisible(false);
    ZhiNan = DesignImage(pic, "ZhiNan", true, 10, 104, 77, 77);
    ZhiNan->SetVisible(false);
    Host = DesignImage(pic, "Host", false, 6, 193, 36, 36);
    Host->SetVisible(false);
    Zhuang = Make<Label>(pic, "Zhuang");
    StyleLabel(*Zhuang, 10, COLOR_YELLOW, 45, 193, 90, 20);
    Zhuang->SetVisible(false);

    static constexpr double kFrameLefts[] = {0, 0, 342, 685};
    for (int k = 1; k < 4; ++k) {
        ImgKuang[k] = DesignImage(pic, ArrayName("ImgKuang", k), true, kFrameLefts[k], 3, 126, 105);
        ImgKuang[k]->SetVisible(false);
        vshow[k] = Make<PictureBox>(pic, ArrayName("vshow", k));
        vshow[k]->SetVisible(false);
    }
    Tou[0] = DesignImage(pic, "Tou(0)", true, 10, 668, 85, 90);
    MakeArray(pic, Tou, "Tou", 1);
    HideFrom(Tou, 1);
    zara1 = Make<PictureBox>(pic, "zara1");
    zara1->SetVisible(false);
    MakeArray(pic, img_vip, "img_vip");
    for (auto& vip : img_vip) vip->SetVisible(false);
    for (int i = 0; i < 4; ++i) {
        PicLocal[i] = Make<PictureBox>(pic, ArrayName("PicLocal", i));
        PicLocal[i]->SetStretch(true);
        if (i == 0)
            PicLocal[i]->Move(9, 742, 87, 17);
        else
            PicLocal[i]->Move(kFrameLefts[i] + 126, 88, 145, 17);
        PicLocal[i]->SetVisible(false);
        ImgShow[i] = DesignImage(pic, ArrayName("ImgShow", i), true, 104, 688, 16, 14);
        ImgShow[i]->SetVisible(false);
    }
    // Four buttons on each tool bar; the own bar's are closer together.
    static constexpr double kOwnLefts[] = {10.0 / 3, 24, 136.0 / 3, 64};
    static constexpr double kOtherLefts[] = {8, 40, 72, 104};
    for (int b = 0; b < 16; ++b) {
        ImCmd[b] = Make<Image>(PicLocal[b / 4]->Widget(), ArrayName("ImCmd", b));
        ImCmd[b]->Move(b < 4 ? kOwnLefts[b] : kOtherLefts[b % 4], 0, 16, 14);
    }
    for (int b = 4; b < 16; ++b) ImCmd[b]->SetToolTip(gbk::FromUtf8(kVideoTips[b % 4]));

    ImgJadeTask = DesignImage(pic, "ImgJadeTask", false, 3, 450, 93, 29);
    ImgJadeTask->SetVisible(false);
    ImgJadeExch = DesignImage(pic, "ImgJadeExch", false, 3, 623, 93, 29);
    Bird = DesignImage(pic, "Bird", true, 936, 680, 82, 80);

    imgBeishu = DesignImage(pic, "imgBeishu", false, 6, 256, 48, 28);
    lblDifen = Make<Label>(pic, "lblDifen");
    StyleLabel(*lblDifen, 18, COLOR_YELLOW, 58, 257, 60, 28);
    Imgwealth = DesignImage(pic, "Imgwealth", false, 6, 288, 48, 28);
    lbwealth = Make<Label>(pic, "lbwealth");
    StyleLabel(*lbwealth, 18, COLOR_YELLOW, 60, 296, 60, 28);
    lbwealth->SetVisible(false);
    for (int i = 0; i < 2; ++i) imgsezi[i] = DesignImage(pic, ArrayName("imgsezi", i), false, 18 + 32 * i, 230, 24, 24);
    static const char* const kRuleCaptions[] = {"骰子点数加倍", "最少金币定倍数", "个人金币数封顶"};
    for (int i = 0; i < 3; ++i) {
        lbfont[i] = Make<Label>(pic, ArrayName("lbfont", i));
        StyleLabel(*lbfont[i], 14.25, COLOR_YELLOW, 424, 280 + 32 * i, 176, 28);
        lbfont[i]->SetFontBold(true);
        lbfont[i]->SetAlignment(2);
        lbfont[i]->SetCaption(gbk::FromUtf8(kRuleCaptions[i]));
    }

    // The wall tiles: element 0 carries the design's tile picture.
    MJ_Image.resize(136);
    for (int i = 0; i < 136; ++i) {
        MJ_Image[i] = Make<Image>(pic, ArrayName("MJ_Image", i));
        MJ_Image[i]->SetVisible(false);
    }
    MJ_Image[0]->SetStretch(true);
    MJ_Image[0]->Move(0, 0, 41, 57);
    for (int i = 0; i < 2; ++i) {
        Sai_Image[i] = DesignImage(pic, ArrayName("Sai_Image", i), false, 400 + 160 * i, 284, 50, 56);
        Sai_Image[i]->SetVisible(false);
    }
    Operation[0] = DesignImage(pic, "Operation(0)", false, 358, 461, 50, 69);
    MakeArray(pic, Operation, "Operation", 1);
    for (auto& button : Operation) button->SetVisible(false);

    for (int i = 0; i < 4; ++i) {
        OK[i] = DesignImage(pic, ArrayName("OK", i), true, 460, 530, 41, 41);
        OK[i]->SetVisible(false);
    }
    img_vipshow = DesignImage(pic, "img_vipshow", false, 360, 140, 308, 292);
    img_buyvip = DesignImage(pic, "img_buyvip", false, 400, 390, 223, 32);
    img_vipclose = DesignImage(pic, "img_vipclose", false, 635, 150, 25, 25);
    for (Image* panel : {img_vipshow.get(), img_buyvip.get(), img_vipclose.get()}) panel->SetVisible(false);

    MakeArray(pic, Nid, "Nid");
    MakeArray(pic, Cash, "Cash");
    MakeArray(pic, Level, "Level");
    MakeArray(pic, lbl_score, "lbl_score");
    MakeArray(pic, lbl_sort, "lbl_sort");
    StyleLabel(*Nid[0], 9, COLOR_WHITE, 181, 700, 150, 18);
    StyleLabel(*Cash[0], 9, COLOR_YELLOW, 181, 724, 150, 18);
    StyleLabel(*Level[0], 9, COLOR_LIGHT_CYAN, 181, 744, 150, 18);
    StyleLabel(*lbl_score[0], 9, COLOR_YELLOW, 181, 724, 150, 18);
    StyleLabel(*lbl_sort[0], 9, COLOR_LIGHT_CYAN, 181, 744, 150, 18);
    lbl_score[0]->SetVisible(false);
    lbl_sort[0]->SetVisible(false);
    for (size_t i = 1; i < 4; ++i)
        for (auto* labels : {&Nid, &Cash, &Level, &lbl_score, &lbl_sort}) (*labels)[i]->SetVisible(false);
    lbl_matchtime = Make<Label>(pic, "lbl_matchtime");
    StyleLabel(*lbl_matchtime, 10, COLOR_YELLOW, 400, 120, 224, 20);

    MakeArray(pic, Sysmsg, "Sysmsg");
    for (int i = 0; i < 2; ++i) {
        Sysmsg[i]->Move(312, 696 + 13 * i, 281, 13);
        Sysmsg[i]->SetColors(COLOR_LIGHT_GREEN, 0);
        Sysmsg[i]->SetVisible(false);
    }
    Lbchat = Make<Label>(pic, "Lbchat");
    StyleLabel(*Lbchat, 9, COLOR_WHITE, 594, 694, 25, 33);
    Location = Make<Label>(pic, "Location");
    StyleLabel(*Location, 12, COLOR_WHITE, 760, 668, 250, 24);
    imgword1 = DesignImage(pic, "imgword1", false, 640, 660, 29, 27);
    imgword2 = DesignImage(pic, "imgword2", false, 668, 660, 29, 27);
    AnNiu[0] = DesignImage(pic, "AnNiu(0)", false, 573, 730, 48, 30);
    MakeArray(pic, AnNiu, "AnNiu", 1);
    HideFrom(AnNiu, 1);
    Bank = DesignImage(pic, "Bank", true, 699, 658, 54, 31);
    Bank->SetToolTip(gbk::FromUtf8("单击打开您的道具仓库"));
    Proponeself = Make<Label>(pic, "Proponeself");
    StyleLabel(*Proponeself, 9, COLOR_WHITE, 0, 658, 110, 118);
    Proponeself->SetEnabled(false);

    MakeArray(pic, Speak, "Speak");
    for (auto& speak : Speak) speak->SetVisible(false);
    Words = Make<Image>(pic, "Words");
    Words->SetVisible(false);
    ImgShuffle = Make<Image>(pic, "ImgShuffle");
    ImgShuffle->SetVisible(false);
    LblShuffle = Make<Label>(pic, "LblShuffle");
    LblShuffle->SetVisible(false);

    // Beneath the table surface, never seen: they only hold the dice pictures.
    MakeArray(form.Widget(), SZ_Image, "SZ_Image");
    for (auto& holder : SZ_Image) holder->SetVisible(false);
}

// Elements of an array share the array's picture, unless the design gives
// element 0 its own.
void Table::LoadWindowDesignPictures() {
    Media& media = client.media;
    auto load = [&media](Control& control, const std::string& name) { LoadDesignPicture(media, control, name); };
    load(client.mainForm.Pic1, "Pic1");
    load(client.mainForm.Pic2, "Pic2");
    for (Control* control :
         std::initializer_list<Control*>{imgLocation.get(), Img_bg.get(), Varro.get(), Time_Img.get(), Host.get(),
                                         Bird.get(), imgBeishu.get(), Imgwealth.get(), Bank.get(), ImgShuffle.get()})
        load(*control, control->Name());
    load(*MJ_Image[0], "MJ_Image");
    for (int k = 1; k < 4; ++k) load(*ImgKuang[k], "ImgKuang");
    for (auto& vip : img_vip) load(*vip, "img_vip");
    for (int i = 0; i < 4; ++i) {
        load(*PicLocal[i], i == 0 ? "PicLocal_0" : "PicLocal");
        load(*ImgShow[i], "ImgShow");
        load(*OK[i], "OK");
        load(*Speak[i], "Speak");
    }
    // The tool buttons keep their design size whatever the picture's.
    for (auto& button : ImCmd) {
        const double width = button->Width(), height = button->Height();
        load(*button, "ImCmd");
        button->SetWidth(width);
        button->SetHeight(height);
    }
}
