#pragma once
// Table layout and new hand: the seat records, the controls of the table
// surface, the wall, the dice, the seat draw and the wind compass.
#include "platform/controls.h"
#include "platform/window_design.h"
#include "table/seat_record.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Client;
class ucAniGIF;

class TableSession;

class Table {
public:
    explicit Table(Client& client);
    ~Table();
    // The pictures and cursors stored with the window design, the table
    // surface's among them, decoded when the window is first shown.
    void LoadWindowDesignPictures();
    // Every control of the window design with its row, lowest first.
    const std::vector<std::pair<const DesignRow*, Control*>>& DesignIndex() const { return designed_; }

    // Seat records.
    void ResetSeatRecords();
    void ResetSeats() { ResetSeatRecords(); }

    // The table window, laid out once by the start-up.
    void InitTableLayout();
    void InitTablePanels();
    void LayoutPlayerLabels();
    // The seat labels, background and match notice of a match room (true)
    // or of an ordinary table.
    void LayOutForMatchRoom(bool match_room);
    // The match notice emptied and hidden; shown with the text it has.
    void HideMatchNotice();
    void ShowMatchNotice();
    // The props bag button enabled, shown and brought to the front, unless
    // it is both shown and enabled already.
    void ShowBankButton();
    // The window design's rule for every control: its design rectangle scaled.
    void FitWindowDesign();

    // Tile pictures and hand order.
    void ShowTileImage(int16_t image, int16_t entry);
    // The tile size of a side for the display that runs now, from design
    // pixels to whole pixels of this screen; or a side's, or every side's,
    // from a table of design sizes by screen position.
    void SetTileSize(int position, double width, double height);
    void SetTileSize(int position, const double (&sizes)[4][2]);
    void SetTileSizes(const double (&sizes)[4][2]);
    // What every tile display asks of the seats (seat_tiles.cpp): the screen
    // position of a seat bit, a tile image by index (one outside the wall is
    // a run-time error), and the image of a seat's hand slot (a slot outside
    // the record, or one without an image, is a run-time error).
    uint8_t PositionOfSeat(uint8_t seat) const;
    Image& TileImage(int index);
    int16_t SlotImage(const SeatRecord& seat, int index);
    void SortHandTiles(uint8_t position, int16_t count);
    bool HandHasTile(int16_t image) const;
    int16_t FindHandTile(int16_t image) const;

    // Leaving the table: the other seats' names and video pictures go.
    void LeaveOtherSeats();
    // Back to idle: the players' labels, pictures and marks are cleared and
    // nobody is seated.
    void ResetToIdle();
    // The seat numbers are forgotten until the seating assigns them again.
    void ForgetSeatNumbers() {
        for (SeatRecord& seat : custom) seat.seat = 0;
    }
    // The seating: the seat and the player's name at a screen position.
    void SeatPlayer(int position, uint8_t seat, const std::string& name) {
        custom[position].seat = seat;
        custom[position].name = name;
    }
    // Nobody deals until a hand start marks the dealer's position.
    void ClearDealers() {
        for (SeatRecord& seat : custom) seat.dealer = 0;
    }
    void MarkDealer(int position) { custom[position].dealer = -1; }
    // The local player sits at seat 0 until the seating says otherwise.
    void TakeSeatZero() { custom[0].seat = 0; }
    // The local player's name, from the command line.
    void SetLocalName(const std::string& name) { custom[0].name = name; }
    // The account name under which a player sits at a screen position.
    void SetPlayerName(int position, const std::string& name) { custom.at(position).name = name; }
    // The first position of that seat deals the hand.
    void MarkDealerSeat(uint8_t seat);

    // Between hands and at the start of a hand.
    void ClearTable();
    void ResetTableForNewHand();
    void ShowWall();
    // The bomb animation and its backdrop are hidden (the window was minimised).
    void HideBombAnimation();

    // The countdown's digits: shown green over the clock, both in front; a
    // second's step, red near the end; hidden with the clock.
    void ShowCountdownDigits(int16_t seconds);
    void StepCountdownDigits(const TableSession& session);
    void HideCountdown();

    // Animations of the seating and of the hand start.
    void RollDice(std::array<int16_t, 4>& values);
    void AnimateSeatDraw(int seat_index);
    void ShowWindCompass();

    Client& client;
    std::array<SeatRecord, 4> custom;
    // Tile size of each side for the display that runs now.
    std::array<int16_t, 4> g_tile_w{};
    std::array<int16_t, 4> g_tile_h{};

    // Controls of the table surface Pic1. Arrays of the window design whose
    // element 0 does not exist hold null there (ImgKuang, vshow).
    std::array<std::unique_ptr<ListBox>, 2> Sysmsg;
    std::unique_ptr<Label> Lbchat;
    std::unique_ptr<Label> Location;
    std::unique_ptr<Image> imgLocation;
    std::unique_ptr<Image> imgword1;
    std::unique_ptr<Image> imgword2;
    std::unique_ptr<Label> Number;
    std::unique_ptr<Image> Time_Img;
    std::array<std::unique_ptr<Image>, 9> AnNiu;
    std::array<std::unique_ptr<Image>, 4> Tou;
    std::array<std::unique_ptr<Label>, 4> Nid;
    std::array<std::unique_ptr<Label>, 4> Cash;
    std::array<std::unique_ptr<Label>, 4> Level;
    std::array<std::unique_ptr<Label>, 4> lbl_score;
    std::array<std::unique_ptr<Label>, 4> lbl_sort;
    std::unique_ptr<Label> lbl_matchtime;
    std::array<std::unique_ptr<Image>, 4> OK;
    std::vector<std::unique_ptr<Image>> MJ_Image;
    std::array<std::unique_ptr<Image>, 5> Operation;
    std::array<std::unique_ptr<Image>, 4> img_vip;
    std::unique_ptr<Image> img_vipshow;
    std::unique_ptr<Image> img_buyvip;
    std::unique_ptr<Image> img_vipclose;
    std::array<std::unique_ptr<Image>, 4> Speak;
    std::unique_ptr<Image> Words;
    std::unique_ptr<Image> ImgShuffle;
    std::unique_ptr<Label> LblShuffle;
    std::unique_ptr<Image> Host;
    std::unique_ptr<Label> Zhuang;
    std::unique_ptr<Image> Img_bg;
    std::unique_ptr<ucAniGIF> bombPlayer;
    std::unique_ptr<Image> Varro;
    std::unique_ptr<Image> VR_Image;
    std::array<std::unique_ptr<Image>, 2> imgPiZi;
    std::unique_ptr<Image> ImgJadeExch;
    std::unique_ptr<Image> ImgJadeTask;
    std::array<std::unique_ptr<Image>, 4> ImgKuang;
    std::array<std::unique_ptr<PictureBox>, 4> PicLocal;
    std::array<std::unique_ptr<Image>, 16> ImCmd;
    std::array<std::unique_ptr<PictureBox>, 4> vshow;
    std::unique_ptr<PictureBox> zara1;
    std::array<std::unique_ptr<Image>, 4> ImgShow;
    std::unique_ptr<Label> Proponeself;
    std::unique_ptr<Image> Bank;
    std::unique_ptr<Image> Bird;
    // The place of the web panel over the corner picture.
    std::unique_ptr<PictureBox> WebBrowser1;
    // Chow and kong choices.
    std::array<std::unique_ptr<Image>, 6> Chi;
    std::array<std::unique_ptr<Image>, 6> Gang;
    // The props pictures: element 0 of the design, the plug-in adds the others.
    std::vector<std::unique_ptr<Image>> ImgProp;
    // The props plug-in's texts and the treasure-box prompts.
    std::unique_ptr<Label> LbProp;
    std::unique_ptr<Image> ZhiNan;
    std::array<std::unique_ptr<Image>, 2> Sai_Image;
    std::unique_ptr<Image> imgBeishu;
    std::unique_ptr<Label> lblDifen;
    std::unique_ptr<Image> Imgwealth;
    std::unique_ptr<Label> lbwealth;
    std::array<std::unique_ptr<Image>, 2> imgsezi;
    std::array<std::unique_ptr<Label>, 3> lbfont;
    // Dice picture holders on MainForm itself, beneath the table surface.
    std::array<std::unique_ptr<Image>, 16> SZ_Image;

private:
    void CreateWindowDesign();
    DesignPictures WindowPictures() const;
    void SetWallTileSizes();
    void LayOutWall();
    void WriteSeatOrigins();
    void RollOnce(int16_t die0, int16_t die1);
    void ShowDie(int die, int holder);
    void ShowFace(int die, int16_t face);

    std::vector<std::pair<const DesignRow*, Control*>> designed_;
};
