// The generated picture and sound set as the build ships it: every picture id
// opens from the resources at the size the table places, and the sounds and
// voices are copied where the client looks for them.
#include "picture_manifest.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace {

QString ShortFormat(const QString& file) {
    const QString ext = file.section('.', -1);
    return ext == "jpg" ? QStringLiteral("jpeg") : ext;
}

// Reads a picture; an empty string means it decoded at the expected size.
QString CheckPicture(const QString& path, int width, int height) {
    QImageReader reader(path);
    const QString format = QString::fromLatin1(reader.format());
    const QImage image = reader.read();
    if (image.isNull())
        return path + ": " + reader.errorString();
    if (image.width() != width || image.height() != height)
        return QStringLiteral("%1: %2 x %3, expected %4 x %5")
            .arg(path).arg(image.width()).arg(image.height()).arg(width).arg(height);
    if (format != ShortFormat(path))
        return path + ": content is " + format;
    return {};
}

TEST(PictureSet, EveryIdOpensFromTheResourcesAtItsSize) {
    QStringList faults;
    for (const PictureEntry& p : kPictureSet) {
        const QString fault = CheckPicture(QStringLiteral(":/pictures/") + p.file, p.width, p.height);
        if (!fault.isEmpty())
            faults << fault;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST(PictureSet, CoversTheIdTablesAndNothingOutsideTheRange) {
    QSet<int> ids;
    for (const PictureEntry& p : kPictureSet) {
        EXPECT_GE(p.id, 101);
        EXPECT_LE(p.id, 978);
        ids.insert(p.id);
    }
    // One id of each table: toolbar (both layouts), tiles, claim buttons, dice,
    // portraits, dialog buttons, compass, video, small dice, claim words.
    for (int id : {101, 120, 381, 398, 201, 380, 141, 158, 161, 176, 191, 200, 401, 410, 130, 137, 126, 129, 870,
                   875, 850, 864, 600, 605, 940, 948, 950, 978})
        EXPECT_TRUE(ids.contains(id)) << id;
    // Entry 15 of the video button table names a picture that does not exist.
    EXPECT_FALSE(ids.contains(865));
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/pictures/865.gif")));
}

TEST(PictureSet, AnimationsHaveSeveralFramesAndSheetsHaveAlpha) {
    for (int id = 668; id <= 685; ++id) {
        QImageReader reader(QStringLiteral(":/pictures/%1.gif").arg(id));
        EXPECT_TRUE(reader.supportsAnimation()) << id;
        EXPECT_GT(reader.imageCount(), 1) << id;
    }
    QImageReader burst(QStringLiteral(":/pictures/420.gif"));
    EXPECT_GT(burst.imageCount(), 1);
    for (int id = 801; id <= 805; ++id)
        EXPECT_TRUE(QImage(QStringLiteral(":/pictures/%1.png").arg(id)).hasAlphaChannel()) << id;
}

TEST(PictureSet, WindowDesignPicturesOpenAtTheirSizes) {
    QStringList faults;
    for (const FormPictureEntry& f : kFormPictureSet) {
        const QString fault = CheckPicture(QStringLiteral(":/forms/") + f.file, f.width, f.height);
        if (!fault.isEmpty())
            faults << fault;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

struct WaveFormat {
    bool ok = false;
    uint16_t format = 0;
    uint16_t channels = 0;
    uint16_t bits = 0;
};

uint32_t Le(const unsigned char* p, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// The fmt chunk of a RIFF WAVE file.
WaveFormat ReadWaveFormat(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[12];
    WaveFormat wf;
    if (!in.read(reinterpret_cast<char*>(head), 12) || std::string(reinterpret_cast<char*>(head), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(head) + 8, 4) != "WAVE")
        return wf;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        const uint32_t size = Le(chunk + 4, 4);
        if (std::string(reinterpret_cast<char*>(chunk), 4) == "fmt ") {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16))
                return wf;
            wf = {true, static_cast<uint16_t>(Le(fmt, 2)), static_cast<uint16_t>(Le(fmt + 2, 2)),
                  static_cast<uint16_t>(Le(fmt + 14, 2))};
            return wf;
        }
        in.seekg(size + (size & 1), std::ios::cur);
    }
    return wf;
}

TEST(SoundSet, EverySoundIsCopiedAsMonoPcm) {
    QStringList faults;
    for (const char* name : kSoundSet) {
        const std::string path = std::string(MJ_TEST_COMMON_DIR) + "/" + name;
        const WaveFormat wf = ReadWaveFormat(path);
        if (!wf.ok || wf.format != 1 || wf.channels != 1 || (wf.bits != 8 && wf.bits != 16))
            faults << QString::fromStdString(path);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST(SoundSet, HoldsTheMusicAndEffectsOfTheSoundTable) {
    const QSet<QString> names = [] {
        QSet<QString> s;
        for (const char* n : kSoundSet)
            s.insert(QString::fromLatin1(n));
        return s;
    }();
    for (const char* f : {"majiang.wav", "dapai.wav", "qupai.wav", "xipai.wav", "zhise.wav", "tishi.wav",
                          "lianvarro.wav"})
        EXPECT_TRUE(names.contains(QStringLiteral("music/") + f)) << f;
}

// "num" of a section of the default chat.ini, read line by line.
int PhraseCount(const std::string& text, const std::string& section) {
    const size_t at = text.find("[" + section + "]");
    if (at == std::string::npos)
        return -1;
    const size_t num = text.find("num=", at);
    return num == std::string::npos ? -1 : std::stoi(text.substr(num + 4));
}

// Every voice file name the table builds: prefix (v + group + set + sex +
// tone, as the seat draw and the sound settings give them) + suffix.
TEST(SoundSet, EveryVoiceTheTableNamesIsThere) {
    std::ifstream in(std::string(MJ_TEST_PROGRAM_DIR) + "/chat.ini", std::ios::binary);
    ASSERT_TRUE(in) << "chat.ini not copied into the program folder";
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int phrases[2] = {PhraseCount(text, "Phrase1"), PhraseCount(text, "Phrase2")};
    ASSERT_GT(phrases[0], 0);
    ASSERT_GT(phrases[1], 0);

    QStringList suffixes;
    for (int face = 1; face <= 7; ++face)
        suffixes << QStringLiteral("1%1").arg(face);
    for (const char* suit : {"2", "8", "4"})
        for (int face = 1; face <= 9; ++face)
            suffixes << QStringLiteral("%1%2").arg(QLatin1String(suit)).arg(face);
    for (const char* claim : {"01", "02", "03", "04", "05", "06", "07", "09"})
        suffixes << QString::fromLatin1(claim);
    for (int list = 1; list <= 2; ++list)
        for (int n = 1; n <= phrases[list - 1]; ++n)
            suffixes << QStringLiteral("00%1%2").arg(list * 10).arg(n);

    const char* prefixes[] = {"v271002", "v272002", "v273002", "v274002", "v271013", "v272013", "v273013",
                              "v274013", "v001002", "v002002", "v003002", "v004002", "v003013"};
    QStringList missing;
    for (const char* prefix : prefixes)
        for (const QString& suffix : suffixes) {
            const QString path = QStringLiteral("%1/varropmj/%2%3.wav")
                                     .arg(QString::fromUtf8(MJ_TEST_COMMON_DIR), QLatin1String(prefix), suffix);
            if (!QFile::exists(path))
                missing << path;
        }
    EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
    // The red dragon discarded by a woman of voice set 10 (the seat draw's).
    EXPECT_TRUE(QFile::exists(QStringLiteral(MJ_TEST_COMMON_DIR "/varropmj/v27100215.wav")));
}

}  // namespace
