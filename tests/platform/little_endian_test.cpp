/*
 * Checks ReadLittleEndian and WriteLittleEndian at 16, 32 and 64 bits: the byte at the lowest
 * address is the least significant, so {0x01, 0x02} reads as 0x0201, and a write touches only
 * sizeof(T) bytes.
 */
#include "platform/little_endian.h"

#include <array>
#include <gtest/gtest.h>

TEST(LittleEndian, LowestByteFirstAtEveryWidth) {
    const std::array<uint8_t, 9> bytes = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0xF8, 0xAA};
    EXPECT_EQ(ReadLittleEndian<uint16_t>(bytes.data()), 0x0201u);
    EXPECT_EQ(ReadLittleEndian<uint32_t>(bytes.data() + 4), 0xF8070605u);
    EXPECT_EQ(ReadLittleEndian<uint64_t>(bytes.data()), 0xF807060504030201u);

    std::array<uint8_t, 9> out{};
    out.fill(0xAA);
    WriteLittleEndian<uint32_t>(out.data(), 0xF1120F20u);
    WriteLittleEndian<uint16_t>(out.data() + 4, 0xF120u);
    // The byte past what was written stays as it was.
    EXPECT_EQ(out, (std::array<uint8_t, 9>{0x20, 0x0F, 0x12, 0xF1, 0x20, 0xF1, 0xAA, 0xAA, 0xAA}));
    // This fills the first eight bytes; out[8] is still 0xAA, like bytes[8], so the arrays become
    // equal.
    WriteLittleEndian<uint64_t>(out.data(), 0xF807060504030201u);
    EXPECT_EQ(out, bytes);
}
