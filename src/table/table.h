#pragma once
// Table layout and new hand: the seat records and the controls of the table
// surface.
#include "platform/controls.h"
#include "table/seat_record.h"

#include <array>
#include <memory>
#include <vector>

class Client;

class Table {
public:
    explicit Table(Client& client);
    ~Table();

    void ResetSeatRecords();
    void ResetSeats() { ResetSeatRecords(); }
    void InitTableLayout();
    void InitTablePanels();
    void ClearTable();
    void ResetTableForNewHand();

    Client& client;
    std::array<SeatRecord, 4> custom;

    // Controls of the table surface Pic1.
    std::array<std::unique_ptr<ListBox>, 2> Sysmsg;
    std::unique_ptr<Label> Location;
    std::unique_ptr<Label> Number;
    std::unique_ptr<Image> Time_Img;
    std::array<std::unique_ptr<Image>, 9> AnNiu;
    std::array<std::unique_ptr<Image>, 4> Tou;
    std::vector<std::unique_ptr<Image>> MJ_Image;
    std::array<std::unique_ptr<Image>, 4> img_vip;
    std::array<std::unique_ptr<Image>, 4> Speak;
    std::unique_ptr<Image> Words;
    std::unique_ptr<Image> ImgShuffle;
    std::unique_ptr<Label> LblShuffle;
    std::unique_ptr<Image> Host;
    std::unique_ptr<Label> Zhuang;
    std::unique_ptr<Label> lbwealth;
};
