#pragma once
// The membership panel over the table: a member's badge shows the level's
// picture with the buy and close buttons; the buy button opens the own
// account's membership purchase page. The badges and the panel's images are
// the table's; the panel owns their handlers.
#include <QObject>
#include <memory>
#include <vector>

class Client;

class MemberPanel {
public:
    explicit MemberPanel(Client& client);
    ~MemberPanel();

    // The badges' and the panel's handlers, connected once.
    void ConnectMemberPanel();

private:
    // The panel for the player at screen position 0 to 3, when a member.
    void img_vip_Click(int position);
    void HideMemberPanel();
    void img_buyvip_Click();

    Client& client;
    std::vector<std::unique_ptr<QObject>> events;
};
