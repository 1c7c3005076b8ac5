// The plug-in's members as the other subsystems call them.
#include "app/client.h"
#include "props/plugin_values.h"

void Props::rec_state(int16_t kind, bool flag, int16_t pos) {
    if (Prop_GameDll) Prop_GameDll->rec_state(kind, flag, pos);
}

bool Props::SetUserinfo(const std::string& nickname, const std::string& account, uint8_t seat, int16_t position,
                        bool member, uint8_t sex, const std::string& title, const std::string& avatar) {
    if (!Prop_GameDll) return true;
    const mjtable_props_user user{PluginText(nickname), PluginText(account), seat, position, member ? 1 : 0,
                                  sex, PluginText(title), PluginText(avatar)};
    return Prop_GameDll->SetUserinfo(&user) != 0;
}

bool Props::ShowVrVideo(int16_t position, bool show, int16_t kind) {
    return Prop_GameDll && Prop_GameDll->ShowVrVideo(position, show ? 1 : 0, kind) != 0;
}

void Props::SetKeyDown(int16_t key) {
    if (Prop_GameDll) Prop_GameDll->SetKeyDown(key);
}

void Props::setbankstate(int16_t state) {
    if (Prop_GameDll) Prop_GameDll->setbankstate(state);
}

void Props::UpdataMyProp(bool flag) {
    if (Prop_GameDll) Prop_GameDll->UpdataMyProp(flag ? 1 : 0);
}

void Props::FixBuffPos() {
    if (Prop_GameDll) Prop_GameDll->FixBuffPos();
}

void Props::Rec_MSG(const FrameReader& frame) {
    if (Prop_GameDll) Prop_GameDll->Rec_MSG(frame.Bytes().data(), FRAME_SIZE);
}

void Props::ClearUser(int16_t position) {
    if (Prop_GameDll) Prop_GameDll->ClearUser(position);
}

void Props::InitShowEnd() {
    if (Prop_GameDll) Prop_GameDll->InitShowEnd();
}

void Props::InitShowNext(bool first_deal) {
    if (Prop_GameDll) Prop_GameDll->InitShowNext(first_deal ? 1 : 0);
}

void Props::ShowGif(bool shown) {
    if (Prop_GameDll) Prop_GameDll->ShowGif(1, shown ? 1 : 0);
}

bool Props::Ainit(const std::string& file) {
    return Prop_GameDll && Prop_GameDll->Ainit(PluginText(file)) != 0;
}

void Props::Reject(const std::string& member) { client.LogUnknown("plugin", member); }
