#pragma once
// The player info card Information: nine facts about the player under the
// pointer, in a small translucent window without border or taskbar button.
#include "platform/controls.h"

#include <array>
#include <memory>

class Client;
struct PlayerDetail;

class InformationForm : public Form {
public:
    explicit InformationForm(Client& client);
    // The value labels take the player's facts, in the order of the captions.
    void Fill(const PlayerDetail& player);

    // The fixed captions Label1 to Label9.
    std::array<std::unique_ptr<Label>, 9> Labels;
    std::array<std::unique_ptr<Label>, 9> Inf;
};
