// Loading, shutting down and the per-hand reset of the props plug-in.
#include "app/client.h"
#include "platform/clock.h"
#include "platform/mouse_events.h"
#include "platform/native_window.h"
#include "platform/process.h"
#include "props/plugin_values.h"
#include "table/placement.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int BOX_IMAGES = 15;

QImage DecodePicture(const mjtable_props_picture& picture) {
    if (picture.length <= 0) return {};
    return QImage::fromData(picture.bytes, picture.length);
}

bool PictureFits(const mjtable_props_picture& picture) {
    return picture.length >= 0 && picture.length <= MJTABLE_PROPS_PICTURE_MAX && (picture.bytes || picture.length == 0);
}

template <size_t N>
std::array<int32_t, N> Values(const int32_t (&from)[N]) {
    std::array<int32_t, N> to{};
    std::copy(std::begin(from), std::end(from), to.begin());
    return to;
}

}  // namespace

bool Props::InitPropPlugin() {
    Table& table = client.table;
    table.Bank->SetVisible(true);
    table.Bank->ZOrder(0);
    client.mainForm.KeyPreview = true;
    Clock& clock = client.platform.clock;
    clock.Randomize(static_cast<uint32_t>(clock.SecondsSinceMidnight()));
    g_prize_names.fill({});
    const bool active = client.connection.g_table_active != 0;
    if (!Prop_GameDll && Prop_GameDllState == PROP_STATE_NONE && active && !CreatePlugin()) {
        Prop_GameDllState = PROP_STATE_OFF;
        return false;
    }
    if (!Prop_GameDll || !active) {
        Prop_GameDllState = PROP_STATE_OFF;
        return false;
    }
    // Off while the plug-in initialises: one that throws inside ends the load
    // and stays off.
    Prop_GameDllState = PROP_STATE_OFF;
    loading_ = true;
    const bool ready = CallInitdll();
    const bool taken = ready && loading_ && ReadBoxes();
    if (!std::exchange(loading_, false)) return false;
    if (!ready) {
        g_prop_buffer_on = false;
        Prop_GameDllState = PROP_STATE_NONE;
        Prop_GameDll = nullptr;
        return false;
    }
    if (!taken) return false;
    table.ImgProp[0]->SetVisible(false);
    table.ImgProp[0]->SetEnabled(false);
    LoadBoxImages();
    g_prop_buffer_on = true;
    return true;
}

// Only the plug-in folder's library, by its absolute path; a file that is
// there but is no plug-in of this client is logged.
bool Props::CreatePlugin() {
    Prop_GameDll = host.Load(client.platform.process.ProgramFolder());
    if (!Prop_GameDll && host.Failure() != "missing") Reject("load " + host.Failure());
    return Prop_GameDll != nullptr;
}

bool Props::CallInitdll() {
    const Connection& connection = client.connection;
    const std::string kind = "DLL", name = "newvrp";
    // The table surface's own window: the places the plug-in is given and
    // gives are the surface's, so its windows stand where the client's own
    // controls do, whatever frame the table window has around the surface.
    const uint64_t surface = NativeWindow(client.mainForm.Pic1);
    const mjtable_props_init init{PluginText(connection.g_launch_user), PluginText(connection.g_launch_key),
                                  PluginText(kind), surface,
                                  PluginText(name), client.session.g_scale_y == 1.0f ? 1 : 2,
                                  connection.g_launch_field15};
    return Call("Initdll", 0, [&](const mjtable_props_api& api) { return api.Initdll(&init); }) != 0;
}

// The box layout; an answer the client cannot keep leaves the plug-in off.
bool Props::ReadBoxes() {
    mjtable_props_boxes out{};
    const bool on = Call("GetBaoInfo", 0, [&](const mjtable_props_api& api) { return api.GetBaoInfo(&out); }) != 0;
    if (!loading_) return false;
    if (!FitsInt16(out.box_timer[0]) || !FitsInt16(out.box_timer[1]) || !PictureFits(out.box_picture) ||
        !PictureFits(out.prize_picture)) {
        Reject("GetBaoInfo");
        return false;
    }
    for (int k = 0; k < BOX_IMAGES; ++k) boxes.g_box_pos[k] = Values(out.box_pos[k]);
    boxes.g_box_centre = Values(out.box_centre);
    for (int k = 0; k < 4; ++k) boxes.g_prize_target[k] = Values(out.prize_target[k]);
    boxes.g_box_label_pos = Values(out.box_label_pos);
    boxes.g_box_timer = {static_cast<int16_t>(out.box_timer[0]), static_cast<int16_t>(out.box_timer[1])};
    boxes.g_box_picture = DecodePicture(out.box_picture);
    boxes.g_box_size = Values(out.box_size);
    boxes.g_prize_picture = DecodePicture(out.prize_picture);
    boxes.g_prize_size = Values(out.prize_size);
    Prop_GameDllState = on ? PROP_STATE_BOXES : PROP_STATE_READY;
    return true;
}

// Each added box is a copy of element 0, which stretches its picture to the
// box's size and has the box's mouse pointer.
void Props::LoadBoxImages() {
    auto& images = client.table.ImgProp;
    QWidget* surface = images[0]->Widget()->parentWidget();
    while (static_cast<int>(images.size()) < BOX_IMAGES) {
        auto image = std::make_unique<Image>(surface, ArrayName("ImgProp", static_cast<int>(images.size())));
        CopyElement(*image, *images[0]);
        image->SetEnabled(false);
        images.push_back(std::move(image));
    }
    WireBoxClicks();
}

void Props::WireBoxClicks() {
    box_clicks_.clear();
    auto& images = client.table.ImgProp;
    for (size_t k = 0; k < images.size(); ++k)
        box_clicks_.push_back(std::make_unique<MouseEvents>(
            *images[k], nullptr, [this, k] { ImgProp_Click(static_cast<int16_t>(k)); }));
}

void Props::UnloadBoxImages() {
    box_clicks_.clear();
    client.table.ImgProp.resize(1);
}

void Props::HideBoxImages() {
    for (auto& image : client.table.ImgProp) {
        image->SetVisible(false);
        image->SetEnabled(false);
    }
}

void Props::ExitPropPlugin(int16_t reason) {
    if (!Loaded()) return;
    ShutDown(reason);
    DropWaitingResult();
}

void Props::ShutDown(int16_t reason) {
    Prop_GameDllState = PROP_STATE_NONE;
    g_prop_buffer_on = false;
    TimerProp.SetEnabled(false);
    g_box_state = 0;
    g_prize_running = 0;
    UnloadBoxImages();
    Image& first = *client.table.ImgProp[0];
    first.SetVisible(false);
    first.SetEnabled(false);
    HidePropLabel();
    ShowSeatPictures();
    // Last, with the state already 0: a plug-in that throws here is not
    // called again.
    Guarded("InitExit", 0, [&](const mjtable_props_api& api) {
        api.InitExit(reason);
        return 0;
    });
}

void Props::DropWaitingResult() {
    g_prop_result_on = g_prop_score_due = g_prop_timer_flag = 0;
    g_score_polls = 0;
    board_due_ = boxes_due_ = false;
    ClearResults();
}

void Props::HideSeatPicture(int position) {
    if (!Loaded()) return;
    Image& picture = *client.table.Tou.at(position);
    picture.SetVisible(false);
    picture.SetEnabled(false);
    seat_hidden_.at(position) = true;
}

void Props::ShowSeatPictures() {
    for (int position = 0; position < 4; ++position) {
        if (!seat_hidden_[position]) continue;
        Image& picture = *client.table.Tou[position];
        picture.SetVisible(true);
        picture.SetEnabled(true);
        seat_hidden_[position] = false;
    }
}

void Props::ResetPropShow() {
    if (g_prop_flag) return;
    g_prop_flag = -1;
    HideBoxImages();
    if (client.table.LbProp->Visible()) HidePropLabel();
    InitShowNext(true);
    g_prop_result_names.fill({});
    g_prop_result_scores.fill(0);
}

// The hand-over, the boxes and their prize count end in the hand's board:
// stopped here, they still owe it.
void Props::TurnOff(bool for_table) {
    if (Loaded()) {
        ShutDown(0);
        ShowResult();
        DropWaitingResult();
    }
    Prop_GameDllState = PROP_STATE_OFF;
    off_for_table_ = for_table;
}

void Props::ResetToIdle() {
    ExitPropPlugin(0);
    DropWaitingResult();
    if (off_for_table_) Prop_GameDllState = PROP_STATE_NONE;
    off_for_table_ = false;
}
