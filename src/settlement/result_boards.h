#pragma once
// The two result windows: the board of one hand (Score, "战绩板") and the
// results of every hand at the table (Hero, "英雄榜"). Both are borderless,
// without a taskbar button, loaded once and then shown and hidden.
#include "platform/controls.h"
#include "platform/mouse_events.h"
#include "platform/window_drag.h"

#include <array>
#include <memory>
#include <vector>

class Settlement;

class ScoreForm : public Form {
public:
    explicit ScoreForm(Settlement& settlement);

    // 0..3 the detail lists of the screen positions, 4..7 their final lines.
    std::array<std::unique_ptr<ListBox>, 8> State;
    std::array<std::unique_ptr<Image>, 4> Tou;
    std::array<std::unique_ptr<Label>, 4> ID;
    std::array<std::unique_ptr<Image>, 2> Image1;

private:
    WindowDrag drag_;
    std::vector<std::unique_ptr<MouseEvents>> close_;
};

class HeroForm : public Form {
public:
    explicit HeroForm(Settlement& settlement);

    // Every list shows the same row selected; a double click opens the
    // board of that row's hand.
    void Grade_MouseDown(int k);
    void Num_MouseDown();
    void List_DblClick();
    // Each non-empty Grade list shows its last row at the top.
    void ScrollToLastRows();

    std::unique_ptr<ListBox> Num;
    std::array<std::unique_ptr<ListBox>, 4> Grade;
    std::array<std::unique_ptr<Label>, 4> sumScore;
    std::unique_ptr<Label> Label1;
    std::unique_ptr<Label> Label2;
    std::array<std::unique_ptr<Image>, 4> Tou;
    std::array<std::unique_ptr<Label>, 4> ID;
    std::array<std::unique_ptr<Image>, 2> Image1;

private:
    Settlement& settlement_;
    WindowDrag drag_;
    std::vector<std::unique_ptr<MouseEvents>> close_;
};
