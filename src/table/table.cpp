// The table window, built from its design table. The start-up's layout
// routines then fit it to the screen.
#include "app/client.h"
#include "media/ani_gif.h"
#include "table/placement.h"
#include "table/table_design.h"

namespace {

// Every custom row of the design becomes a ucAniGIF named after the row; no other field of the row
// is read here.
std::unique_ptr<Control> MakeCustom(QWidget* parent, const DesignRow& row) {
    return std::make_unique<ucAniGIF>(parent, row.name);
}

}  // namespace

// The controls exist from construction on, but they carry no pictures until
// LoadWindowDesignPictures runs.
Table::Table(Client& client) : client(client) {
    CreateWindowDesign();
}

Table::~Table() = default;

// The returned function holds client.media.pictures by reference and looks up each name under
// "MainForm", so it can only be used while the client lives.
DesignPictures Table::WindowPictures() const {
    PictureSource& source = client.media.pictures;
    return [&source](const std::string& picture) { return source.FormPicture("MainForm", picture); };
}

void Table::CreateWindowDesign() {
    MainForm& form = client.mainForm;
    // Pictures come when the window is first shown.
    DesignedControls made(TableWindowDesign(), form.Pic1.Widget(), {}, {{"MainForm", form.Widget()}}, MakeCustom);
    // LoadWindowDesignPictures walks this index of rows and controls after the Take calls below
    // have moved the controls into the members.
    designed_ = made.Index();
    imgLocation = made.Take<Image>("imgLocation");
    Img_bg = made.Take<Image>("Img_bg");
    bombPlayer = made.Take<ucAniGIF>("bombPlayer");
    Varro = made.Take<Image>("Varro");
    VR_Image = made.Take<Image>("VR_Image");
    made.TakeArray(imgPiZi, "imgPiZi");
    Time_Img = made.Take<Image>("Time_Img");
    Number = made.Take<Label>("Number");
    ZhiNan = made.Take<Image>("ZhiNan");
    Host = made.Take<Image>("Host");
    Zhuang = made.Take<Label>("Zhuang");
    made.TakeArray(ImgKuang, "ImgKuang");
    made.TakeArray(vshow, "vshow");
    made.TakeArray(Tou, "Tou");
    zara1 = made.Take<PictureBox>("zara1");
    made.TakeArray(img_vip, "img_vip");
    made.TakeArray(PicLocal, "PicLocal");
    made.TakeArray(ImgShow, "ImgShow");
    made.TakeArray(ImCmd, "ImCmd");
    ImgJadeTask = made.Take<Image>("ImgJadeTask");
    ImgJadeExch = made.Take<Image>("ImgJadeExch");
    Bird = made.Take<Image>("Bird");
    WebBrowser1 = made.Take<PictureBox>("WebBrowser1");
    imgBeishu = made.Take<Image>("imgBeishu");
    lblDifen = made.Take<Label>("lblDifen");
    Imgwealth = made.Take<Image>("Imgwealth");
    lbwealth = made.Take<Label>("lbwealth");
    made.TakeArray(imgsezi, "imgsezi");
    made.TakeArray(lbfont, "lbfont");
    // The vector is sized before it is filled, and TileImage checks every index against this size
    // of 136.
    MJ_Image.resize(136);
    for (int i = 0; i < 136; ++i) MJ_Image[i] = made.Take<Image>(ArrayName("MJ_Image", i));
    // Only element 0 comes from the design: it is pushed into a vector that is empty until now, so
    // further props can be appended at run time.
    ImgProp.push_back(made.Take<Image>("ImgProp(0)"));
    LbProp = made.Take<Label>("LbProp");
    made.TakeArray(Sai_Image, "Sai_Image");
    made.TakeArray(Operation, "Operation");
    made.TakeArray(Chi, "Chi");
    made.TakeArray(Gang, "Gang");
    made.TakeArray(OK, "OK");
    img_vipshow = made.Take<Image>("img_vipshow");
    img_buyvip = made.Take<Image>("img_buyvip");
    img_vipclose = made.Take<Image>("img_vipclose");
    // The membership panel stays over the tiles laid while it is open.
    for (Image* vip : {img_vipshow.get(), img_buyvip.get(), img_vipclose.get()}) vip->MarkAsPanel();
    made.TakeArray(Nid, "Nid");
    made.TakeArray(Cash, "Cash");
    made.TakeArray(Level, "Level");
    made.TakeArray(lbl_score, "lbl_score");
    made.TakeArray(lbl_sort, "lbl_sort");
    lbl_matchtime = made.Take<Label>("lbl_matchtime");
    made.TakeArray(Sysmsg, "Sysmsg");
    Lbchat = made.Take<Label>("Lbchat");
    Location = made.Take<Label>("Location");
    imgword1 = made.Take<Image>("imgword1");
    imgword2 = made.Take<Image>("imgword2");
    made.TakeArray(AnNiu, "AnNiu");
    Bank = made.Take<Image>("Bank");
    Proponeself = made.Take<Label>("Proponeself");
    made.TakeArray(Speak, "Speak");
    Words = made.Take<Image>("Words");
    ImgShuffle = made.Take<Image>("ImgShuffle");
    LblShuffle = made.Take<Label>("LblShuffle");
    made.TakeArray(SZ_Image, "SZ_Image");
}

// A control that shows a picture already keeps it: what the start-up gave
// it came after its design. Pic2 is never shown: its picture is the table
// background of small screens, which Pic1 shows there in place of its own.
void Table::LoadWindowDesignPictures() {
    const DesignPictures pictures = WindowPictures();
    // A control counts as empty when its picture image is null, and only empty controls get the
    // design's picture.
    auto empty = [](const Control& control) { return control.PictureImage().isNull(); };
    MainForm& form = client.mainForm;
    if (empty(form.Pic1)) {
        // On a small screen the picture named for Pic2 is fetched and set on both Pic2 and Pic1.
        // Otherwise Pic1 is the background, so it simply gets its own picture.
        PictureBox& background = TableScale(client).Small() ? form.Pic2 : form.Pic1;
        const QImage picture = pictures(background.Name());
        // A design without that picture leaves the background empty, and no error is raised.
        if (!picture.isNull()) {
            background.SetPicture(-1, picture);
            form.Pic1.SetPicture(-1, picture);
        }
    }
    for (const auto& [row, control] : designed_) {
        if (empty(*control)) LoadDesignPicture(*control, *row, pictures);
        // The cursor is loaded for every control, even one that kept a picture the start-up gave
        // it.
        LoadDesignCursor(*control, *row, pictures);
    }
}
