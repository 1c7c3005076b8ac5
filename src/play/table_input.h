#pragma once
// The table window's mouse and keys, wired to the local player's handlers:
// the tile images, the action buttons and claim choices, the toolbar, the
// table surface, the system-message lists and the window itself.
#include <QObject>
#include <memory>
#include <vector>

class Client;

class TableInput {
public:
    explicit TableInput(Client& client);
    ~TableInput();
    TableInput(const TableInput&) = delete;
    TableInput& operator=(const TableInput&) = delete;

private:
    std::vector<std::unique_ptr<QObject>> watchers_;
};
