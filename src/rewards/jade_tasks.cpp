// The jade tasks: the definitions file "jadetask.xml" read into two tables,
// the (never shown) task panel and the jade reward controls laid out.
#include "rewards/jade_tasks.h"

#include "app/client.h"
#include "platform/colors.h"
#include "platform/gbk.h"
#include "platform/number_text.h"
#include "platform/process.h"
#include "platform/runtime_error.h"
#include "platform/window_design.h"
#include "platform/xml_doc.h"
#include "rewards/reward_controls.h"

namespace {
constexpr int JADE_FINISH_SHEET = 803;
constexpr int JADE_DIGIT_SHEET = 804;
constexpr int JADE_FRAME_SHEET = 805;
constexpr int JADE_STEP_MS = 100;
// A pale blue: the task name stays readable on the table's felt (a dark
// blue would not).
constexpr uint32_t COLOR_TASK_NAME = 0xFFE1D2;  // RGB (210, 225, 255)

// Every file defect throws RuntimeError with the file's name in front. InitJadeTask lets it out;
// InitJadeTaskAtIdle catches it.
[[noreturn]] void Defect(const std::string& what) { throw RuntimeError("jadetask.xml: " + what); }

// A missing attribute is a defect, but an empty one is accepted as empty text.
std::string Required(const XmlElement& element, const char* name) {
    const auto text = element.Attribute(name);
    if (!text) Defect(element.Name() + " has no " + name);
    return *text;
}

// The whole number nearest to the number the text begins with; nothing when
// it does not fit T.
template <std::integral T>
std::optional<T> Leading(const std::string& text) {
    // Text after the leading number is ignored. A number outside T's range gives nothing, which
    // the callers turn into a defect.
    return NearestWhole<T>(LeadingNumber(QString::fromLatin1(text.c_str())), OutOfRange::Reject);
}

// A 32-bit whole number that must be the attribute's whole text.
int32_t WholeLong(const XmlElement& element, const char* name) {
    // Unlike Leading, the number must be the whole text, so an attribute with trailing text is a
    // defect even when it begins with a number.
    const auto value = ParseNumber(QString::fromLatin1(Required(element, name).c_str()));
    const auto whole = value ? NearestWhole<int32_t>(*value, OutOfRange::Reject) : std::nullopt;
    if (!whole) Defect(element.Name() + " " + name + " is not a 32-bit number");
    return *whole;
}

// A row count `n`: a negative one is an empty table.
size_t RowCount(const XmlElement& element) {
    const auto n = Leading<int16_t>(Required(element, "n"));
    if (!n) Defect(element.Name() + " n is out of range");
    // For example, n="-3" or n="0" gives zero rows, and the table keeps only its empty row 0.
    return *n > 0 ? static_cast<size_t>(*n) : 0;
}

// There is always at least one part. An empty text gives one empty part, and "a;;b" gives "a", ""
// and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

int32_t PrizeNumber(const std::string& text) {
    const auto value = Leading<int32_t>(text);
    if (!value) Defect("a prize number is out of range");
    return *value;
}

// "kind:count;kind:count"; an empty text is a task without prize pairs.
void ReadPrize(JadeTask& task, const std::string& prize) {
    if (prize.empty()) return;
    for (const std::string& entry : Split(prize, ';')) {
        const std::vector<std::string> parts = Split(entry, ':');
        // An entry without ':' is a defect, and so is the empty entry after a trailing ';'. Parts
        // past the second are ignored, so "1:2:3" reads kind 1 and count 2.
        if (parts.size() < 2) Defect("a prize entry has no ':'");
        task.prize_kinds.push_back(PrizeNumber(parts[0]));
        task.prize_counts.push_back(PrizeNumber(parts[1]));
    }
    // For example, "5:100;7:2" gives kinds {5, 7}, counts {100, 2} and 2 pairs.
    task.prize_pairs = static_cast<int16_t>(task.prize_kinds.size());
}

JadeLevel ReadLevel(const XmlElement& element, size_t i) {
    // The attribute is read under the name "mutiple"; a value outside 0 to 255 is a defect.
    const auto multiple = Leading<uint8_t>(Required(element, "mutiple"));
    if (!multiple) Defect("mutiple is outside 0 to 255");
    // The level number is the row index i, not a value read from the file.
    return {static_cast<uint8_t>(i), WholeLong(element, "color"), *multiple};
}

JadeTask ReadTask(const XmlElement& element) {
    JadeTask task;
    task.id = WholeLong(element, "id");
    task.des = Required(element, "des");
    task.des2 = Required(element, "des2");
    ReadPrize(task, Required(element, "prize"));
    return task;
}

// The caption is given in UTF-8 and converted to GBK before it is set.
std::unique_ptr<Label> MakeTaskLabel(PictureBox& panel, const char* name, const char* caption, DesignRect rect,
                                     double font, uint32_t color) {
    auto label = std::make_unique<Label>(panel.Widget(), name);
    label->Move(rect.left, rect.top, rect.width, rect.height);
    label->SetCaption(gbk::FromUtf8(caption));
    label->SetTransparent(true);
    label->SetAlignment(2);
    label->SetFontSize(font);
    label->SetForeColor(color);
    return label;
}

}  // namespace

JadeTasks::JadeTasks(Client& client, HandEndSequence& handEnd) : client(client), handEnd(handEnd) {}
JadeTasks::~JadeTasks() = default;

void JadeTasks::MakeJadeControls() {
    // The panel is a child of the main form's Pic1. Only digit element 0 is made here;
    // ShowJadeReward adds the rest as a reward needs them.
    Pic_Jadetask = std::make_unique<PictureBox>(client.mainForm.Pic1.Widget(), "Pic_Jadetask");
    client.media.LoadFormPicture(*Pic_Jadetask, "MainForm");
    Pic_Jadetask->SetVisible(false);
    LbJadeprize = MakeTaskLabel(*Pic_Jadetask, "LbJadeprize", "翡翠任务描述", {8, 40, 177, 17}, 9.75, COLOR_WHITE);
    LbJadedesk = MakeTaskLabel(*Pic_Jadetask, "LbJadedesk", "最后一张牌出单3并获胜可获得", {8, 24, 185, 17}, 9.75,
                               COLOR_WHITE);
    laJadetaskname = MakeTaskLabel(*Pic_Jadetask, "laJadetaskname", "翡翠任务名称", {-16, 72, 185, 25}, 12,
                                   COLOR_TASK_NAME);
    APNG_Jadefinish = MakeSheetControl(client, "APNG_Jadefinish", JADE_FINISH_SHEET, 4, 4);
    APNG_JadeKuang = MakeSheetControl(client, "APNG_JadeKuang", JADE_FRAME_SHEET, 1, 1);
    APNG_JadeNum.push_back(MakeJadeDigit(0));
}

std::unique_ptr<APNG> JadeTasks::MakeJadeDigit(size_t index) {
    auto digit = MakeSheetControl(client, ArrayName("APNG_JadeNum", int(index)), JADE_DIGIT_SHEET, 1, 10);
    digit->SetWidth(22);
    digit->SetHeight(29);
    return digit;
}

// The timed jade reward is forgotten before the file is read. A defect thrown by LoadJadeTaskXml
// skips the layout and may leave the tables partly filled.
void JadeTasks::InitJadeTask() {
    g_jade_levels.resize(1);
    g_jade_tasks.resize(1);
    handEnd.ForgetJadeReward();
    LoadJadeTaskXml();
    LayOutJadeControls();
}

// The task panel, the reward controls' places and pictures, all hidden; no
// reward sequence left running.
void JadeTasks::LayOutJadeControls() {
    // The controls are made on the first layout only and reused after that.
    if (!Pic_Jadetask) MakeJadeControls();
    const double s = client.session.g_scale_x;
    // The position scales but the size stays 200 × 70. The panel is made visible here and hidden
    // again by HideJadeTaskPanel at the end.
    Pic_Jadetask->Move(680 * s, 88 * s, 200, 70);
    Pic_Jadetask->SetVisible(true);
    APNG& finish = *APNG_Jadefinish;
    finish.Pause();
    finish.SetVisible(false);
    finish.Move(340 * s, 171 * s, 350 * s, 350 * s);
    finish.ZOrder(0);
    // Each animation is restarted while hidden; ShowJadeReward restarts the finish animation at
    // its own interval.
    finish.Start(-1, JADE_STEP_MS);
    APNG& frame = *APNG_JadeKuang;
    frame.Pause();
    frame.SetVisible(false);
    // The frame sits 30 scaled units left of the finish animation with its top 50 above its
    // bottom. With s = 1 the frame goes to (310, 471).
    frame.Move(finish.Left() - 30 * s, finish.Top() + finish.Height() - 50 * s, 418, 86);
    frame.ZOrder(1);
    frame.Start(-1, JADE_STEP_MS);
    // Digit elements left from an earlier reward are released, and only element 0 is kept.
    APNG_JadeNum.resize(1);
    APNG& digit = *APNG_JadeNum[0];
    digit.Pause();
    digit.SetVisible(false);
    digit.Move(frame.Left() + 134 * s, frame.Top() + 30 * s, 22, 29);
    digit.ZOrder(0);
    HideJadeTaskPanel();
    // Any hand-end sequence still running is ended, which hides the reward displays and drops any
    // ready frame still to come.
    client.rewards.EndRewardSequence();
}

void JadeTasks::LoadJadeTaskXml() {
    g_jade_levels.resize(1);
    g_jade_tasks.resize(1);
    XmlDoc doc;
    // When the file is missing or does not load, both tables stay at their single empty row and no
    // defect is raised.
    if (!doc.Load(client.platform.process.ProgramFolder() + "/jadetask.xml")) return;
    const XmlElement root = doc.Root();
    if (const XmlElement rank = root.Child("rank")) {
        // The table gets n + 1 rows with row 0 empty. A missing "lvlK" child leaves row K at its
        // defaults, and children past n are ignored.
        g_jade_levels.assign(RowCount(rank) + 1, JadeLevel{});
        for (size_t i = 1; i < g_jade_levels.size(); ++i)
            if (const XmlElement level = rank.Child("lvl" + std::to_string(i))) g_jade_levels[i] = ReadLevel(level, i);
    }
    if (const XmlElement tasks = root.Child("task")) {
        g_jade_tasks.assign(RowCount(tasks) + 1, JadeTask{});
        for (size_t i = 1; i < g_jade_tasks.size(); ++i)
            if (const XmlElement task = tasks.Child("task_" + std::to_string(i))) g_jade_tasks[i] = ReadTask(task);
    }
}

void JadeTasks::HideJadeTaskPanel() {
    if (Pic_Jadetask) Pic_Jadetask->SetVisible(false);
}

// Only the start-up ends on a damaged file: at idle the tables stay empty and
// the controls are laid out as usual.
void JadeTasks::InitJadeTaskAtIdle() {
    try {
        InitJadeTask();
    } catch (const RuntimeError&) {
        g_jade_levels.resize(1);
        g_jade_tasks.resize(1);
        LayOutJadeControls();
        client.LogUnknown("jadetask", 0);
    }
}
