#pragma once
// A text of a match frame: GBK from a fixed offset to the end of its region
// (offset 255 unless told), ended early by a zero byte; a lead byte at the
// region's last byte takes its second byte from the byte after it.
#include "connection/frame.h"
#include "platform/gbk.h"

#include <string>

constexpr int TEXT_REGION_END = 256;

inline std::string MatchText(const FrameReader& frame, int from, int end = TEXT_REGION_END) {
    std::string text = frame.Text(from, end);
    if (from + static_cast<int>(text.size()) < end) return text;
    size_t last = 0;
    for (size_t at = 0; at < text.size(); at += gbk::CharBytes(text, at)) last = at;
    const uint8_t next = frame.Byte(end);
    if (!text.empty() && last == text.size() - 1 && gbk::IsLeadByte(text[last]) && next != 0)
        text += static_cast<char>(next);
    return text;
}
