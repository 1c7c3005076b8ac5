#pragma once
// The chat history window Talk: the table's chat lines and system messages in
// its list Text1 (owned by the chat), and the strip Label1 at its top that
// closes it. Borderless, translucent, without a taskbar button; loaded with
// the panels and kept until the end.
#include "platform/controls.h"
#include "platform/key_events.h"
#include "platform/mouse_events.h"

#include <memory>

class ChatPanel;
class Client;

class TalkForm : public Form {
public:
    TalkForm(Client& client, ChatPanel& chat);
    // The list lies on the window; Alt-then-C typed in it hides the window.
    void LoadList(ListBox& list);

    Label Label1;

private:
    ChatPanel& chat_;
    MouseEvents close_;
    std::unique_ptr<KeyEvents> listKeys_;
};
