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

inline bool EndsInLoneLeadByte(const std::string& text) {
    size_t last = 0;
    for (size_t at = 0; at < text.size(); at += gbk::CharBytes(text, at)) last = at;
    return !text.empty() && last == text.size() - 1 && gbk::IsLeadByte(text[last]);
}

inline std::string MatchText(const FrameReader& frame, int from, int end = TEXT_REGION_END) {
    std::string text = frame.Text(from, end);
    if (from + static_cast<int>(text.size()) < end) return text;
    const uint8_t next = frame.Byte(end);
    if (EndsInLoneLeadByte(text) && next != 0) text += static_cast<char>(next);
    return text;
}

inline std::string MatchField(const FrameReader& frame, int from, int end) {
    std::string text = frame.Text(from, end);
    if (EndsInLoneLeadByte(text)) text.pop_back();
    return text;
}
