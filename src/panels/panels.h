#pragma once
// The table's panels, one owner per feature: the chat, the word buttons'
// windows and the emoticons, the speech bubbles, the info card and hover
// captions, the window's frame, the web panels, the rules window and the
// seat shuffle.
#include "panels/chat_panel.h"
#include "panels/hover_captions.h"
#include "panels/rules_window.h"
#include "panels/seat_shuffle.h"
#include "panels/speech_bubbles.h"
#include "panels/web_panels.h"
#include "panels/window_skin.h"
#include "panels/word_buttons.h"

#include <memory>

class Client;

class Panels {
public:
    explicit Panels(Client& client);
    ~Panels();
    // The window's caption pictures are the normal ones and chat is allowed.
    void StartUp();
    // The chat history and input are emptied and the speech bubbles go.
    void ResetToIdle();

    // Built in this order: the chat's windows first, the word buttons' and
    // the seats' pointer watchers after the table's controls exist.
    ChatPanel chat;
    WordButtons words;
    std::unique_ptr<SpeechBubbles> bubbles;
    HoverCaptions hover;
    WindowFrame frame;
    WebPanels web;
    RulesPanel rules;
    SeatShuffle shuffle;
};
