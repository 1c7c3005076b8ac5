#pragma once
// The emoticon picker frmBiaoqing: the 18 animated emoticons in pages of 8
// cells, the paging buttons and the coin notice. Borderless, translucent,
// without a taskbar button; loaded at its first use and kept until the end,
// its page with it.
#include "platform/controls.h"

#include <QObject>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Client;
class WordButtons;
class ucAniGIF;

// Emoticon ids run from 1; id n is the animated GIF resource
// EMOTICON_GIF_BASE + n.
constexpr int16_t EMOTICON_COUNT = 18;
constexpr int EMOTICON_GIF_BASE = 667;
constexpr int16_t EMOTICON_CELLS = 8;

class EmoticonForm : public Form {
public:
    EmoticonForm(Client& client, WordButtons& words);
    ~EmoticonForm() override;

    // The emoticon of cell c on the page shown; past the last emoticon on
    // the last page.
    int16_t EmoticonId(int16_t cell) const;
    // Both buttons move one page, when enabled.
    void Cmd_Dnp_Click();
    void Cmd_Dpp_Click();
    // The paging buttons lose their hover pictures.
    void Pic_dynamicBQ_MouseMove();

    std::unique_ptr<PictureBox> Pic_dynamicBQ;
    std::array<std::unique_ptr<ucAniGIF>, EMOTICON_CELLS> ucAni_DBQ;
    std::unique_ptr<Label> Label_tishi;
    std::unique_ptr<Image> Cmd_Dpp;
    std::unique_ptr<Label> Lbl_Dcp;
    std::unique_ptr<Image> Cmd_Dnp;
    std::unique_ptr<Image> Img_dd;
    // The page shown, 1 to 3.
    int16_t g_emoticon_page = 1;

private:
    // The cells show the page's emoticons; a button is enabled where there
    // is a page to go to.
    void ShowPage(int16_t page);
    Client& client_;
    std::vector<std::unique_ptr<QObject>> events_;
};
