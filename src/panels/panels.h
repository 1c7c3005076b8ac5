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
    void DrawWindowSkin() {}  // NOT BUILT: panels
    void OpenAdPage(const std::string& url) { (void)url; }  // NOT BUILT: panels
    void ShowShufflePage(const std::string& url) { (void)url; }  // NOT BUILT: panels
    void HideShufflePage() {}  // NOT BUILT: panels
    void ClearEmoticons() {}  // NOT BUILT: panels
    void HideSpeechBubbles() {}  // NOT BUILT: panels
    void HideBubblesAfterRestore() {}  // NOT BUILT: panels
    void UnloadSpeechBubbles() {}  // NOT BUILT: panels
    // The window's caption pictures are the normal ones and chat is allowed.
    void StartUp();
    // The chat history and input are emptied and the speech bubbles go.
    void ResetToIdle();
    // A new login: no private chat target and an empty chat entry.
    void ResetChatForLogin();
    void CreateChatLine();
    // The main tick counts the ticks an animated emoticon has stood; after
    // 3 s the emoticons are cleared.
    void CountEmoticonTick() { ++DBQS_Num; }
    void ExpireEmoticons();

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

private:
    // The chat line is made by the table's layout; before that there is
    // nothing to empty.
    void ClearChatLine();
};
