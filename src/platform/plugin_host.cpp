/*
 * Loads the props plug-in from its fixed path, resolves its entry, asks it for the table of
 * MJTABLE_PROPS_VERSION and checks that table's version and members before handing it out. Every
 * failing step goes through Fail, which records a reason in failure_ and answers nullptr, while
 * success clears failure_, so Failure describes the latest Load. The library handle is held only
 * in a local variable and is never closed.
 */
#include "platform/plugin_host.h"

#include <dlfcn.h>

#include <filesystem>
#include <utility>

namespace {

// The name of the first member the table leaves unset, or nullptr.
const char* MissingMember(const mjtable_props_api& t) {
    // Function pointers are cast to const void* only to test them for null; when several are
    // unset, only the earliest one in this list is named.
    const std::pair<const char*, const void*> members[] = {
        {"Initdll", reinterpret_cast<const void*>(t.Initdll)},
        {"GetBaoInfo", reinterpret_cast<const void*>(t.GetBaoInfo)},
        {"CheckSendBuff", reinterpret_cast<const void*>(t.CheckSendBuff)},
        {"GetSendBuff", reinterpret_cast<const void*>(t.GetSendBuff)},
        {"GetScoreInfo", reinterpret_cast<const void*>(t.GetScoreInfo)},
        {"InitShowEnd", reinterpret_cast<const void*>(t.InitShowEnd)},
        {"InitShowNext", reinterpret_cast<const void*>(t.InitShowNext)},
        {"ShowGif", reinterpret_cast<const void*>(t.ShowGif)},
        {"Rec_MSG", reinterpret_cast<const void*>(t.Rec_MSG)},
        {"SetUserinfo", reinterpret_cast<const void*>(t.SetUserinfo)},
        {"ClearUser", reinterpret_cast<const void*>(t.ClearUser)},
        {"rec_state", reinterpret_cast<const void*>(t.rec_state)},
        {"Ainit", reinterpret_cast<const void*>(t.Ainit)},
        {"SetKeyDown", reinterpret_cast<const void*>(t.SetKeyDown)},
        {"setbankstate", reinterpret_cast<const void*>(t.setbankstate)},
        {"FixBuffPos", reinterpret_cast<const void*>(t.FixBuffPos)},
        {"ShowVrVideo", reinterpret_cast<const void*>(t.ShowVrVideo)},
        {"UpdataMyProp", reinterpret_cast<const void*>(t.UpdataMyProp)},
        {"InitExit", reinterpret_cast<const void*>(t.InitExit)},
    };
    for (const auto& [name, member] : members)
        if (!member) return name;
    return nullptr;
}

// What the loader says of its last failure.
std::string LoaderReason() {
    // dlerror also clears the error it reports, and answers null when nothing was recorded since
    // the last call.
    const char* reason = dlerror();
    return reason ? reason : "no reason given";
}

}  // namespace

std::string PluginHost::PluginPath(const std::string& program_folder) {
    // No separator is added or removed, so a folder of "/opt/mj" gives "/opt/mj/plugin/props.so".
    return program_folder + "/plugin/props.so";
}

const mjtable_props_api* PluginHost::Load(const std::string& program_folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path path = fs::absolute(PluginPath(program_folder), error);
    // A directory or other non-regular file at the path also counts as missing, as does an error
    // from either filesystem call.
    if (error || !fs::is_regular_file(path, error)) return Fail("missing");
    // A path with a '/' is opened as it stands, never searched for.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return Fail("not loaded: " + LoaderReason());
    // Clears any earlier error so that a failed dlsym reports its own reason.
    dlerror();
    const auto entry = reinterpret_cast<mjtable_props_entry_fn>(dlsym(library, MJTABLE_PROPS_ENTRY));
    if (!entry) return Fail("no entry: " + LoaderReason());
    const mjtable_props_api* table = entry(MJTABLE_PROPS_VERSION);
    if (!table) return Fail("no table");
    // The entry is told the version it must serve, yet its table may still carry another, so the
    // version is checked again here.
    if (table->version != MJTABLE_PROPS_VERSION) return Fail("version " + std::to_string(table->version));
    if (const char* missing = MissingMember(*table)) return Fail(std::string("member missing: ") + missing);
    failure_.clear();
    return table;
}

const mjtable_props_api* PluginHost::Fail(const std::string& why) {
    failure_ = why;
    return nullptr;
}
