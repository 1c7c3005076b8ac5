#pragma once
// Table panels and chat.
#include "platform/controls.h"

#include <cstdint>
#include <memory>
#include <string>

class Client;

class Panels {
public:
    explicit Panels(Client& client);
    ~Panels();
    void DrawWindowSkin() {}
    void OpenAdPage(const std::string& url) { (void)url; }
    void ShowShufflePage(const std::string& url) { (void)url; }
    void HideShufflePage() {}
    void HideBombAnimation() {}
    void ClearEmoticons() {}
    void HideSpeechBubbles() {}
    void HideBubblesAfterRestore() {}
    void UnloadSpeechBubbles() {}

    Client& client;
    std::unique_ptr<Form> Talk;
    std::unique_ptr<ListBox> Text1;
    std::unique_ptr<TextBox> Chat;
    int16_t g_chat_allowed = -1;
    int16_t g_private_target = 0;
    std::string g_private_prefix;
    int16_t g_caption_pics_normal = -1;
    bool DBQS_flag = false;
    int32_t DBQS_Num = 0;
};
