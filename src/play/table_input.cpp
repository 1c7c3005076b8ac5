/*
 * Connects the table window's controls to the local player's handlers by making one event watcher
 * per control and keeping every watcher in the object's list, so the watchers live as long as the
 * TableInput does. Each handler is a lambda that captures the client, or its play part, by
 * reference and the control's index by value, so the client must outlive this object. Tile images,
 * action buttons, claim choices, toolbar buttons and the four Tou controls pass their position in
 * their array as the index their handler works from.
 */
#include "play/table_input.h"

#include "app/client.h"
#include "platform/key_events.h"
#include "platform/mouse_events.h"

namespace {

// A tile image: the pointer raises an own tile, any button presses.
std::unique_ptr<QObject> TileMouse(Client& client, Image& tile, int16_t index) {
    auto mouse = std::make_unique<ControlMouse>(tile);
    // The pointer's coordinates are dropped; the play handler decides from the tile's index alone.
    mouse->MouseMove = [&client, index](int16_t, int16_t, float, float) { client.play.MJ_Image_MouseMove(index); };
    mouse->MouseDown = [&client, index](int16_t button, int16_t, float, float) {
        client.play.MJ_Image_MouseDown(index, button);
    };
    return mouse;
}

// The table surface: its own moves, the right button's release and clicks.
std::unique_ptr<QObject> TableMouse(Client& client) {
    auto mouse = std::make_unique<ControlMouse>(client.mainForm.Pic1);
    mouse->MouseMove = [&client](int16_t, int16_t, float X, float Y) { client.panels.hover.Pic1_MouseMove(X, Y); };
    // The button code is passed on unchecked, so the handler itself decides whether the release
    // counts as a right click.
    mouse->MouseUp = [&client](int16_t button, int16_t, float, float) { client.play.PassByRightClick(button); };
    mouse->Click = [&client] { client.play.Pic1_Click(); };
    return mouse;
}

}  // namespace

TableInput::TableInput(Client& client) {
    Table& table = client.table;
    Play& play = client.play;
    // Indices follow MJ_Image's order, so tile index i in the play handlers means
    // table.MJ_Image[i].
    for (size_t i = 0; i < table.MJ_Image.size(); ++i)
        watchers_.push_back(TileMouse(client, *table.MJ_Image[i], static_cast<int16_t>(i)));
    for (int i = 0; i < 5; ++i)
        watchers_.push_back(std::make_unique<MouseEvents>(*table.Operation[i], nullptr,
                                                          [&play, i] { play.Operation_Click(int16_t(i)); }));
    for (int i = 0; i < 6; ++i) {
        watchers_.push_back(std::make_unique<MouseEvents>(*table.Chi[i], nullptr, [&play, i] { play.ChiClick(i); }));
        watchers_.push_back(std::make_unique<MouseEvents>(*table.Gang[i], nullptr, [&play, i] { play.GangClick(i); }));
    }
    // Toolbar buttons also take a hover callback, but only entering, when over is true, reaches
    // the handler; leaving does nothing here.
    for (int i = 0; i < 9; ++i)
        watchers_.push_back(std::make_unique<MouseEvents>(
            *table.AnNiu[i], [&play, i](bool over) { if (over) play.AnNiu_MouseMove(int16_t(i)); },
            [&play, i] { play.AnNiu_Click(int16_t(i)); }));
    for (int i = 0; i < 4; ++i)
        watchers_.push_back(std::make_unique<MouseEvents>(*table.Tou[i], nullptr,
                                                          [&client, i] { client.panels.chat.Tou_Click(int16_t(i)); }));
    watchers_.push_back(TableMouse(client));
    watchers_.push_back(std::make_unique<KeyEvents>(
        client.mainForm.Pic1, [&play](int16_t key, int16_t shift) { play.Pic1_KeyDown(key, shift); },
        [&play](int16_t ascii) { play.Pic1_KeyPress(ascii); }, true));
    for (auto& list : table.Sysmsg) {
        watchers_.push_back(std::make_unique<KeyEvents>(
            *list, [&play](int16_t key, int16_t shift) { play.Sysmsg_KeyDown(key, shift); }));
        // The lists' MouseDown is set on the list itself rather than through a watcher, so a press
        // on any system-message list toggles the chat history.
        list->MouseDown = [&client] { client.panels.chat.ToggleChatHistory(); };
    }
    watchers_.push_back(std::make_unique<MouseEvents>(*table.Lbchat, nullptr,
                                                      [&client] { client.panels.chat.ToggleChatHistoryFromLabel(); }));
    // Keys the whole window previews go to MainForm_KeyDown, which handles F1 and the plug-in's
    // function keys.
    watchers_.push_back(std::make_unique<KeyPreviewEvents>(
        client.mainForm, [&play](int16_t key, int16_t shift) { play.MainForm_KeyDown(key, shift); }));
}

TableInput::~TableInput() = default;
