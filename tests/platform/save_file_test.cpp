// A save that cannot write every byte leaves the old file whole: on a full
// disk, and past the process's file-size limit.
#include "platform/profile.h"
#include "platform/save_file.h"
#include "file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <string>

namespace {

std::string Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
}

void Put(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

// A settings file of about 2 KiB, and a save of it that needs more room:
// small enough to stay in the writer's buffer until the flush.
const std::string kOldFile = "[juNum:1]\r\n" + std::string(2200, 'o') + "=1\r\n";
const std::string kLongValue(3000, 'n');

// The save failed, and the old file is still there, whole, with no
// temporary file beside it.
void ExpectRefusedAndKeptWhole(const QString& folder, const QString& path) {
    EXPECT_FALSE(profile::Write(path.toStdString(), "juNum:2", "line", kLongValue));
    EXPECT_TRUE(Contents(path) == kOldFile) << Contents(path).size() << " bytes left";
    const QString name = QFileInfo(path).fileName();
    EXPECT_EQ(QDir(folder).entryList({name + "*"}, QDir::Files | QDir::Hidden), QStringList{name});
}

// Past the limit a write fails with EFBIG; without the start-up's
// IgnoreFileSizeSignal the signal would end the process instead.
TEST(SaveFile, FileSizeLimitFailsTheSaveAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("info.vr");
    Put(path, kOldFile);
    {
        const FileSizeLimit limit(1024);
        ExpectRefusedAndKeptWhole(dir.path(), path);
        EXPECT_NE(save_file::SaveWhole(path, kLongValue), "");
    }
    EXPECT_EQ(Contents(path), kOldFile);
    EXPECT_EQ(save_file::SaveWhole(path, kLongValue), "");
    EXPECT_EQ(Contents(path), kLongValue);
}

// A small file system filled up: mounted only where the test may mount.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        folder = dir.filePath("disk");
        QDir().mkpath(folder);
        if (mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "mounting a tmpfs is not allowed here";
        mounted = true;
    }
    void TearDown() override {
        if (mounted) umount2(folder.toLocal8Bit().constData(), MNT_DETACH);
    }

    QTemporaryDir dir;
    QString folder;
    bool mounted = false;
};

TEST_F(FullDisk, FullDiskFailsTheSaveAndKeepsTheOldFile) {
    const QString path = folder + "/info.vr";
    Put(path, kOldFile);
    {
        QFile filler(folder + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const std::string block(1024, 'f');
        while (filler.write(block.data(), static_cast<qint64>(block.size())) > 0) {
        }
    }
    ExpectRefusedAndKeptWhole(folder, path);
}

}  // namespace
