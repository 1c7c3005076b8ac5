/*
 * Checks the MD5 helpers. Md5OfBytes and Md5OfString return a lower-case hex digest in one call,
 * Md5 takes data through repeated Update calls before HexDigest, and Md5OfFile digests a file on
 * disk. The tests use known digests of short texts and of lengths around the 64-byte block. They
 * compare pieced input with one call, and show how empty, negative, missing and unreadable input
 * come out.
 */
#include "media/md5.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Digest of zero bytes; several edge cases below must all give it.
constexpr const char* kEmptyDigest = "d41d8cd98f00b204e9800998ecf8427e";

const uint8_t* Bytes(const std::string& text) { return reinterpret_cast<const uint8_t*>(text.data()); }

// Passes the length as int32_t, then the bytes.
std::string Digest(const std::string& text) { return Md5OfBytes(static_cast<int32_t>(text.size()), Bytes(text)); }

// A message with no repeating 64-byte pattern, so misplaced blocks show.
std::vector<uint8_t> Pattern(size_t size) {
    // Byte i is (i * 7 + 3) mod 256, so 3, 10, 17 and so on.
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

TEST(Md5, Rfc1321TestSuite) {
    const std::vector<std::pair<std::string, std::string>> suite = {
        {"", kEmptyDigest},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : suite) EXPECT_EQ(Digest(text), digest) << '"' << text << '"';
}

TEST(Md5, MessagesAroundTheBlockBoundaries) {
    // Lengths 55 to 65 cover padding that fits in the last block, padding that needs an extra
    // block, and an exact block.
    const std::vector<std::pair<int, std::string>> cases = {
        {55, "ef1772b6dff9a122358552954ad0df65"}, {56, "3b0c8ac703f828b04c6c197006d17218"},
        {57, "652b906d60af96844ebd21b674f35e93"}, {63, "b06521f39153d618550606be297466d5"},
        {64, "014842d480b571495a4a0363793f7367"}, {65, "c743a45e0d2e6a95cb859adae0248435"},
    };
    for (const auto& [length, digest] : cases) EXPECT_EQ(Digest(std::string(length, 'a')), digest) << length;
}

TEST(Md5, StreamingInPiecesEqualsOneShot) {
    const std::vector<uint8_t> message = Pattern(1000);
    const std::string whole = Md5OfBytes(static_cast<int32_t>(message.size()), message.data());
    // Pieces smaller than, around and larger than a block; the last piece is shorter when 1000 is
    // not a multiple.
    for (size_t piece : {1, 3, 55, 63, 64, 65, 127, 999}) {
        Md5 md5;
        for (size_t at = 0; at < message.size(); at += piece)
            md5.Update(message.data() + at, std::min(piece, message.size() - at));
        EXPECT_EQ(md5.HexDigest(), whole) << "pieces of " << piece;
    }
}

TEST(Md5, EmptyAndNegativeCountsDigestEmptyInput) {
    const uint8_t byte = 'a';
    // A zero or negative count reads nothing, so even a null pointer gives the empty digest.
    EXPECT_EQ(Md5OfBytes(0, &byte), kEmptyDigest);
    EXPECT_EQ(Md5OfBytes(-5, &byte), kEmptyDigest);
    EXPECT_EQ(Md5OfBytes(0, nullptr), kEmptyDigest);
}

TEST(Md5, StringDigestsItsGbkBytesAndEmptyGivesNothing) {
    // Unlike Md5OfBytes, an empty string gives an empty result, not the empty digest.
    EXPECT_EQ(Md5OfString(""), "");
    EXPECT_EQ(Md5OfString("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5OfString("\xD6\xD0\xCE\xC4"), "bcce109775e8e1972e9f5fcda3e12895");  // 中文
}

class Md5File : public testing::Test {
protected:
    std::string Path(const char* name) const { return folder.filePath(name).toStdString(); }
    QTemporaryDir folder;
};

TEST_F(Md5File, DigestsTheWholeFileAcrossReadChunks) {
    // 3 x 65536 + 5 = 196613 bytes, so the file ends part-way into a further chunk.
    const std::vector<uint8_t> content = Pattern(3 * 65536 + 5);
    std::ofstream(Path("list.xml"), std::ios::binary)
        .write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    EXPECT_EQ(Md5OfFile(Path("list.xml")), "2a00dae0259805ac56820c125a1fdf44");
}

TEST_F(Md5File, EmptyMissingOrUnreadableFileDigestsEmptyInput) {
    std::ofstream(Path("empty.xml"));
    EXPECT_EQ(Md5OfFile(Path("empty.xml")), kEmptyDigest);
    EXPECT_EQ(Md5OfFile(Path("missing.xml")), kEmptyDigest);
    // A folder path cannot be read as a file and also gives the empty digest.
    EXPECT_EQ(Md5OfFile(folder.path().toStdString()), kEmptyDigest);
}

}  // namespace
