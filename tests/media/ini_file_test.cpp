#include "media/ini_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override { ini.INIFileName = dir.filePath("userinfo.ini").toStdString(); }
    void Put(const std::string& bytes) const {
        QFile file(QString::fromStdString(ini.INIFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    QTemporaryDir dir;
    classIniFile ini;
};

TEST_F(IniFileTest, ReadsValuesAsTheBufferLeavesThem) {
    const std::string long_value(1500, 'x');
    Put("[user]\r\n"
        "plain=abc\r\n"
        "inner= a  b \r\n"
        "lead=\"  a\"\r\n"
        "both=\" a \"\r\n"
        "nul=a" + std::string(1, '\0') + "b\r\n"
        "long=" + long_value + "\r\n");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "abc"},
        {"inner", "a  b"},                   // spaces inside stay
        {"lead", "a"},                       // spaces the reader leaves at the start go
        {"both", "a "},                      // the zero terminator stops the trim at the end
        {"nul", "ab"},                       // zero characters dropped
        {"long", std::string(1023, 'x')},    // cut to the buffer
        {"missing", ""},
    };
    for (const auto& [key, want] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(ini.GetIniKey("user", key), want);
    }
    EXPECT_EQ(ini.GetIniKey("nobody", "plain"), "");
}

TEST_F(IniFileTest, MissingFileReadsEmptyAndWritingCreatesIt) {
    EXPECT_EQ(ini.GetIniKey("user", "num"), "");
    ini.WriteIniKey("user", "num", "1");
    ini.WriteIniKey("user", "username1", "\xD5\xC5\xC8\xFD");
    EXPECT_EQ(ini.GetIniKey("user", "num"), "1");
    EXPECT_EQ(ini.GetIniKey("user", "username1"), "\xD5\xC5\xC8\xFD");
    ini.WriteIniKey("user", "num", "2");
    EXPECT_EQ(ini.GetIniKey("user", "num"), "2");
}

TEST_F(IniFileTest, ServerTextCannotAddKeys) {
    ini.WriteIniKey("user", "username1", "evil\r\nnum=999");
    EXPECT_EQ(ini.GetIniKey("user", "num"), "");
    EXPECT_EQ(ini.GetIniKey("user", "username1"), "evil  num=999");
}

// A load reads the file once: a change made behind the object's back after
// its first read is not seen, a path set anew or a write of its own is.
TEST_F(IniFileTest, KeysComeFromOneReadingUntilTheObjectWrites) {
    Put("[user]\r\nnum=1\r\n");
    EXPECT_EQ(ini.GetIniKey("user", "num"), "1");
    Put("[user]\r\nnum=2\r\nchip=5\r\n");
    EXPECT_EQ(ini.GetIniKey("user", "chip"), "");
    classIniFile other;
    other.INIFileName = ini.INIFileName;
    EXPECT_EQ(other.GetIniKey("user", "chip"), "5");
    ini.WriteIniKey("user", "bet", "7");
    EXPECT_EQ(ini.GetIniKey("user", "num"), "2");
    EXPECT_EQ(ini.GetIniKey("user", "bet"), "7");
}

}  // namespace
