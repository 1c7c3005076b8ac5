#pragma once
// MD5 digests (RFC 1321) as 32 lower-case hexadecimal digits.
#include <cstddef>
#include <cstdint>
#include <string>

class Md5 {
public:
    Md5();
    void Update(const uint8_t* data, size_t size);
    // The digest; the object must not be updated afterwards.
    std::string HexDigest();

private:
    void Block(const uint8_t* block);
    uint32_t state_[4];
    uint64_t count_ = 0;
    uint8_t buffer_[64];
};

std::string Md5OfBytes(int32_t count, const uint8_t* bytes);
// "" for the empty text; otherwise the digest of its GBK bytes.
std::string Md5OfString(const std::string& gbk);
// A missing or unreadable file digests as empty input.
std::string Md5OfFile(const std::string& path);
