#pragma once
// Texts of a match frame, GBK.
//   MatchText: from a fixed offset to the end of its region (offset 255
//   unless told), ended early by a zero byte; a lead byte at the region's
//   last byte takes its second byte from the byte after it.
//   MatchField: a field of its own bytes, ended early by a zero byte; a lead
//   byte left without its second byte at its end is dropped, so the field
//   takes no byte of the next one and a text joined after it stays whole.
#include "connection/frame.h"
#include "platform/gbk.h"

#include <string>

constexpr int TEXT_REGION_END = 256;

inline std::string MatchText(const FrameReader& frame, int from, int end = TEXT_REGION_END) {
    std::string text = frame.Text(from, end);
    if (from + static_cast<int>(text.size()) < end) return text;
    const uint8_t next = frame.Byte(end);
    if (gbk::EndsInLoneLeadByte(text) && next != 0) text += static_cast<char>(next);
    return text;
}

inline std::string MatchField(const FrameReader& frame, int from, int end) {
    return std::string(gbk::WithoutLoneLeadByte(frame.Text(from, end)));
}
