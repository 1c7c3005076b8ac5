// A shared library whose entry answers a table of this version with every
// member left unset.
#include "mjtable/props_plugin.h"

namespace {
mjtable_props_api Unset() {
    mjtable_props_api table{};
    table.version = MJTABLE_PROPS_VERSION;
    return table;
}
const mjtable_props_api g_table = Unset();
}  // namespace

extern "C" const mjtable_props_api* mjtable_props_entry(int32_t) { return &g_table; }
