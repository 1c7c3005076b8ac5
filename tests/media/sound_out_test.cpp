#include "fake_clock.h"
#include "platform/sound_out.h"
#include "test_client.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QByteArray Le(uint32_t v, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i) out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

// A short 16-bit PCM tone; `extra` is a chunk placed before "fmt ".
QByteArray Wav(int channels, QByteArray extra = {}) {
    QByteArray samples;
    for (int i = 0; i < 800 * channels; ++i) samples.append(Le(i % 40 < 20 ? 8000 : -8000, 2));
    QByteArray format = Le(1, 2) + Le(channels, 2) + Le(8000, 4) + Le(8000 * 2 * channels, 4) + Le(2 * channels, 2) +
                        Le(16, 2);
    QByteArray body = "WAVE" + extra + "fmt " + Le(format.size(), 4) + format + "data" + Le(samples.size(), 4) + samples;
    return "RIFF" + Le(body.size(), 4) + body;
}

std::string WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(path.section('/', 0, -2));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path.toStdString();
}

TEST(SoundOut, OnlyPcmWaveFilesMakeBuffers) {
    QTemporaryDir dir;
    const QByteArray mono = Wav(1);
    const struct {
        const char* name;
        QByteArray bytes;
        bool playable;
    } cases[] = {
        {"mono.wav", mono, true},
        {"stereo.wav", Wav(2), true},
        {"odd_chunk.wav", Wav(1, "LIST" + Le(3, 4) + "abc" + QByteArray(1, '\0')), true},
        {"text.wav", "hello, this is no sound", false},
        {"cut.wav", mono.left(40), false},
        {"no_data.wav", mono.left(36), false},
        {"empty.wav", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPlayableWav(WriteFile(dir.filePath(c.name), c.bytes)), c.playable) << c.name;
    EXPECT_FALSE(IsPlayableWav(dir.filePath("missing.wav").toStdString()));
}

// The machines that run the tests have no audio device: everything must
// still work, silently.
TEST(SoundOut, SystemOutputWithoutADevicePlaysSilently) {
    QTemporaryDir root;
    const std::string program = root.filePath("app").toStdString();
    QDir().mkpath(root.filePath("app"));
    WriteFile(root.filePath("common/music/majiang.wav"), Wav(2));
    WriteFile(root.filePath("common/varropmj/v27100201.wav"), Wav(1));
    WriteFile(root.filePath("common/varropmj/v27100200101.wav"), Wav(1));

    FakeClock clock;
    EventLog log("");
    HallLink hall(HallLink::DefaultSocketFolder());
    Notifier notifier(log);
    Process process(program, {}, log);
    SystemSoundOut sound;
    WebEngine web(MJ_WEB_LIBRARY);
    Platform platform{clock, process, hall, notifier, log, sound, web};
    Client client(platform);
    Media& media = client.media;
    PlayerDetail& detail = client.dispatch.Detail[0];
    detail.voice_group = "27";
    detail.voice_set = "10";
    detail.voice_tone = 2;

    media.InitSoundPaths();
    media.InitDirectSound();
    media.StartMusic();
    EXPECT_TRUE(sound.Exists(SoundOut::kShared));
    media.PlayPhraseVoice(0, 1, 1);
    EXPECT_TRUE(sound.Exists(SoundOut::SeatChannel(0)));
    QTest::qWait(200);
    media.PlayVoice(0, "01.wav");
    media.SetSoundVolume(3000);
    media.PlaySoundFile(media.SoundPath(2), 0);  // not installed here
    EXPECT_FALSE(sound.Exists(SoundOut::kShared));
    media.StopSound();
    QTest::qWait(100);
    EXPECT_EQ(media.g_sound_on, -1);
}

}  // namespace
