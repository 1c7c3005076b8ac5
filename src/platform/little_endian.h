#pragma once
// Numbers stored lowest byte first, as the hall records, sound files and the
// little-endian fields of frames hold them. The caller checks the room.
#include <concepts>
#include <cstddef>
#include <cstdint>

template <std::unsigned_integral T>
constexpr T ReadLittleEndian(const void* from) {
    const auto* bytes = static_cast<const uint8_t*>(from);
    T value = 0;
    for (size_t i = sizeof(T); i-- > 0;) value = static_cast<T>(value << 8 | bytes[i]);
    return value;
}

template <std::unsigned_integral T>
constexpr void WriteLittleEndian(void* to, T value) {
    auto* bytes = static_cast<uint8_t*>(to);
    for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}
