#pragma once
// The prize exchange window: the built-in catalogue of prizes with their
// jade prices, eight to a page, and the buttons to the site's exchange page
// and to the membership purchase page. Borderless, in front of the table
// window, without a taskbar button; dragged by its background.
#include "platform/controls.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class Client;
class ControlMouse;
class QObject;

// One catalogue row: name, price and an optional extra line (UTF-8), and the
// prize's picture.
struct PrizeItem {
    std::vector<std::string> texts;
    int picture = 0;
};

// The catalogue in its order, rows 0 to 19.
const std::vector<PrizeItem>& PrizeCatalogue();

class ExchangeForm : public Form {
public:
    static constexpr int SLOTS = 8;
    explicit ExchangeForm(Client& client);
    ~ExchangeForm() override;

    // Slots 1 to 8 (element 0 is the hidden template).
    std::array<std::unique_ptr<Image>, SLOTS + 1> imglist;
    std::array<std::unique_ptr<Image>, SLOTS + 1> exchangelist;
    std::array<std::unique_ptr<Label>, SLOTS + 1> title1;
    std::array<std::unique_ptr<Label>, SLOTS + 1> title2;
    Image scroll;
    Image pageDown;
    Image pageUp;
    Label page;
    Label help;
    Image exchange;
    Image img_buyvip;
    Label Label_close;

    std::vector<PrizeItem> m_catalogue;
    int m_last_index = 0;
    int m_page_count = 0;
    int m_page = 1;

private:
    void ShowPrizePage(int page);
    void pageDown_Click();
    void pageUp_Click();
    void LayoutExchangeForm();
    void LayoutSlot(int k);
    void PlaceCaptions(int k);
    void LayoutPaging();
    void LoadPrizeCatalogue();
    void ConnectHandlers();

    Client& client;
    std::vector<std::unique_ptr<QObject>> events_;
    bool m_dragging_ = false;
    float m_drag_x_ = 0, m_drag_y_ = 0;
};

// The prize exchange window as the table opens it: the jade exchange button
// on the table opens or closes it.
class ExchangeWindow {
public:
    explicit ExchangeWindow(Client& client);
    ~ExchangeWindow();

    // The jade exchange button's handlers, connected once.
    void ConnectExchangeButton();

    std::unique_ptr<ExchangeForm> exchangeFrm;

private:
    // The window hidden when shown; else made on the first use, centred
    // over the table window and shown.
    void ImgJadeExch_MouseUp();

    Client& client;
    std::vector<std::unique_ptr<QObject>> events;
};
