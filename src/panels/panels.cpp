#include "panels/panels.h"

#include "app/client.h"
#include "media/ani_gif.h"
#include "panels/info_card.h"
#include "panels/panels_constants.h"
#include "panels/emoticon_picker.h"
#include "panels/quick_phrases.h"
#include "panels/rules_window.h"
#include "panels/speech_bubbles.h"
#include "panels/window_skin.h"
#include "table/table_design.h"

namespace {
// Ticks of 50 ms an animated emoticon stays (3 s).
constexpr int32_t EMOTICON_TICKS = 60;
}  // namespace

Panels::Panels(Client& client) : client(client) {
    Talk = std::make_unique<TalkForm>(*this);
    Text1 = std::make_unique<ListBox>(Talk->Widget(), "Text1");
    Talk->LoadList(*Text1);
    TimerChat = std::make_unique<Timer>([this] { TimerChat_Timer(); }, CHAT_GATE_MS);
    bubbles = std::make_unique<SpeechBubbles>(client);
    WireWordButtons();
    WireHoverCaptions();
}

// Made by the table's layout, after the connection has started: the first
// text box makes Qt build its font list, the largest cost of the start-up.
void Panels::CreateChatLine() {
    if (Chat) return;
    Chat = std::make_unique<TextBox>(client.mainForm.Pic1.Widget(), "Chat");
    // Hidden at its design place until the table's layout shows and fits it.
    ApplyDesign(*Chat, ChatDesignRow(), {});
    WireChatLine();
}

Panels::~Panels() = default;

void Panels::StartUp() {
    g_caption_pics_normal = -1;
    g_chat_allowed = -1;
}

void Panels::ResetChatForLogin() {
    g_private_target = 0;
    g_private_prefix.clear();
    ClearChatLine();
}

void Panels::ExpireEmoticons() {
    if (DBQS_Num < EMOTICON_TICKS) return;
    if (DBQS_flag) {
        ClearEmoticons();
        DBQS_flag = false;
    }
    DBQS_Num = 0;
}

void Panels::ResetToIdle() {
    Text1->Clear();
    UnloadSpeechBubbles();
    ClearChatLine();
}

void Panels::ClearChatLine() {
    if (Chat) Chat->SetText("");
}
