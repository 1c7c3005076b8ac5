#pragma once
// The pointer over the table window: the player info card (Information,
// info_card.cpp) over a seat, the multiplier badges' tooltips, and the bare
// table and the bottom strip taking every other hover effect back
// (hover_captions.cpp).
#include <QObject>
#include <cstdint>
#include <memory>
#include <vector>

class Client;
class InformationForm;

class HoverCaptions {
public:
    explicit HoverCaptions(Client& client);
    ~HoverCaptions();

    // Hiding the card loads it first, as any use does.
    void HideInformation();
    void UnloadInformation();
    // The card, loaded at its first use.
    InformationForm& Information();
    // The pointer over seat `index`'s avatar, name, coins or level.
    void Tou_MouseMove(int16_t index);
    // The bare table (pixels of the table) takes the other controls' hover
    // effects back.
    void Pic1_MouseMove(float X, float Y);

    std::unique_ptr<InformationForm> information_;

private:
    // The seats', badges' and bottom strip's pointer moves.
    void WireHoverCaptions();
    void DiceBadge_MouseMove();
    void WealthBadge_MouseMove();
    // The bottom strip takes the word buttons' hover pictures back.
    void imgLocation_MouseMove();
    void DropRaisedTile(float X, float Y);

    Client& client;
    std::vector<std::unique_ptr<QObject>> hover_watchers_;
};
