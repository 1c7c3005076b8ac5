/*
 * Builds each table panel with the client in member order, starts the frame before the chat, and
 * on reset empties the chat and unloads every speech bubble.
 */
#include "panels/panels.h"

Panels::Panels(Client& client)
    : chat(client),
      words(client),
      bubbles(std::make_unique<SpeechBubbles>(client)),
      hover(client),
      frame(client),
      web(client),
      rules(client),
      shuffle(client) {}

Panels::~Panels() = default;

void Panels::StartUp() {
    frame.StartUp();
    chat.StartUp();
}

void Panels::ResetToIdle() {
    chat.ResetToIdle();
    bubbles->UnloadAll();
}
