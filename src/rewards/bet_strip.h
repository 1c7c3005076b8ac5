#pragma once
// The betting strip below the table: the cigarette icon with the rules panel
// it opens, the bet box with its plus and minus buttons, the bet button, the
// owned-cigarette count and the buy button; the own account's default bet;
// the bet's answers to the item bag. The server keeps the real stake; the bet
// told counts from the next hand on.
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Client;
class Control;
class Image;
class Jackpot;
class Label;
class PictureBox;
class TextBox;

class BetStrip {
public:
    // `makeBetControls` makes the strip with the panels it lies among.
    BetStrip(Client& client, std::function<void()> makeBetControls);
    ~BetStrip();

    // The hover area on the table and the strip, the jackpot's labels lying
    // under its buttons; made once.
    void MakeStrip(Control& table, Jackpot& jackpot);
    // The rules panel, made once, in front of the buy panel.
    void MakeRulesPanel(Control& table);
    void ConnectHandlers();
    bool Made() const { return Pic_prize != nullptr; }
    // The strip placed and shown, its buttons, the bet and the rules panel in
    // their first state. Emptying the bet box runs its rule, which may open
    // the buy panel.
    void ResetBetStrip();
    // The strip shown (ordinary tables) or hidden (match rooms).
    void ShowBettingStrip(bool on);

    // The own account's stored default bet, at least 1.
    int32_t LoadDefaultBet();
    // Stores the bet as the own account's default; the bet when the
    // account's row existed, 0 when one was added.
    int32_t SaveDefaultBet(int64_t bet);
    std::string DefaultBetFile() const;
    // The default bet into the bet box; the server told of a new bet, or of
    // any bet when forced.
    void ApplyDefaultBet(int32_t force);
    // A whole item bag arrived: the owned cigarettes shown, the default bet
    // applied (not forced) and the jackpot asked for.
    void ReceiveOwnedBag();
    // The cigarette count changed from `before` to what the owned items now
    // hold: the default bet applied again where the count calls for it, the
    // next forced application held back after a fall, the count shown.
    void ReceiveCigaretteChange(int64_t before);
    // The room's cap may have come down: a bet above it is cut to it, as
    // typing it is, so that the bet button sends what the box shows.
    void CutBetToCap();
    // Img_chip_bt enabled, showing GIF 652, its Tag "0".
    void ResetBetButton();
    // The player's own bet stands for the coming hand once; otherwise the
    // default bet is applied.
    void ApplyBetForComingHand();

    std::unique_ptr<Label> Label1;
    std::unique_ptr<PictureBox> Pic_prize;
    std::unique_ptr<Image> Img_yan;
    std::unique_ptr<TextBox> Txt_chip;
    std::unique_ptr<Image> Img_reduce_bt;
    std::unique_ptr<Image> Img_add_bt;
    std::unique_ptr<Image> Img_chip_bt;
    std::unique_ptr<Label> Lb_mysmoke;
    std::unique_ptr<Image> Img_buy_bt;
    // The hover areas over the jackpot figure that open and close the rules
    // panel.
    std::unique_ptr<Label> jc_numbj;
    std::unique_ptr<Label> jc_num;
    // The rules panel.
    std::unique_ptr<PictureBox> Pic_chipinfo;
    std::unique_ptr<Label> lb_chipinfo;

    int16_t g_bet_fixed = 0;

private:
    // The controls, made at the latest by the first routine that shows
    // something in them: the item bag may arrive before any reset.
    void MakeAtTheLatest();
    void PlaceRulesPanel();
    // The bet box's number: the leading number of its text.
    double Bet() const;
    void Txt_chip_Change();
    void Img_add_bt_Click();
    void Img_reduce_bt_Click();
    void Img_chip_bt_Click();
    void Img_yan_Click();
    void Pic_chipinfo_KeyDown(int16_t key);

    Client& client;
    std::function<void()> makeBetControls;
    // Last, so that they go before the controls they watch.
    std::vector<std::unique_ptr<QObject>> events;
};
