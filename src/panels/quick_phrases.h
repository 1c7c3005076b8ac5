#pragma once
// The quick-phrase window huifu: two lists of ready-made phrases read once
// from chat.ini, one shown at a time under its tab, and a close bar.
// Borderless, translucent, without a taskbar button; loaded at its first use
// and kept until the end.
#include "platform/controls.h"

#include <QObject>
#include <memory>
#include <string>
#include <vector>

class Client;
class WordButtons;

// The phrase file's greatest list: a larger "num" counts as this many.
constexpr int MAX_PHRASES = 1000;

class QuickPhraseForm : public Form {
public:
    QuickPhraseForm(Client& client, WordButtons& words);
    ~QuickPhraseForm() override;

    // List k (1 or 2) and its kind's number; any other k is list 2.
    ListBox& PhraseList(int k) { return k == 1 ? *List1 : *List2; }
    // Shows list k, hides the other.
    void ShowList(int k);
    // A tab shows the other tab's list; both tabs take their normal pictures.
    void Picture1_Click();
    void Picture2_Click();
    void ShowNormalTabs();

    std::unique_ptr<ListBox> List1;
    std::unique_ptr<ListBox> List2;
    std::unique_ptr<PictureBox> Picture1;
    std::unique_ptr<PictureBox> Picture2;
    std::unique_ptr<Label> Label1;

private:
    Client& client_;
    std::vector<std::unique_ptr<QObject>> events_;
};

// The phrases of one section of the phrase file, in key order from "1" to
// its "num"; a missing key gives an empty phrase.
std::vector<std::string> ReadPhrases(const std::string& path, const std::string& section);
