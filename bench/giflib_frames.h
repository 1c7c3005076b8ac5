#pragma once
// The reference decoder: giflib reads the whole file (DGifSlurp), then every
// frame is composed to 32-bit pixels on a canvas of the logical screen, with
// the disposal methods and transparency, as our player composes them.
#include <QByteArray>
#include <cstdint>
#include <functional>

// Calls `frame` with the composed canvas (rows `width` pixels apart) after
// each frame; false when giflib refuses the file.
bool GiflibFrames(const QByteArray& file, const std::function<void(const uint32_t* canvas, int width)>& frame);
