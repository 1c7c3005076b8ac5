#pragma once
// The props bag window FrmGoods: eight item places in four columns and two
// rows, the page buttons with the page label between them, and the close
// button. Borderless, without a taskbar button, dragged by a left press on
// its background; loaded at its first use and then only shown and hidden.
#include "platform/controls.h"
#include "platform/window_drag.h"

#include <QObject>
#include <array>
#include <memory>
#include <vector>

class Client;
class GoodsBag;
class iPic;

constexpr int GOODS_PAGE_ITEMS = 8;

class GoodsForm : public Form {
public:
    GoodsForm(Client& client, GoodsBag& bag);
    ~GoodsForm() override;

    std::array<std::unique_ptr<iPic>, GOODS_PAGE_ITEMS> iPic1;
    // 0 the previous page, 1 the next.
    std::array<std::unique_ptr<Image>, 2> ImgPage;
    std::unique_ptr<Image> ImgClose;
    std::unique_ptr<Label> LblshowPage;

private:
    WindowDrag drag_;
    std::vector<std::unique_ptr<QObject>> events_;
};
