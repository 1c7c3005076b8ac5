#pragma once
// The sound settings window: five rows, each a row picture Image1(i) with a
// toggle Command2(i) beside it (music, second setting, effects and voices,
// voice set, video), and OK Command1(0) and Cancel Command1(1). Nothing of it
// is saved.
#include "platform/controls.h"
#include "platform/mouse_events.h"

#include <array>
#include <memory>
#include <vector>

class Client;

class VosSetForm : public Form {
public:
    static constexpr int kRows = 5;

    // Creating the window runs its Load.
    explicit VosSetForm(Client& client);

    void Command2_Click(int index);
    void Command1_Click(int index);

    Client& client;
    std::array<std::unique_ptr<Image>, kRows> Image1;
    std::array<std::unique_ptr<Image>, kRows> Command2;
    std::array<std::unique_ptr<Image>, 2> Command1;
    // Rows switched since the window was last confirmed or cancelled.
    std::array<bool, kRows> row_changed{};

private:
    void Form_Load();
    // Switches a row as its click does; Cancel switches back the same way,
    // without telling the props plug-in.
    void SwitchRow(int row, bool tell_plugin);
    void SwitchVoiceSet();
    void ShowToggle(int row, int vos_entry);
    std::vector<std::unique_ptr<MouseEvents>> mouse_;
};
