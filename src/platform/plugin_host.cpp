#include "platform/plugin_host.h"

#include <dlfcn.h>

#include <filesystem>

namespace {

bool EveryMemberSet(const mjtable_props_api& t) {
    const void* members[] = {
        reinterpret_cast<const void*>(t.Initdll),      reinterpret_cast<const void*>(t.GetBaoInfo),
        reinterpret_cast<const void*>(t.CheckSendBuff), reinterpret_cast<const void*>(t.GetSendBuff),
        reinterpret_cast<const void*>(t.GetScoreInfo), reinterpret_cast<const void*>(t.InitShowEnd),
        reinterpret_cast<const void*>(t.InitShowNext), reinterpret_cast<const void*>(t.ShowGif),
        reinterpret_cast<const void*>(t.Rec_MSG),      reinterpret_cast<const void*>(t.SetUserinfo),
        reinterpret_cast<const void*>(t.ClearUser),    reinterpret_cast<const void*>(t.rec_state),
        reinterpret_cast<const void*>(t.Ainit),        reinterpret_cast<const void*>(t.SetKeyDown),
        reinterpret_cast<const void*>(t.setbankstate), reinterpret_cast<const void*>(t.FixBuffPos),
        reinterpret_cast<const void*>(t.ShowVrVideo),  reinterpret_cast<const void*>(t.UpdataMyProp),
        reinterpret_cast<const void*>(t.InitExit),
    };
    for (const void* member : members)
        if (!member) return false;
    return true;
}

}  // namespace

std::string PluginHost::PluginPath(const std::string& program_folder) {
    return program_folder + "/plugin/props.so";
}

const mjtable_props_api* PluginHost::Load(const std::string& program_folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path path = fs::absolute(PluginPath(program_folder), error);
    if (error || !fs::is_regular_file(path, error)) return Fail("missing");
    // A path with a '/' is opened as it stands, never searched for.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return Fail("not loaded");
    const auto entry = reinterpret_cast<mjtable_props_entry_fn>(dlsym(library, MJTABLE_PROPS_ENTRY));
    if (!entry) return Fail("no entry");
    const mjtable_props_api* table = entry(MJTABLE_PROPS_VERSION);
    if (!table) return Fail("no table");
    if (table->version != MJTABLE_PROPS_VERSION) return Fail("version " + std::to_string(table->version));
    if (!EveryMemberSet(*table)) return Fail("member missing");
    failure_.clear();
    return table;
}

const mjtable_props_api* PluginHost::Fail(const std::string& why) {
    failure_ = why;
    return nullptr;
}
