/*
 * Tests profile, an INI reader and writer that works on raw bytes by the Windows private-profile
 * rules. Section and key names match regardless of case and with surrounding blanks trimmed, and
 * the first section and the first key of a name win. Values lose surrounding blanks and one
 * matched pair of quotes. Get cuts its result to size - 1 bytes. Write and WriteKeys change one
 * line or append one, keep every other byte and line ending, and refuse names that would change
 * the file's structure. File reads once and answers many Gets, and GBK byte pairs stay whole, so a
 * trail byte of 0x5D does not close a header.
 */
#include "platform/profile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class ProfileTest : public ::testing::Test {
protected:
    // The exact bytes are written, including non-UTF-8 bytes and a missing final line break.
    void Put(const std::string& bytes) const {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    std::string Contents() const {
        QFile file(QString::fromStdString(path));
        // The "<missing>" marker matches no expected content, so an absent file fails each
        // comparison visibly.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
    }

    QTemporaryDir dir;
    // This member depends on dir being declared, and so initialised, before it.
    std::string path = dir.filePath("test.ini").toStdString();
};

// The file mixes CRLF and LF line endings and includes a key before any section, comments,
// duplicate keys, GBK bytes, a second [user] section and no final line break.
const std::string kFile =
    "; comment=not a key\r\n"
    "top=before any section\r\n"
    "[User]\r\n"
    "Name = alice \r\n"
    "\tchip\t=\t5\t\n"
    "quoted=\"  spaced  \"\r\n"
    "single='x'\r\n"
    "mixed=\"x'\r\n"
    "lonely=\"\r\n"
    "empty=\r\n"
    "novalue\r\n"
    ";skip=1\r\n"
    "dup=first\r\n"
    "dup=second\r\n"
    "eq=a=b\r\n"
    "long=0123456789\r\n"
    "\xD5\xC5=\xC8\xFD\r\n"
    "  [ Other ]  trailing\r\n"
    "name=bob\r\n"
    "[\xB4\xF3\xCC\x5D]\r\n"
    "k=gbk section\r\n"
    "[user]\r\n"
    "late=second user section\r\n"
    "[last]\n"
    "k=no final line break";

TEST_F(ProfileTest, ReadsByTheWindowsRules) {
    Put(kFile);
    struct Case {
        std::string section, key, want;
        // The default size of 1024 is large enough that no value here is cut.
        int size = 1024;
    };
    const std::vector<Case> cases = {
        {"User", "Name", "alice"},
        {"USER", "name", "alice"},  // names without case
        {" user ", "\tNAME ", "alice"},
        {"user", "chip", "5"},                  // tabs trimmed, "\n" line end
        {"user", "quoted", "  spaced  "},       // quotes go, spaces inside stay
        {"user", "single", "x"},
        {"user", "mixed", "\"x'"},              // unmatched quotes stay
        {"user", "lonely", "\""},
        {"user", "empty", ""},
        {"user", "novalue", "fallback"},        // no '=': not a key
        {"user", ";skip", "fallback"},          // a comment
        {"user", "dup", "first"},
        {"user", "eq", "a=b"},
        {"user", "late", "fallback"},           // only the first section of a name counts
        {"user", "name", "alice"},
        {"other", "name", "bob"},               // header trimmed, text after ']' ignored
        {"user", "\xD5\xC5", "\xC8\xFD"},       // GBK bytes kept
        {"\xB4\xF3\xCC\x5D", "k", "gbk section"},  // 0x5D closes no header inside a GBK pair
        {"last", "k", "no final line break"},
        {"user", "long", "012345678", 10},      // at most size - 1 bytes
        {"user", "long", "0123456789", 11},
        {"user", "long", "", 1},
        {"user", "missing", "fallback"},
        {"missing", "name", "fallback"},
        {"", "top", "fallback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section + "/" + c.key + " size " + std::to_string(c.size));
        EXPECT_EQ(profile::Get(path, c.section, c.key, "fallback", c.size), c.want);
    }
}

TEST_F(ProfileTest, MissingFileGivesTheFallbackCut) {
    EXPECT_EQ(profile::Get(path, "a", "b", "fallback"), "fallback");
    // With size 4, at most 3 bytes are kept, so the fallback becomes "fal".
    EXPECT_EQ(profile::Get(path, "a", "b", "fallback", 4), "fal");
    // A folder path reads like a missing file.
    EXPECT_EQ(profile::Get(dir.path().toStdString(), "a", "b", "x"), "x");  // a folder
}

TEST_F(ProfileTest, WriteCreatesFileSectionAndKey) {
    ASSERT_TRUE(profile::Write(path, "user", "num", "1"));
    // A new file gets CRLF line endings.
    EXPECT_EQ(Contents(), "[user]\r\nnum=1\r\n");
    ASSERT_TRUE(profile::Write(path, "user", "username1", "\xD5\xC5\xC8\xFD"));
    // Names are trimmed before they are written.
    ASSERT_TRUE(profile::Write(path, " other ", " k ", "v"));
    EXPECT_EQ(Contents(), "[user]\r\nnum=1\r\nusername1=\xD5\xC5\xC8\xFD\r\n[other]\r\nk=v\r\n");
    EXPECT_EQ(profile::Get(path, "USER", "USERNAME1", ""), "\xD5\xC5\xC8\xFD");
}

TEST_F(ProfileTest, WriteReplacesOrAppendsAndKeepsEveryOtherLine) {
    const std::string before =
        "; settings\n"
        "[a]\r\n"
        "  Key = old value \t\r\n"
        "key=second\r\n"
        "x = 1\n"
        "\r\n"
        "[b]\n"
        "y=2";
    Put(before);
    // Only the first matching line changes: its leading spaces and "Key =" stay as written,
    // everything after '=' is replaced, and the line keeps its CRLF, while "key=second" is
    // untouched.
    ASSERT_TRUE(profile::Write(path, "A", "KEY", "new"));
    // A new key goes after the section's last key line, ahead of the blank line that precedes [b].
    ASSERT_TRUE(profile::Write(path, "a", "added", "3"));
    // "y=2" had no line break, so CRLF is added before "z=4" is appended.
    ASSERT_TRUE(profile::Write(path, "b", "z", "4"));
    EXPECT_EQ(Contents(),
              "; settings\n"
              "[a]\r\n"
              "  Key =new\r\n"
              "key=second\r\n"
              "x = 1\n"
              "added=3\r\n"
              "\r\n"
              "[b]\n"
              "y=2\r\n"
              "z=4\r\n");
}

TEST_F(ProfileTest, LineBreaksInAValueBecomeSpaces) {
    // The value is 13 bytes, including the NUL; CR, LF and NUL each become one space, giving "a
    // [evil] x=1" on a single line, so no [evil] section appears.
    ASSERT_TRUE(profile::Write(path, "s", "k", std::string("a\r\n[evil]\0x=1", 13)));
    EXPECT_EQ(Contents(), "[s]\r\nk=a  [evil] x=1\r\n");
    EXPECT_EQ(profile::Get(path, "evil", "x", "none"), "none");
}

TEST_F(ProfileTest, NamesThatWouldChangeTheFileAreRefused) {
    Put("[s]\r\nk=v\r\n");
    // Each name holds ']', '=', a line break or a NUL, or starts with '[' or ';' after trimming,
    // or ends in a lone GBK lead byte.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"s]x", "k"}, {"s\r\n[t", "k"}, {"s\n", "k"}, {std::string("s\0", 2), "k"},
        {"s", "k=v"}, {"s", "k\r\nx"}, {"s", std::string("k\0", 2)}, {"s", "[t]"}, {"s", " ;k"},
        // a lone GBK lead byte at the end would swallow the ']' or '=' after it
        {"s\xE4", "k"}, {"s\xE4 ", "k"}, {"\xB4\xF3\xE4", "k"}, {"s", "k\xE4"}, {"s", "\xD5\xC5\xE4 "},
    };
    for (const auto& [section, key] : refused) {
        SCOPED_TRACE(section + "/" + key);
        EXPECT_FALSE(profile::Write(path, section, key, "x"));
        // Each write is tried twice: a refused write leaves nothing behind that would let a retry
        // succeed.
        EXPECT_FALSE(profile::Write(path, section, key, "x"));
    }
    EXPECT_EQ(Contents(), "[s]\r\nk=v\r\n");
}

TEST_F(ProfileTest, NamesEndingInAWholeGbkPairAreWrittenAndFound) {
    // Each name ends in a complete GBK pair; in the third, that pair's trail byte is 0x5D, and the
    // name is still accepted.
    for (const std::string name : {"\xE4\xE4", "a\xB4\xF3", "\xB4\xF3\xE4\x5D"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(profile::Write(path, name, name, "1"));
        // The second write replaces the value instead of adding a line, as Contents shows below.
        ASSERT_TRUE(profile::Write(path, name, name, "2"));
        EXPECT_EQ(profile::Get(path, name, name, ""), "2");
    }
    EXPECT_EQ(Contents(),
              "[\xE4\xE4]\r\n\xE4\xE4=2\r\n[a\xB4\xF3]\r\na\xB4\xF3=2\r\n"
              "[\xB4\xF3\xE4\x5D]\r\n\xB4\xF3\xE4\x5D=2\r\n");
}

TEST_F(ProfileTest, CrOrLfOrBothEndALineForReaderAndWriter) {
    struct Case {
        std::string before, section, key, after;
    };
    const std::vector<Case> cases = {
        {"[s]\nk=1\r", "s", "n", "[s]\nk=1\rn=v\r\n"},
        {"[s]\rk=1\r[t]\rx=2", "t", "n", "[s]\rk=1\r[t]\rx=2\r\nn=v\r\n"},
        {"[s]\rk=1\rj=2\r", "s", "k", "[s]\rk=v\rj=2\r"},
        {"[s]\r\nk=1\r\n\r\n[t]\n", "s", "n", "[s]\r\nk=1\r\nn=v\r\n\r\n[t]\n"},
        {"[s]\rk=1\r", "t", "n", "[s]\rk=1\r[t]\r\nn=v\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Put(c.before);
        ASSERT_TRUE(profile::Write(path, c.section, c.key, "v"));
        EXPECT_EQ(Contents(), c.after);
        EXPECT_EQ(profile::Get(path, c.section, c.key, ""), "v");
        // The neighbouring key stays readable, whatever line endings surround the edit.
        EXPECT_EQ(profile::Get(path, "s", "k", ""), c.key == "k" ? "v" : "1");
    }
}

TEST_F(ProfileTest, FailedWriteLeavesTheFileAsItWas) {
    EXPECT_FALSE(profile::Write(dir.path().toStdString(), "s", "k", "v"));  // a folder
    // Root ignores permission bits, so the read-only folder could not force a failure.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    Put("[s]\r\nk=v\r\n");
    // The folder loses write permission while the file keeps its own, yet Write still fails and
    // the bytes stay.
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0500), 0);
    EXPECT_FALSE(profile::Write(path, "s", "k", "new"));
    // Write permission is restored so QTemporaryDir can remove the folder.
    chmod(dir.path().toLocal8Bit().constData(), 0700);
    EXPECT_EQ(Contents(), "[s]\r\nk=v\r\n");
}

}  // namespace

namespace {

// Several keys in one save: each as Write would write it, a refused name
// skipped; with every name refused the file is not touched.
TEST_F(ProfileTest, WriteKeysWritesEveryAllowedKeyInOrder) {
    Put("[a]\r\nold=1\r\n");
    // The call returns false because one name is refused, yet the other keys are still written;
    // "2\r\n3" becomes "2  3".
    EXPECT_FALSE(profile::WriteKeys(path, "a", {{"new", "x"}, {"bad=key", "y"}, {"old", "2\r\n3"}}));
    EXPECT_EQ(Contents(), "[a]\r\nold=2  3\r\nnew=x\r\n");
    // A key given twice in one call ends as one line holding the later value.
    EXPECT_TRUE(profile::WriteKeys(path, "b", {{"k", "v"}, {"k", "w"}}));
    EXPECT_EQ(Contents(), "[a]\r\nold=2  3\r\nnew=x\r\n[b]\r\nk=w\r\n");
    EXPECT_FALSE(profile::WriteKeys(path + ".none", "a", {{"bad=key", "y"}}));
    // When every name is refused, the file is not even created.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path + ".none")));
}

// One save of many keys leaves the bytes that saving each key in turn would
// leave, wherever the section stands and however its lines end.
TEST_F(ProfileTest, WriteKeysEqualsWritingEachKeyInTurn) {
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"k", "1"}, {"new", "2"}, {"K", "3"}, {"NEW", "4"}, {" other ", "5"}, {"\xD5\xC5", "6"}};
    const std::vector<std::string> files = {
        "",
        "[a]\r\nk=",
        "[a]\r\nk=old\r\n\r\n; note\r\n\r\n[b]\r\nk=b\r\n",
        "top=1\n[A]\nx=1\n\n[a]\nk=second section\n",
        "[b]\r\nk=b",
        "[a]\rk=cr\r[a]\rnew=later section\r",
    };
    for (const std::string& file : files) {
        Put(file);
        for (const auto& [key, value] : keys) ASSERT_TRUE(profile::Write(path, "a", key, value));
        const std::string each = Contents();
        Put(file);
        ASSERT_TRUE(profile::WriteKeys(path, "a", keys));
        // The results are compared byte for byte, covering the CR-only file and the second section
        // of the same name.
        EXPECT_EQ(Contents(), each) << file;
    }
}

// A reading is made once: later changes to the file are read by a new one.
TEST_F(ProfileTest, FileReadsOnceForManyKeys) {
    Put("[s]\r\na=1\r\nB=2\r\n[S]\r\na=later\r\n");
    // The file is read once, when File is constructed.
    const profile::File file(path);
    Put("[s]\r\na=changed\r\n");
    // "S" matches the first [s] section, so the result is "1", neither "later" nor the "changed"
    // written afterwards.
    EXPECT_EQ(file.Get("S", "a", "-"), "1");
    EXPECT_EQ(file.Get("s", "b", "-"), "2");
    EXPECT_EQ(file.Get("s", "c", "-"), "-");
    // With size 1, no bytes fit, so the result is empty.
    EXPECT_EQ(file.Get("s", "a", "-", 1), "");
    EXPECT_EQ(profile::File(path).Get("s", "a", "-"), "changed");
}

}  // namespace
