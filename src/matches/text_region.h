#pragma once
// A text of a match frame: GBK from a fixed offset to offset 255, ended early
// by a zero byte; a lead byte at 255 takes its second byte from 256.
#include "connection/frame.h"
#include "platform/gbk.h"

#include <string>

constexpr int TEXT_REGION_END = 256;

inline std::string MatchText(const FrameReader& frame, int from) {
    std::string text = frame.Text(from, TEXT_REGION_END);
    if (from + static_cast<int>(text.size()) < TEXT_REGION_END) return text;
    size_t last = 0;
    for (size_t at = 0; at < text.size(); at += gbk::CharBytes(text, at)) last = at;
    const uint8_t next = frame.Byte(TEXT_REGION_END);
    if (!text.empty() && last == text.size() - 1 && gbk::IsLeadByte(text[last]) && next != 0)
        text += static_cast<char>(next);
    return text;
}
