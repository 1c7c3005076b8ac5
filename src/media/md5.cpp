/*
 * Computes MD5 digests incrementally. Update keeps any partial 64-byte block in buffer_ and passes
 * each full block to Block, which mixes it into the four state_ words; count_ totals the bytes
 * fed. HexDigest adds the padding through Update, so the last blocks take the same path, then
 * prints the state_ words. Because HexDigest changes the object, a second call or a later Update
 * gives a different result. The three free functions each hash one input with a fresh Md5.
 */
#include "media/md5.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>

namespace {

// The four rounds of RFC 1321, one step each. F and G are written in forms
// with shorter dependency chains than the RFC's (same values).
inline void F(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t k, int s) {
    a += (d ^ (b & (c ^ d))) + x + k;
    a = std::rotl(a, s) + b;
}
inline void G(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t k, int s) {
    // The two terms never share a set bit (one needs d clear, the other d set), so adding them
    // separately gives the same sum as the RFC's OR.
    a += (~d & c) + x + k;
    a += d & b;
    a = std::rotl(a, s) + b;
}
inline void H(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t k, int s) {
    a += (b ^ c ^ d) + x + k;
    a = std::rotl(a, s) + b;
}
inline void I(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t k, int s) {
    a += (c ^ (b | ~d)) + x + k;
    a = std::rotl(a, s) + b;
}

inline uint32_t LoadLittleEndian(const uint8_t* bytes) {
    uint32_t word;
    std::memcpy(&word, bytes, 4);
    // MD5 reads each word lowest byte first, so on a big-endian host the copied word is
    // byte-swapped to give the same value on every host.
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap32(word);
    return word;
}

constexpr char kHexDigits[] = "0123456789abcdef";

}  // namespace

Md5::Md5() : state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, buffer_{} {}

void Md5::Update(const uint8_t* data, size_t size) {
    if (size == 0) return;
    // Bytes already waiting in buffer_, read before count_ grows.
    size_t used = count_ % 64;
    count_ += size;
    if (used > 0) {
        const size_t take = std::min(size, 64 - used);
        std::memcpy(buffer_ + used, data, take);
        data += take;
        size -= take;
        // Still short of a full block: the bytes wait in buffer_ for a later call.
        if (used + take < 64) return;
        Block(buffer_);
    }
    for (; size >= 64; data += 64, size -= 64) Block(data);
    // buffer_ holds nothing here, since either used was 0 or its block has just been processed, so
    // the remainder of under 64 bytes starts at its front.
    if (size > 0) std::memcpy(buffer_, data, size);
}

std::string Md5::HexDigest() {
    // Taken before padding, because the Update below adds the padding to count_.
    const uint64_t bits = count_ * 8;
    // One 0x80 byte, zeros up to 56 modulo 64, then the bit length, lowest byte first.
    uint8_t tail[72] = {0x80};
    // For 10 bytes, pad is 46: Update gets 54 bytes and the total reaches 64. For 60 bytes, pad is
    // 60: Update gets 68 bytes and the total reaches 128. The largest case, 56 bytes waiting,
    // needs 64 + 8 = 72, the size of tail.
    const size_t pad = (count_ % 64 < 56 ? 56 : 120) - count_ % 64;
    for (int i = 0; i < 8; ++i) tail[pad + i] = static_cast<uint8_t>(bits >> (8 * i));
    Update(tail, pad + 8);

    std::string hex;
    hex.reserve(32);
    for (const uint32_t word : state_)
        for (int i = 0; i < 4; ++i) {
            // Each state word gives its bytes lowest first, two hex digits per byte, high nibble
            // first.
            const uint8_t byte = static_cast<uint8_t>(word >> (8 * i));
            hex += kHexDigits[byte >> 4];
            hex += kHexDigits[byte & 15];
        }
    return hex;
}

void Md5::Block(const uint8_t* block) {
    uint32_t x[16];
    for (int i = 0; i < 16; ++i) x[i] = LoadLittleEndian(block + 4 * i);
    uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];

    F(a, b, c, d, x[0], 0xd76aa478, 7);
    F(d, a, b, c, x[1], 0xe8c7b756, 12);
    F(c, d, a, b, x[2], 0x242070db, 17);
    F(b, c, d, a, x[3], 0xc1bdceee, 22);
    F(a, b, c, d, x[4], 0xf57c0faf, 7);
    F(d, a, b, c, x[5], 0x4787c62a, 12);
    F(c, d, a, b, x[6], 0xa8304613, 17);
    F(b, c, d, a, x[7], 0xfd469501, 22);
    F(a, b, c, d, x[8], 0x698098d8, 7);
    F(d, a, b, c, x[9], 0x8b44f7af, 12);
    F(c, d, a, b, x[10], 0xffff5bb1, 17);
    F(b, c, d, a, x[11], 0x895cd7be, 22);
    F(a, b, c, d, x[12], 0x6b901122, 7);
    F(d, a, b, c, x[13], 0xfd987193, 12);
    F(c, d, a, b, x[14], 0xa679438e, 17);
    F(b, c, d, a, x[15], 0x49b40821, 22);

    G(a, b, c, d, x[1], 0xf61e2562, 5);
    G(d, a, b, c, x[6], 0xc040b340, 9);
    G(c, d, a, b, x[11], 0x265e5a51, 14);
    G(b, c, d, a, x[0], 0xe9b6c7aa, 20);
    G(a, b, c, d, x[5], 0xd62f105d, 5);
    G(d, a, b, c, x[10], 0x02441453, 9);
    G(c, d, a, b, x[15], 0xd8a1e681, 14);
    G(b, c, d, a, x[4], 0xe7d3fbc8, 20);
    G(a, b, c, d, x[9], 0x21e1cde6, 5);
    G(d, a, b, c, x[14], 0xc33707d6, 9);
    G(c, d, a, b, x[3], 0xf4d50d87, 14);
    G(b, c, d, a, x[8], 0x455a14ed, 20);
    G(a, b, c, d, x[13], 0xa9e3e905, 5);
    G(d, a, b, c, x[2], 0xfcefa3f8, 9);
    G(c, d, a, b, x[7], 0x676f02d9, 14);
    G(b, c, d, a, x[12], 0x8d2a4c8a, 20);

    H(a, b, c, d, x[5], 0xfffa3942, 4);
    H(d, a, b, c, x[8], 0x8771f681, 11);
    H(c, d, a, b, x[11], 0x6d9d6122, 16);
    H(b, c, d, a, x[14], 0xfde5380c, 23);
    H(a, b, c, d, x[1], 0xa4beea44, 4);
    H(d, a, b, c, x[4], 0x4bdecfa9, 11);
    H(c, d, a, b, x[7], 0xf6bb4b60, 16);
    H(b, c, d, a, x[10], 0xbebfbc70, 23);
    H(a, b, c, d, x[13], 0x289b7ec6, 4);
    H(d, a, b, c, x[0], 0xeaa127fa, 11);
    H(c, d, a, b, x[3], 0xd4ef3085, 16);
    H(b, c, d, a, x[6], 0x04881d05, 23);
    H(a, b, c, d, x[9], 0xd9d4d039, 4);
    H(d, a, b, c, x[12], 0xe6db99e5, 11);
    H(c, d, a, b, x[15], 0x1fa27cf8, 16);
    H(b, c, d, a, x[2], 0xc4ac5665, 23);

    I(a, b, c, d, x[0], 0xf4292244, 6);
    I(d, a, b, c, x[7], 0x432aff97, 10);
    I(c, d, a, b, x[14], 0xab9423a7, 15);
    I(b, c, d, a, x[5], 0xfc93a039, 21);
    I(a, b, c, d, x[12], 0x655b59c3, 6);
    I(d, a, b, c, x[3], 0x8f0ccc92, 10);
    I(c, d, a, b, x[10], 0xffeff47d, 15);
    I(b, c, d, a, x[1], 0x85845dd1, 21);
    I(a, b, c, d, x[8], 0x6fa87e4f, 6);
    I(d, a, b, c, x[15], 0xfe2ce6e0, 10);
    I(c, d, a, b, x[6], 0xa3014314, 15);
    I(b, c, d, a, x[13], 0x4e0811a1, 21);
    I(a, b, c, d, x[4], 0xf7537e82, 6);
    I(d, a, b, c, x[11], 0xbd3af235, 10);
    I(c, d, a, b, x[2], 0x2ad7d2bb, 15);
    I(b, c, d, a, x[9], 0xeb86d391, 21);

    // Adding the block's result to the previous state chains each block onto the ones before it.
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}

std::string Md5OfBytes(int32_t count, const uint8_t* bytes) {
    Md5 md5;
    // A zero or negative count hashes as empty input.
    if (count > 0) md5.Update(bytes, static_cast<size_t>(count));
    return md5.HexDigest();
}

std::string Md5OfString(const std::string& gbk) {
    // Unlike Md5OfBytes, empty input gives "" and not the digest of no bytes.
    if (gbk.empty()) return "";
    Md5 md5;
    md5.Update(reinterpret_cast<const uint8_t*>(gbk.data()), gbk.size());
    return md5.HexDigest();
}

std::string Md5OfFile(const std::string& path) {
    Md5 md5;
    std::ifstream file(path, std::ios::binary);
    char chunk[1 << 16];
    // The read that reaches end of file sets failbit but still reports its partial chunk through
    // gcount, so that chunk is hashed before the loop stops. A file that never opened skips the
    // loop and digests as empty input.
    while (file) {
        file.read(chunk, sizeof chunk);
        md5.Update(reinterpret_cast<const uint8_t*>(chunk), static_cast<size_t>(file.gcount()));
    }
    // A read that failed part way counts as unreadable.
    return file.bad() ? Md5().HexDigest() : md5.HexDigest();
}
