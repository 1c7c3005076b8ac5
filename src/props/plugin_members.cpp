// The plug-in's members as the other subsystems call them, all through one
// gate: a plug-in that is not loaded hears nothing, and an exception out of
// a member stops at this boundary.
#include "app/client.h"
#include "props/plugin_values.h"

#include <exception>
#include <utility>

int32_t Props::Call(const char* member, int32_t fallback, const PluginCall& call) {
    if (!Loaded() && !loading_) return fallback;
    return Guarded(member, fallback, call);
}

int32_t Props::Guarded(const char* member, int32_t fallback, const PluginCall& call) {
    if (!Prop_GameDll) return fallback;
    try {
        return call(*Prop_GameDll);
    } catch (const std::exception& error) {
        PluginThrew(member, error.what());
    } catch (...) {
        PluginThrew(member, "");
    }
    return fallback;
}

void Props::Tell(const char* member, const std::function<void(const mjtable_props_api&)>& call) {
    Call(member, 0, [&](const mjtable_props_api& api) {
        call(api);
        return 0;
    });
}

// The table plays on without the plug-in; the next table may load it again,
// unless it threw while it initialised: then it is never called again, as one
// that cannot be loaded, and is never initialised twice without InitExit.
void Props::PluginThrew(const char* member, const std::string& what) {
    Reject(std::string(member) + " threw" + (what.empty() ? "" : ": " + what));
    TurnOff(!std::exchange(loading_, false));
}

void Props::rec_state(mjtable_props_state_kind kind, bool flag, int16_t pos) {
    Tell("rec_state", [&](const mjtable_props_api& api) { api.rec_state(kind, flag, pos); });
}

bool Props::SetUserinfo(const std::string& nickname, const std::string& account, uint8_t seat, int16_t position,
                        bool member, uint8_t sex, const std::string& title, const std::string& avatar) {
    const mjtable_props_user user{PluginText(nickname), PluginText(account), seat, position, member ? 1 : 0,
                                  sex, PluginText(title), PluginText(avatar)};
    // Only the plug-in's own false refuses the player.
    return Call("SetUserinfo", 1, [&](const mjtable_props_api& api) { return api.SetUserinfo(&user); }) != 0;
}

bool Props::ShowVrVideo(int16_t position, bool show, int16_t kind) {
    return Call("ShowVrVideo", 0, [&](const mjtable_props_api& api) {
               return api.ShowVrVideo(position, show ? 1 : 0, kind);
           }) != 0;
}

void Props::SetKeyDown(int16_t key) {
    Tell("SetKeyDown", [&](const mjtable_props_api& api) { api.SetKeyDown(key); });
}

void Props::setbankstate(int16_t state) {
    Tell("setbankstate", [&](const mjtable_props_api& api) { api.setbankstate(state); });
}

void Props::UpdataMyProp(bool flag) {
    Tell("UpdataMyProp", [&](const mjtable_props_api& api) { api.UpdataMyProp(flag ? 1 : 0); });
}

void Props::FixBuffPos() {
    Tell("FixBuffPos", [](const mjtable_props_api& api) { api.FixBuffPos(); });
}

void Props::Rec_MSG(const FrameReader& frame) {
    Tell("Rec_MSG", [&](const mjtable_props_api& api) { api.Rec_MSG(frame.Bytes().data(), FRAME_SIZE); });
}

void Props::ClearUser(int16_t position) {
    Call("ClearUser", 0, [&](const mjtable_props_api& api) { return api.ClearUser(position); });
}

void Props::InitShowEnd() {
    Tell("InitShowEnd", [](const mjtable_props_api& api) { api.InitShowEnd(); });
}

void Props::InitShowNext(bool first_deal) {
    Tell("InitShowNext", [&](const mjtable_props_api& api) { api.InitShowNext(first_deal ? 1 : 0); });
}

void Props::ShowGif(bool shown) {
    Tell("ShowGif", [&](const mjtable_props_api& api) { api.ShowGif(1, shown ? 1 : 0); });
}

bool Props::Ainit(const std::string& file) {
    return Call("Ainit", 0, [&](const mjtable_props_api& api) { return api.Ainit(PluginText(file)); }) != 0;
}

void Props::Reject(const std::string& member) { client.LogUnknown("plugin", member); }
