/*
 * Tests the SoundBoard on its own, with a FakeSoundOut and an EventLog, and Media inside a
 * TestClient. The board builds its sound table and voice folder relative to the program folder. It
 * plays each file on the shared channel, replacing what was there, and logs every play. A failing
 * device switches the sound off (g_sound_on 0), but an unplayable file does not. Volume arguments
 * and centibels are checked against worked values. Voice files are named from each seat's group,
 * set and tone; phrases play on the seat's own channel, and voice texts that fail validation play
 * nothing.
 */
#include "media/sound_board.h"
#include "platform/sound_out.h"
#include "test_client.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A short alias for the shared channel, used by nearly every check below.
constexpr int kShared = SoundOut::kShared;

// The sound board alone, in a temp program folder: no client, no window.
class SoundBoardTest : public ::testing::Test {
protected:
    // The sound table is built before any test body runs, so SoundPath works in every test.
    SoundBoardTest() { board.InitSoundPaths(); }
    std::string Music() { return board.SoundPath(1); }

    QTemporaryDir folder;
    FakeSoundOut out;
    EventLog log{""};
    // This must stay after folder, out and log, because members are built in declaration order and
    // board uses all three.
    SoundBoard board{folder.path().toStdString(), out, log};
};

class SoundsTest : public ::testing::Test {
protected:
    // Seat 0 uses set "00" and seats 1 and 2 use set "10", all in group "27", so a test can tell
    // the seats apart by file name.
    SoundsTest() {
        media().InitSoundPaths();
        SetVoice(0, "27", "00", 0);
        SetVoice(1, "27", "10", 1);
        SetVoice(2, "27", "10", 0);
    }
    Media& media() { return t.client->media; }
    FakeSoundOut& out() { return t.sound; }
    std::string Music() { return media().SoundPath(1); }
    std::string Voice(const std::string& name) { return media().g_voice_dir + name; }
    void SetVoice(int p, const std::string& group, const std::string& set, uint8_t sex) {
        PlayerDetail& d = t.client->dispatch.Detail[p];
        d.voice_group = group;
        d.voice_set = set;
        d.sex = sex;
        // The tone follows sex: 0 gives tone 2 and anything else gives tone 3. Group "27", set
        // "10" and tone 2 give the prefix v271002.
        d.voice_tone = sex == 0 ? 2 : 3;
    }

    TestClient t;
};

TEST_F(SoundBoardTest, SoundTableLiesInTheCommonFolderBesideTheProgram) {
    // The table lives in ../common/music/ relative to the program folder.
    const std::string music = folder.path().toStdString() + "/../common/music/";
    const std::pair<int, std::string> table[] = {
        {1, music + "majiang.wav"}, {2, music + "dapai.wav"}, {3, music + "qupai.wav"},
        {4, music + "xipai.wav"},   {5, music + "zhise.wav"}, {6, music + "tishi.wav"},
        {7, ""},                    {8, music + "lianvarro.wav"}, {0, ""}, {100, ""}, {101, ""}, {-1, ""},
    };
    // Indexes 7, 0, 100, 101 and -1 have no file and give an empty path.
    for (const auto& [index, path] : table) EXPECT_EQ(board.SoundPath(index), path) << index;
    EXPECT_EQ(board.g_voice_dir, folder.path().toStdString() + "/../common/varropmj/");
}

TEST_F(SoundBoardTest, NewSoundCutsTheOldOneAndEachIsLogged) {
    const QString log_path = folder.filePath("events.log");
    log = EventLog(log_path.toStdString());
    // A second argument of -1 plays the file in a loop; 0 plays it once.
    board.PlaySoundFile(Music(), -1);
    EXPECT_TRUE(out.At(kShared).playing);
    EXPECT_TRUE(out.At(kShared).loop);

    board.PlaySoundFile(board.SoundPath(2), 0);
    EXPECT_EQ(out.At(kShared).file, board.SoundPath(2));
    EXPECT_FALSE(out.At(kShared).loop);
    // FilesOn lists every file loaded on the channel, in order; the new file replaces the looping
    // music.
    EXPECT_EQ(out.FilesOn(kShared), (std::vector<std::string>{Music(), board.SoundPath(2)}));

    QFile log(log_path);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Each play adds one "sound\t<path>\n" line.
    EXPECT_EQ(log.readAll().toStdString(), "sound\t" + Music() + "\nsound\t" + board.SoundPath(2) + "\n");
}

TEST_F(SoundBoardTest, UnplayableFileCutsTheMusicAndKeepsTheSoundOn) {
    board.PlaySoundFile(Music(), -1);
    // The fake refuses to create a buffer for any path in `unplayable`.
    out.unplayable.insert(board.SoundPath(3));
    board.PlaySoundFile(board.SoundPath(3), 0);
    EXPECT_FALSE(out.Exists(kShared));
    // Only the music was ever played, and the failed file removed the shared buffer without
    // switching the sound off.
    EXPECT_EQ(out.played.size(), 1u);
    EXPECT_EQ(board.g_sound_on, -1);
    board.StopSound();
    board.SetSoundVolume(3000);
    EXPECT_EQ(board.g_sound_on, -1);
}

TEST_F(SoundBoardTest, FailingDeviceSwitchesTheSoundOff) {
    // Each call is made while the music buffer exists and the device fails, and each must turn
    // g_sound_on to 0.
    const std::function<void(SoundBoard&)> failing_calls[] = {
        [](SoundBoard& b) { b.InitDirectSound(); },
        [](SoundBoard& b) { b.StopSound(); },
        [](SoundBoard& b) { b.SetSoundVolume(3000); },
        [](SoundBoard& b) { b.PlaySoundFile(b.SoundPath(2), 0); },
    };
    // A new device and board for each call, so one call's failure can't affect the next.
    for (const auto& call : failing_calls) {
        FakeSoundOut device;
        SoundBoard fresh(folder.path().toStdString(), device, log);
        fresh.InitSoundPaths();
        fresh.PlaySoundFile(fresh.SoundPath(1), -1);
        device.device_fails = true;
        call(fresh);
        EXPECT_EQ(fresh.g_sound_on, 0);
    }
    // Without a buffer, stopping and volume touch no device.
    FakeSoundOut device;
    SoundBoard idle(folder.path().toStdString(), device, log);
    device.device_fails = true;
    idle.StopSound();
    idle.SetSoundVolume(3000);
    EXPECT_EQ(idle.g_sound_on, -1);
}

TEST_F(SoundBoardTest, VolumeArgumentMapsToHundredthsOfADecibel) {
    board.PlaySoundFile(Music(), -1);
    const struct {
        int argument, volume;
    } cases[] = {{3000, 0}, {0, -3000}, {1500, -1500}, {3001, -1500}, {-1, -1500}, {2999, -1}};
    for (const auto& c : cases) {
        board.SetSoundVolume(c.argument);
        EXPECT_EQ(out.At(kShared).volume, c.volume) << c.argument;
    }
}

TEST(SoundGain, CentibelsBecomeLinearGain) {
    const struct {
        int centibels;
        double gain;
    } cases[] = {{0, 1.0},           {-600, 0.501187}, {-800, 0.398107}, {-2000, 0.1},
                 {-3000, 0.0316228}, {-10000, 1e-5},   {-20000, 1e-5},   {500, 1.0}};
    // Gain is 10^(centibels/2000): -2000 gives 0.1 and -600 gives 10^-0.3 ≈ 0.501187. Values of
    // -10000 and below stay at 1e-5, positive values stay at 1.0, and the tolerance is relative to
    // each expected gain.
    for (const auto& c : cases)
        EXPECT_NEAR(GainFromCentibels(c.centibels), c.gain, c.gain * 1e-5) << c.centibels;
}

TEST_F(SoundsTest, VoiceFilesJoinThePrefixAndTheEventsSuffix) {
    // "v" + group + set + two-digit tone: seat 2 has "27", "10" and tone 2.
    EXPECT_EQ(media().VoicePrefix(2), Voice("v271002"));
    const struct {
        int position;
        std::string suffix, file;
    } cases[] = {
        {0, Media::TileVoiceSuffix(0x15), "v27000215.wav"},  // red dragon: honours 1, face 5
        {0, Media::TileVoiceSuffix(0x43), "v27000283.wav"},  // 3 of characters
        {0, Media::TileVoiceSuffix(0x83), "v27000243.wav"},  // 3 of dots
        {1, Media::TileVoiceSuffix(0x45), "v27101385.wav"},
        {1, Media::TileVoiceSuffix(0x23), "v27101323.wav"},
        {2, "01.wav", "v27100201.wav"},                      // chow
        {2, "09.wav", "v27100209.wav"},                      // win
    };
    // Seat 0's prefix is v270002 and seat 1's is v271013. Each voice plays once on the shared
    // channel.
    for (const auto& c : cases) {
        media().PlayVoice(c.position, c.suffix);
        EXPECT_EQ(out().At(kShared).file, Voice(c.file));
        EXPECT_FALSE(out().At(kShared).loop);
    }
}

TEST_F(SoundsTest, PhrasesPlayOnTheSeatsOwnChannelQuieter) {
    media().PlaySoundFile(Music(), -1);
    media().PlayPhraseVoice(2, 2, 3);
    media().PlayPhraseVoice(1, 1, 12);
    const FakeSoundOut::Buffer& seat2 = out().At(SoundOut::SeatChannel(2));
    EXPECT_EQ(seat2.file, Voice("v27100200203.wav"));
    // Phrases play at -800, below the music's level.
    EXPECT_EQ(seat2.volume, -800);
    EXPECT_TRUE(seat2.playing);
    EXPECT_EQ(out().At(SoundOut::SeatChannel(1)).file, Voice("v271013001012.wav"));
    EXPECT_TRUE(out().At(kShared).playing);  // the music goes on

    media().PlaySeatSound(Music(), 4);
    media().PlaySeatSound(Music(), -1);
    // Seat 4 and seat -1 have no channel, so only the music and the two phrases were played.
    EXPECT_EQ(out().played.size(), 3u);
}

TEST_F(SoundsTest, VoiceTextsThatMayNotNameAFileSkipTheVoice) {
    const struct {
        std::string group, set;
    } cases[] = {{"..", "10"}, {"27", "/x"}, {"27", "1 0"}, {"abcdefghi", "10"}, {"27", "\xc4\xe3"}, {"27\\", "10"}};
    for (const auto& c : cases) {
        SetVoice(3, c.group, c.set, 0);
        // Each of these group or set texts fails validation, so no prefix is given and neither
        // voice nor phrase is played.
        EXPECT_FALSE(media().VoicePrefix(3)) << c.group << "|" << c.set;
        media().PlayVoice(3, "01.wav");
        media().PlayPhraseVoice(3, 1, 1);
    }
    EXPECT_TRUE(out().played.empty());
    EXPECT_FALSE(media().VoicePrefix(4));

    SetVoice(3, "abcdEF12", "", 0);
    // Letters and digits up to 8 characters pass ("abcdefghi" has 9 and fails), and an empty set
    // is accepted.
    EXPECT_EQ(media().VoicePrefix(3), Voice("vabcdEF1202"));
}

}  // namespace
