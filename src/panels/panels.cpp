#include "panels/panels.h"

#include "app/client.h"
#include "table/table_design.h"

Panels::Panels(Client& client) : client(client) {
    Talk = std::make_unique<Form>("Talk");
    Text1 = std::make_unique<ListBox>(Talk->Widget(), "Text1");
    Talk->Move(0, 0, 360, 420);
    Text1->Move(0, 0, 360, 420);
    Chat = std::make_unique<TextBox>(client.mainForm.Pic1.Widget(), "Chat");
    // Hidden at its design place until the table's layout shows and fits it.
    ApplyDesign(*Chat, ChatDesignRow(), {});
}

Panels::~Panels() = default;

void Panels::StartUp() {
    g_caption_pics_normal = -1;
    g_chat_allowed = -1;
}

void Panels::ResetToIdle() {
    Text1->Clear();
    UnloadSpeechBubbles();
    Chat->SetText("");
}
