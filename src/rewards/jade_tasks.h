#pragma once
// The jade tasks and the jade reward: the definitions file "jadetask.xml"
// read into two tables, the (never shown) task panel, and a hand's jade
// reward, its digits in a frame over the looping jade-finish animation. The
// hand-end sequence times the reward; the controls are made on the first
// layout and kept for the life of the window.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class APNG;
class Client;
class HandEndSequence;
class Label;
class PictureBox;

// A level of the jade tasks file.
struct JadeLevel {
    uint8_t level = 0;
    int32_t color = 0;
    uint8_t multiple = 0;
};

// A task of the jade tasks file: its prize as pairs of kind and count.
struct JadeTask {
    int32_t id = 0;
    std::string des;
    std::string des2;
    std::vector<int32_t> prize_kinds;
    std::vector<int32_t> prize_counts;
    int16_t prize_pairs = 0;
};

class JadeTasks {
public:
    JadeTasks(Client& client, HandEndSequence& handEnd);
    ~JadeTasks();

    // Reads "jadetask.xml", lays out the task panel and the jade reward
    // controls, hides them and ends any hand-end reward sequence. A defect of
    // the file raises RuntimeError.
    void InitJadeTask();
    // The same at the return to idle, where a damaged file leaves the tables
    // empty (logged) and the controls are laid out as usual.
    void InitJadeTaskAtIdle();
    void LoadJadeTaskXml();
    void HideJadeTaskPanel();

    // A hand's jade reward text: a number above 0 shows the reward; a text
    // longer than the digit places is logged and the reward on show stays.
    void ReceiveJadeText(const std::string& jade_text);
    // The jade digits, frame and animation hidden; shown again at once,
    // false when they cannot be.
    void HideJadeReward();
    bool ReshowJadeDigits();

    // The task panel and its labels.
    std::unique_ptr<PictureBox> Pic_Jadetask;
    std::unique_ptr<Label> LbJadeprize;
    std::unique_ptr<Label> LbJadedesk;
    std::unique_ptr<Label> laJadetaskname;
    // The jade reward: the animation, the frame and the digits.
    std::unique_ptr<APNG> APNG_Jadefinish;
    std::unique_ptr<APNG> APNG_JadeKuang;
    std::vector<std::unique_ptr<APNG>> APNG_JadeNum;

    // The jade tasks file, rows from 1 (row 0 stays empty).
    std::vector<JadeLevel> g_jade_levels{1};
    std::vector<JadeTask> g_jade_tasks{1};

private:
    void LayOutJadeControls();
    void MakeJadeControls();
    // Element `index` of APNG_JadeNum: the ten digits of sheet 804, 22 x 29,
    // paused and hidden.
    std::unique_ptr<APNG> MakeJadeDigit(size_t index);
    // The digits in their frame over the finish animation, timed from now.
    void ShowJadeReward();

    Client& client;
    HandEndSequence& handEnd;
    std::string g_jade_text;
};
