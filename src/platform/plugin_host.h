#pragma once
// The props plug-in's shared library, loaded only by its absolute path in the
// program folder's plug-in folder: nothing is registered, and nothing is
// looked up in the working folder or the library search path.
#include "mjtable/props_plugin.h"

#include <string>

class PluginHost {
public:
    PluginHost() = default;
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;

    // The file a plug-in must be: <program folder>/plugin/props.so.
    static std::string PluginPath(const std::string& program_folder);
    // The plug-in's table for MJTABLE_PROPS_VERSION; nullptr when the file is
    // missing, does not load, lacks the entry, answers no table, another
    // version or a table with a member missing. A loaded library stays loaded
    // for the rest of the process.
    const mjtable_props_api* Load(const std::string& program_folder);
    // Why the last Load answered nullptr, for the log, with the loader's own
    // reason or the missing member's name; empty after a success.
    const std::string& Failure() const { return failure_; }

private:
    const mjtable_props_api* Fail(const std::string& why);
    std::string failure_;
};
