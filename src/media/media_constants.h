#pragma once
// Constants shared by the media routines.
#include <QRgb>

// The drawn controls' background and mask colour, red (&HFF).
constexpr QRgb kRed = 0xFF0000;
// No drawn text is smaller than this, in points.
constexpr int kSmallestFont = 8;
// The GIF format's LZW code space: codes are at most 12 bits wide.
constexpr int kMaxCodes = 4096;
