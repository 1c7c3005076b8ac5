// A shared library whose entry answers a table of this version with every
// member left unset.
#include "mjtable/props_plugin.h"

namespace {
const mjtable_props_api g_table{MJTABLE_PROPS_VERSION};
}  // namespace

extern "C" const mjtable_props_api* mjtable_props_entry(int32_t) { return &g_table; }
