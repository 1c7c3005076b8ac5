#pragma once
// Values crossing the plug-in interface: the client's texts handed in, and
// the plug-in's texts and numbers checked before the client takes them.
#include "mjtable/props_plugin.h"

#include <cstdint>
#include <string>

inline mjtable_props_text PluginText(const std::string& gbk) {
    return {gbk.data(), static_cast<int32_t>(gbk.size())};
}

// False for a text with no proper end: a negative or oversized length, or
// no bytes behind a length.
inline bool ReadPluginText(const mjtable_props_text& text, std::string& out) {
    if (text.length < 0 || text.length > MJTABLE_PROPS_TEXT_MAX || (!text.bytes && text.length > 0)) return false;
    out.assign(text.bytes ? text.bytes : "", static_cast<size_t>(text.length));
    return true;
}

// The client keeps the plug-in's counts and answers in 16 bits.
inline bool FitsInt16(int32_t value) { return value >= INT16_MIN && value <= INT16_MAX; }
