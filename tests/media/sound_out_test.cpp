/*
 * Checks the sound output layer with WAV files built byte by byte in memory. IsPlayableWav must
 * accept 16-bit PCM files, including ones with an odd-sized chunk before "fmt ", and refuse text,
 * truncated, empty and missing files. SystemSoundOut must keep every call answering even when the
 * sound library or the audio device is absent. Calls made before the library has loaded are held
 * and handed to the device in their original order on the event loop's next turn, after which
 * calls reach the device directly. One test drives a full Client with no audio device and counts
 * its stderr and event log lines.
 */
#include "fake_clock.h"
#include "platform/sound_out.h"
#include "test_client.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Writes the low `bytes` bytes of v, least significant first: Le(0x1234, 2) gives 0x34 0x12, and
// Le(-8000, 2) keeps the low half of 0xFFFFE0C0, the 16-bit two's complement sample.
QByteArray Le(uint32_t v, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i) out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

// A short 16-bit PCM tone; `extra` is a chunk placed before "fmt ".
QByteArray Wav(int channels, QByteArray extra = {}) {
    QByteArray samples;
    // Writes 800 frames of a square wave that repeats every 40 samples (20 at +8000, then 20 at
    // -8000), interleaved over the channels.
    for (int i = 0; i < 800 * channels; ++i) samples.append(Le(i % 40 < 20 ? 8000 : -8000, 2));
    // The 16-byte PCM "fmt " body: format tag 1, channel count, 8000 samples a second, a byte rate
    // of 8000 × 2 bytes × channels, a block align of 2 × channels, and 16 bits per sample.
    QByteArray format = Le(1, 2) + Le(channels, 2) + Le(8000, 4) + Le(8000 * 2 * channels, 4) + Le(2 * channels, 2) +
                        Le(16, 2);
    // Any extra chunk goes between "WAVE" and "fmt ", so "fmt " only starts at byte 12 when extra
    // is empty.
    QByteArray body = "WAVE" + extra + "fmt " + Le(format.size(), 4) + format + "data" + Le(samples.size(), 4) + samples;
    // The RIFF size counts everything after the 8-byte "RIFF"+size header.
    return "RIFF" + Le(body.size(), 4) + body;
}

// Reads this process's memory map, which exists on Linux only, and reports whether any mapped path
// contains "libmjsound"; it gives false if the map can't be opened.
bool SoundLibraryMapped() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libmjsound");
}

// Creates the parent folders first: section('/', 0, -2) drops the last segment, so "a/b/c.wav"
// gives "a/b". The path is returned as a std::string so it can be passed straight to the code
// under test.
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
    // With mono = Wav(1), the header takes 12 bytes and the fmt chunk 24 more, so left(36) stops
    // right after "fmt " and left(40) also holds "data" but not its size. The LIST chunk has an
    // odd size of 3 and is followed by a pad byte, which RIFF requires to keep the next chunk on
    // an even offset.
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

// How often `text` occurs in the output.
int Occurrences(const std::string& output, const std::string& text) {
    int n = 0;
    // The search restarts one byte past each match, so overlapping matches count: "aa" occurs 3
    // times in "aaaa".
    for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) ++n;
    return n;
}

// Without an audio device everything still works, silently: every sound is
// asked for and logged, and the absence is said once, not once a sound. The
// sound server named here does not exist, whatever the machine has.
TEST(SoundOut, SystemOutputWithoutADevicePlaysSilentlyAndSaysSoOnce) {
    QTemporaryDir root;
    // This is set before the sound output and client are built, so the library sees it whenever it
    // connects.
    qputenv("PULSE_SERVER", ("unix:" + root.filePath("no-sound-server")).toUtf8());
    const std::string program = root.filePath("app").toStdString();
    QDir().mkpath(root.filePath("app"));
    WriteFile(root.filePath("common/music/majiang.wav"), Wav(2));
    // These are the files that PlayVoice(0, "01.wav") and PlayPhraseVoice(0, 1, 1) name for group
    // "27", set "10" and tone 2 (prefix v271002).
    WriteFile(root.filePath("common/varropmj/v27100201.wav"), Wav(1));
    WriteFile(root.filePath("common/varropmj/v27100200101.wav"), Wav(1));

    FakeClock clock;
    EventLog log(root.filePath("events.log").toStdString());
    HallLink hall(HallLink::DefaultSocketFolder());
    Notifier notifier(log);
    Process process(program, {}, log);
    SystemSoundOut sound(MJ_SOUND_LIBRARY);
    WebEngine web(MJ_WEB_LIBRARY);
    FakeShell shell(log);
    Platform platform{clock, process, hall, notifier, log, sound, web, shell};
    Client client(platform);
    Media& media = client.media;
    PlayerDetail& detail = client.dispatch.Detail[0];
    detail.voice_group = "27";
    detail.voice_set = "10";
    detail.voice_tone = 2;

    testing::internal::CaptureStderr();
    media.InitSoundPaths();
    media.InitDirectSound();
    media.StartMusic();
    // Without a device, a buffer is still created and reported as existing.
    EXPECT_TRUE(sound.Exists(SoundOut::kShared));
    media.PlayPhraseVoice(0, 1, 1);
    EXPECT_TRUE(sound.Exists(SoundOut::SeatChannel(0)));
    QTest::qWait(200);
    for (int k = 0; k < 3; ++k) {
        media.PlayVoice(0, "01.wav");
        media.PlayPhraseVoice(0, 1, 1);
        QTest::qWait(100);
    }
    media.SetSoundVolume(3000);
    // SoundPath(2) was never written, so creating its buffer fails. As in the board tests, this
    // removes the shared buffer while g_sound_on stays -1.
    media.PlaySoundFile(media.SoundPath(2), 0);  // not installed here
    EXPECT_FALSE(sound.Exists(SoundOut::kShared));
    media.StopSound();
    QTest::qWait(300);
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_EQ(media.g_sound_on, -1);
    // The library really is loaded, so the silence comes from the missing device and not from a
    // missing library.
    EXPECT_TRUE(SoundLibraryMapped());
    EXPECT_EQ(Occurrences(output, "no sound: no audio output device\n"), 1) << output;
    EXPECT_EQ(Occurrences(output, "No audio device"), 0) << output;
    QFile logged(root.filePath("events.log"));
    ASSERT_TRUE(logged.open(QIODevice::ReadOnly));
    // 9 plays: the music, the first phrase, 3 rounds of a voice plus a phrase (6), and the missing
    // SoundPath(2). Each play is logged whether or not it makes a sound.
    EXPECT_EQ(Occurrences(logged.readAll().toStdString(), "sound\t"), 9);
}

// Each call it receives, as a line.
class RecordingDevice : public SoundDevice {
public:
    // Keeps a reference to the caller's vector, so that vector must outlive the device.
    explicit RecordingDevice(std::vector<std::string>& calls) : calls_(calls) {}
    void Load(int channel, const std::string& path) override {
        // Only the file name is recorded, so the expected lines don't depend on the temporary
        // folder.
        Note("load", channel, QFileInfo(QString::fromStdString(path)).fileName().toStdString());
    }
    void Drop(int channel) override { Note("drop", channel); }
    void Play(int channel, bool loop) override { Note("play", channel, loop ? "loop" : "once"); }
    void Stop(int channel) override { Note("stop", channel); }
    // std::to_string prints six decimals, so a gain of 1 is recorded as "1.000000".
    void SetGain(int channel, double gain) override { Note("gain", channel, std::to_string(gain)); }

private:
    void Note(const char* what, int channel, const std::string& detail = "") {
        calls_.push_back(std::string(what) + " " + std::to_string(channel) + (detail.empty() ? "" : " " + detail));
    }
    std::vector<std::string>& calls_;
};

// The library loads on the event loop's next turn after the first buffer:
// the calls made until then are answered at once and reach it in their order.
TEST(SoundOut, CallsMadeBeforeTheLibraryIsReadyReachItInOrder) {
    QTemporaryDir dir;
    const std::string music = WriteFile(dir.filePath("music.wav"), Wav(2));
    const std::string voice = WriteFile(dir.filePath("voice.wav"), Wav(1));
    const std::string missing = dir.filePath("missing.wav").toStdString();
    std::vector<std::string> calls;
    int loads = 0;
    // The factory runs only when the library is actually loaded, so `loads` counts how many loads
    // happened.
    SystemSoundOut sound([&] {
        ++loads;
        return std::make_unique<RecordingDevice>(calls);
    });

    // A failed Create, and a Play on a channel with no buffer, return false and schedule no load.
    EXPECT_FALSE(sound.Create(SoundOut::kShared, missing));
    EXPECT_FALSE(sound.Play(SoundOut::kShared, true));
    QCoreApplication::processEvents();
    EXPECT_EQ(loads, 0) << "nothing to play, nothing to load";

    EXPECT_TRUE(sound.Create(SoundOut::kShared, music));
    EXPECT_TRUE(sound.Play(SoundOut::kShared, true));
    // A volume of 0 centibels reaches the device as a gain of 1.000000.
    EXPECT_TRUE(sound.SetVolume(SoundOut::kShared, 0));
    EXPECT_TRUE(sound.Create(SoundOut::SeatChannel(2), voice));
    EXPECT_TRUE(sound.Play(SoundOut::SeatChannel(2), false));
    EXPECT_TRUE(sound.Stop(SoundOut::kShared));
    // A failed Create on a channel that already holds a buffer drops that buffer; this is the
    // "drop 3" in the replayed calls.
    EXPECT_FALSE(sound.Create(SoundOut::SeatChannel(2), missing));
    EXPECT_FALSE(sound.Exists(SoundOut::SeatChannel(2)));
    EXPECT_TRUE(sound.Exists(SoundOut::kShared));
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(calls.empty());

    QCoreApplication::processEvents();
    EXPECT_EQ(loads, 1);
    // kShared reaches the device as channel 0 and SeatChannel(2) as channel 3. The seven calls
    // arrive in the order they were made, and the failed Create appears only as its drop.
    const std::vector<std::string> early = {"load 0 music.wav", "play 0 loop", "gain 0 1.000000", "load 3 voice.wav",
                                            "play 3 once",      "stop 0",      "drop 3"};
    EXPECT_EQ(calls, early);

    EXPECT_TRUE(sound.Play(SoundOut::kShared, false));
    EXPECT_EQ(calls.back(), "play 0 once") << "once ready, calls go straight through";
    EXPECT_EQ(loads, 1);
}

TEST(SoundOut, WithoutTheLibraryEverySoundPlaysSilently) {
    QTemporaryDir dir;
    const std::string music = WriteFile(dir.filePath("music.wav"), Wav(2));
    // The library path does not exist, yet every call still succeeds and the buffer is still
    // reported as existing.
    SystemSoundOut sound("/nonexistent/libmjsound.so");
    EXPECT_TRUE(sound.Create(SoundOut::kShared, music));
    EXPECT_TRUE(sound.Play(SoundOut::kShared, true));
    QCoreApplication::processEvents();
    EXPECT_TRUE(sound.SetVolume(SoundOut::kShared, -500));
    EXPECT_TRUE(sound.Stop(SoundOut::kShared));
    EXPECT_TRUE(sound.Exists(SoundOut::kShared));
}

}  // namespace
