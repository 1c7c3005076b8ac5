#pragma once
// The client's one CJK font: the program's font, and the face drawn where a
// face the design names is missing.
inline constexpr char CJK_FONT[] = "WenQuanYi Micro Hei";
