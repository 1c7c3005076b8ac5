#pragma once
// The word buttons below the table and the windows they open: the quick
// phrases (huifu, quick_phrases.cpp) and the emoticon picker (frmBiaoqing,
// emoticon_picker.cpp); with them the emoticon players over the seats
// (emoticon_players.cpp). Both windows load at their first use, hiding them
// included.
#include "platform/controls.h"

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Client;
class EmoticonForm;
class QuickPhraseForm;
class ucAniGIF;
struct FloatingPlace;

class WordButtons {
public:
    explicit WordButtons(Client& client);
    ~WordButtons();

    void HideQuickPhrases();
    void HideEmoticons();
    // Row `row` (counted from 1) of quick-phrase list 1 or 2, loading the
    // phrase window first; empty when the list has no such row.
    std::string QuickPhrase(int16_t list, int16_t row);
    QuickPhraseForm& QuickPhrases();
    EmoticonForm& Emoticons();
    // The mouse over the bare table: the phrase tabs' normal pictures.
    void ResetPhraseTabs();
    // A double click on a row of phrase list 1 or 2 sends that phrase.
    void List_DblClick(int16_t list);
    // A click on a cell of the picker sends its emoticon.
    void ucAni_DBQ_Click(int16_t cell);
    // An enabled picture button whose Tag is "0" shows its hover picture
    // and the Tag "1".
    void HoverPicture(Image& button, int picture);

    // Places the four emoticon players and plays emoticon `id` (1 to 18) on
    // the player of screen position `position`.
    void PlayEmoticon(int16_t position, int16_t id);
    // The main tick counts the ticks an animated emoticon has stood; after
    // 3 s the emoticons are cleared.
    void CountEmoticonTick() { ++DBQS_Num; }
    void ExpireEmoticons();

    std::unique_ptr<QuickPhraseForm> huifu;
    std::unique_ptr<EmoticonForm> frmBiaoqing;
    // Made on the table at the first emoticon.
    std::array<std::unique_ptr<ucAniGIF>, 4> ucAni_BBQS;
    bool DBQS_flag = false;
    int32_t DBQS_Num = 0;

private:
    // imgword1 opens the picker, imgword2 the phrases; each closes the other
    // window and the chat history.
    void imgword1_Click();
    void imgword2_Click();
    void imgword1_MouseMove();
    void imgword2_MouseMove();
    // Shown topmost at its place.
    void OpenOverTable(Form& window, const FloatingPlace& place);
    // A word button's window: the chat history and the other button's
    // window close; an open window closes when `page` shows, else
    // `show_page` brings it up; a closed one opens at its place with it.
    // True when the window opened.
    bool ToggleWordWindow(Form& window, Form& other, const Control& page, const FloatingPlace& place,
                          const std::function<void()>& show_page);
    void ClearEmoticons();
    void WireWordButtons();

    Client& client;
    // The tick count of the last emoticon click that passed the coin test
    // and the interval; 0 none.
    int64_t DBQ_click_time = 0;
    std::vector<std::unique_ptr<QObject>> word_buttons_;
};
