/*
 * Tests for ucAniGIF, a control that decodes GIF bytes into frames, composes them into
 * PictureImage and plays them on a timer. GIF streams are built in memory with the gif_builder
 * helpers (Header, Gce, ImageBlock, Solid, Pattern). Each control is placed at 300x300 on a larger
 * host. Tests never wait for real time: they call the animation timer's Fire directly, so each
 * call is exactly one tick. A tick is either the delayed decode of the remaining frames or one
 * frame step. The reportOver and LoopsEnded callbacks are counted so tests can check when the last
 * frame is painted and when a loop limit runs out.
 */
#include "gif_builder.h"
#include "media/ani_gif.h"
#include "media/pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace giffix;

// Colour indices used throughout: 0 black, 1 white, 2 red, 3 blue; some cases also use index 0 or
// 1 as a frame's transparent index.
const std::vector<QRgb> kColors = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 0, 255)};
// ARGB values compared with composed pixels; kClear is a fully transparent pixel, which is
// different from opaque black 0xFF000000.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kClear = 0;

// Frames of one colour index each, filling the screen, with delays in hundredths.
QByteArray Solids(int width, int height, std::initializer_list<std::pair<uint8_t, int>> frames) {
    // A single palette is shared by every frame; the screen size is the frame size, so each frame
    // covers the whole picture.
    QByteArray out = Header(width, height, kColors);
    // The second Gce argument is the disposal method (1 here leaves the frame in place). The delay
    // is given in hundredths of a second.
    for (const auto& [index, delay] : frames) out += Gce(delay, 1) + ImageBlock(Solid(0, 0, width, height, index));
    // The ';' byte is the GIF trailer that ends the stream.
    return out + ";";
}

class AniGifTest : public ::testing::Test {
protected:
    // The host is larger than the 300x300 control, so a stretched picture is never clipped by the
    // host.
    AniGifTest() {
        host.resize(400, 400);
        gif = Make();
    }
    // Builds a fresh control from a saved property map, such as {"Stretch", mode}. Assigning the
    // result to gif destroys the previous control, so its callbacks stop counting.
    std::unique_ptr<ucAniGIF> Make(const QVariantMap& saved = {}) {
        auto control = std::make_unique<ucAniGIF>(&host, "ucAni", saved);
        control->Move(0, 0, 300, 300);
        control->reportOver = [this](int32_t) { ++reports; };
        control->LoopsEnded = [this] { ++loops_ended; };
        return control;
    }
    // Runs one tick synchronously: either the delayed decode or one frame step, depending on the
    // state.
    void Fire() { gif->AnimationTimer().Fire(); }
    // Reads the composed picture held by the control, not the widget's on-screen pixels, so
    // scaling has no effect on the result.
    QRgb At(int x, int y) const { return gif->PictureImage().pixel(x, y); }
    // Loads with every frame decoded at once.
    void LoadNow(const QByteArray& bytes) {
        // With DelayAnimation 0 the load decodes every frame at once. Otherwise only frame 1 is
        // ready, and the rest wait for a 20 ms tick.
        gif->SetDelayAnimation(0);
        ASSERT_TRUE(gif->LoadAnimatedGIF_Array(bytes));
    }

    QWidget host;
    std::unique_ptr<ucAniGIF> gif;
    int reports = 0;
    int loops_ended = 0;
};

// Worked cases for a 300x300 control. For 100x50, mode 1 scales both axes by 300/100=3, giving
// 300x150. Mode 2 scales each axis separately (3 and 300/50=6), giving 300x300. For 400x200, modes
// 1 and 3 shrink by 300/400=.75, giving 300x150, while mode 3 leaves 100x50 unscaled. Mode 0 keeps
// scale 1 but limits the size to the control (400x200 gives 300x200). Mode 4 keeps the full
// picture size.
TEST_F(AniGifTest, StretchModeGivesScaleAndSize) {
    const struct {
        int width, height, mode;
        float sx, sy;
        double w, h;
    } cases[] = {{100, 50, 1, 3, 3, 300, 150},      {100, 50, 2, 3, 6, 300, 300},     {100, 50, 3, 1, 1, 100, 50},
                 {100, 50, 0, 1, 1, 100, 50},       {100, 50, 4, 1, 1, 100, 50},      {400, 200, 1, .75, .75, 300, 150},
                 {400, 200, 3, .75, .75, 300, 150}, {400, 200, 0, 1, 1, 300, 200},    {400, 200, 4, 1, 1, 400, 200}};
    for (const auto& c : cases) {
        gif = Make({{"Stretch", c.mode}});
        ASSERT_TRUE(gif->LoadAnimatedGIF_Array(Solids(c.width, c.height, {{1, 0}})));
        // Loading resizes the control to the stretched picture, so the 300x300 bounds are applied
        // again before scale and size are read.
        gif->Move(0, 0, 300, 300);  // the host sizes it
        EXPECT_EQ(gif->ScaleX(), c.sx) << c.width << " mode " << c.mode;
        EXPECT_EQ(gif->ScaleY(), c.sy) << c.width << " mode " << c.mode;
        EXPECT_EQ(gif->Width(), c.w) << c.width << " mode " << c.mode;
        EXPECT_EQ(gif->Height(), c.h) << c.width << " mode " << c.mode;
    }
    // Drawn scaled onto the control.
    gif = Make({{"Stretch", 1}});
    ASSERT_TRUE(gif->LoadAnimatedGIF_Array(Solids(100, 50, {{2, 0}})));
    // grab renders the widget itself. A 300x150 image with red at the far corner shows the picture
    // was drawn scaled over the control's whole area.
    const QImage shown = gif->Widget()->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(300, 150));
    EXPECT_EQ(shown.pixel(299, 149), kRed);
}

TEST_F(AniGifTest, FramesStayTheirDelayButNoLessThanTheMinimum) {
    // The delays are 0, 20 and 100 ms. The first two are raised to the control's minimum, so the
    // expected intervals below are 50, 50 and 100.
    ASSERT_TRUE(gif->LoadAnimatedGIF_Array(Solids(4, 4, {{1, 0}, {2, 2}, {3, 10}})));
    // Frame 1 shows at once; the others are decoded 20 ms later.
    EXPECT_EQ(gif->Action(), ucAniGIF::kPlaying);
    // 20 ms is the wait before the deferred decode, not any frame's delay.
    EXPECT_EQ(gif->AnimationTimer().Interval(), 20);
    EXPECT_EQ(gif->CurrentFrame(), 1);
    const GifStrip& strip = gif->Strip();
    // The strip holds every frame's pixels; 32 zeros are the two undecoded 4x4 frames (16 each).
    // One Fire decodes them without advancing past frame 1.
    EXPECT_EQ(std::count(strip.Bits().begin(), strip.Bits().end(), 0), 32);
    Fire();
    EXPECT_EQ(std::count(strip.Bits().begin(), strip.Bits().end(), 0), 0);
    const struct {
        int frame, interval;
        QRgb color;
    } steps[] = {{1, 50, kWhite}, {2, 50, kRed}, {3, 100, kBlue}, {1, 50, kWhite}};
    for (const auto& s : steps) {
        EXPECT_EQ(gif->CurrentFrame(), s.frame);
        EXPECT_EQ(gif->AnimationTimer().Interval(), s.interval) << s.frame;
        EXPECT_TRUE(gif->AnimationTimer().Enabled());
        // refresh composes the current frame into PictureImage before its pixel is read.
        gif->refresh();
        EXPECT_EQ(At(3, 3), s.color) << s.frame;
        Fire();
    }
    // One frame alone never arms a timer.
    ASSERT_TRUE(gif->LoadAnimatedGIF_Array(Solids(4, 4, {{1, 0}})));
    // A single frame has nothing to advance to, so the control stays stopped with no timer.
    EXPECT_FALSE(gif->AnimationTimer().Enabled());
    EXPECT_EQ(gif->Action(), ucAniGIF::kStopped);
    EXPECT_EQ(gif->CurrentFrame(), 1);
}

TEST_F(AniGifTest, LimitedLoopsEndInTheEmptyControl) {
    // Three zero-delay frames, all decoded at load, so each Fire advances one frame.
    LoadNow(Solids(4, 4, {{1, 0}, {2, 0}, {3, 0}}));
    gif->SetLoops(2);
    EXPECT_EQ(gif->LoopsRemaining(), 2);
    // Trace with 2 loops: 1, 2, 3, 1 (remaining drops to 1), 2, 3, then the sixth Fire ends the
    // last loop. That empties the control, so the frame is 0 and LoopsEnded fires once.
    std::vector<int> shown{gif->CurrentFrame()};
    for (int i = 0; i < 6; ++i) {
        Fire();
        shown.push_back(gif->CurrentFrame());
        if (i == 2) {
            EXPECT_EQ(gif->LoopsRemaining(), 1);
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 1, 2, 3, 0}));
    EXPECT_EQ(loops_ended, 1);
    EXPECT_EQ(gif->Action(), ucAniGIF::kStopped);
    EXPECT_FALSE(gif->AnimationTimer().Enabled());
    EXPECT_EQ(gif->FrameCount(), 0);
    // -1 is the count shown when nothing is loaded, the same as for a control that never loaded
    // anything.
    EXPECT_EQ(gif->LoopsRemaining(), -1);
    EXPECT_TRUE(gif->PictureImage().isNull());
    // Emptied: commands wait for the next load, which counts its loops afresh.
    gif->SetAction(1);
    gif->SetAction(4);
    EXPECT_EQ(gif->CurrentFrame(), 0);
    LoadNow(Solids(4, 4, {{1, 0}, {2, 0}}));
    // A new load starts with 0 remaining, not the earlier limit. With SetLoops(1), two frames end
    // after the second Fire, so loops_ended becomes 2.
    EXPECT_EQ(gif->LoopsRemaining(), 0);
    gif->SetLoops(1);
    Fire();
    Fire();
    EXPECT_EQ(loops_ended, 2);
}

TEST_F(AniGifTest, ActionCommandsAndPropertyLimits) {
    EXPECT_EQ(gif->LoopsRemaining(), -1);
    LoadNow(Solids(4, 4, {{1, 0}, {2, 0}, {3, 0}}));
    // A negative loop count is stored as its magnitude: -3 becomes 3.
    gif->SetLoops(-3);
    EXPECT_EQ(gif->loops(), 3);
    gif->SetAction(2);
    EXPECT_EQ(gif->Action(), ucAniGIF::kPaused);
    EXPECT_FALSE(gif->AnimationTimer().Enabled());
    // Stepping past the last frame shows frame 1 and counts no loop.
    gif->SetAction(3);
    gif->SetAction(3);
    EXPECT_EQ(gif->CurrentFrame(), 3);
    gif->SetAction(3);
    EXPECT_EQ(gif->CurrentFrame(), 1);
    EXPECT_EQ(gif->LoopsRemaining(), 3);
    EXPECT_EQ(gif->Action(), ucAniGIF::kPaused);
    // A paused animation stays paused through a stretch change.
    gif->SetStretch(2);
    EXPECT_EQ(gif->Action(), ucAniGIF::kPaused);
    // An unknown action such as 9 is ignored.
    gif->SetAction(9);
    EXPECT_EQ(gif->Action(), ucAniGIF::kPaused);
    // Action 4 resumes from the current frame and re-arms the timer. Action 0 then clears every
    // frame.
    gif->SetAction(4);
    EXPECT_EQ(gif->CurrentFrame(), 1);
    EXPECT_EQ(gif->Action(), ucAniGIF::kPlaying);
    EXPECT_TRUE(gif->AnimationTimer().Enabled());
    gif->SetAction(0);
    EXPECT_EQ(gif->FrameCount(), 0);

    // A still picture does not pause.
    LoadNow(Solids(4, 4, {{1, 0}}));
    // A single-frame picture stays stopped when paused, because pausing applies only to
    // animations.
    gif->SetAction(2);
    EXPECT_EQ(gif->Action(), ucAniGIF::kStopped);

    const struct {
        int32_t written, stored;
    } delays[] = {{5, 10}, {40000, 32700}, {80, 80}};
    for (const auto& d : delays) {
        gif->SetMinFrameDelay(d.written);
        EXPECT_EQ(gif->MinFrameDelay(), d.stored);
    }
    // Out-of-range stretch values 5 and -1 are rejected, so the stretch stays 2. Mirrored and
    // DelayAnimation likewise refuse 4 and keep 0.
    for (int32_t bad : {5, -1}) gif->SetStretch(bad);
    EXPECT_EQ(gif->Stretch(), 2);
    gif->SetMirrored(4);
    gif->SetDelayAnimation(4);
    EXPECT_EQ(gif->Mirrored(), 0);
    EXPECT_EQ(gif->DelayAnimation(), 0);
}

// The frames of one case, and the pixels the last of them shows.
struct Composition {
    const char* name;
    QByteArray file;
    std::vector<std::tuple<int, int, QRgb>> expected;
};

std::vector<Composition> Compositions() {
    // The shared first frame is full-screen white with disposal 1. Where Gce has a third argument,
    // it is the frame's transparent colour index.
    const QByteArray white = Gce(0, 1) + ImageBlock(Solid(0, 0, 4, 4, 1));
    ImageData holes = Solid(0, 0, 4, 4, 2);
    // Even positions of the red frame become index 0, which the third case makes transparent.
    // White then shows at x 0 and 2 of row 0, and red at x 1 and 3.
    for (size_t i = 0; i < holes.pixels.size(); i += 2) holes.pixels[i] = 0;  // index 0 is see-through
    ImageData mixed = Solid(0, 0, 4, 4, 1);
    // Only pixel (0,0) is red. In that case the last frame has no transparent index, so it covers
    // the first frame completely, and (0,0) ends white.
    mixed.pixels[0] = 2;
    return {
        {"restore to background leaves the area see-through",
         Header(4, 4, kColors) + white + Gce(0, 2) + ImageBlock(Solid(1, 1, 2, 2, 2)) + Gce(0, 1) +
             ImageBlock(Solid(0, 0, 1, 1, 3)) + ";",
         {{0, 0, kBlue}, {1, 1, kClear}, {2, 2, kClear}, {3, 3, kWhite}}},
        {"restore to previous puts back what was covered",
         Header(4, 4, kColors) + white + Gce(0, 3) + ImageBlock(Solid(1, 1, 2, 2, 2)) + Gce(0, 1) +
             ImageBlock(Solid(0, 0, 1, 1, 3)) + ";",
         {{0, 0, kBlue}, {1, 1, kWhite}, {2, 2, kWhite}}},
        {"a transparent frame shows the earlier one through",
         Header(4, 4, kColors) + white + Gce(0, 1, 0) + ImageBlock(holes) + ";",
         {{0, 0, kWhite}, {1, 0, kRed}, {2, 0, kWhite}, {3, 0, kRed}}},
        {"frames that all restore are drawn alone",
         Header(4, 4, kColors) + Gce(0, 2) + ImageBlock(Solid(0, 0, 4, 4, 1)) + Gce(0, 2) +
             ImageBlock(Solid(2, 2, 1, 1, 2)) + ";",
         {{0, 0, kClear}, {2, 2, kRed}, {3, 3, kClear}}},
        {"an opaque frame shows the transparent index in its colour",
         Header(4, 4, kColors) + Gce(0, 1, 1) + ImageBlock(mixed) + Gce(0, 1) + ImageBlock(Solid(0, 0, 4, 4, 1)) + ";",
         {{0, 0, kWhite}, {3, 3, kWhite}}},
        {"a first frame smaller than the screen leaves the rest black without a mask",
         Header(4, 4, kColors) + Gce(0, 1) + ImageBlock(Solid(0, 0, 2, 2, 1)) + Gce(0, 1) +
             ImageBlock(Solid(2, 2, 2, 2, 2)) + ";",
         {{0, 0, kWhite}, {3, 3, kRed}, {3, 0, 0xFF000000}}},
    };
}

// Each case loads with every frame decoded, then steps with action 3 until the last frame. The
// composed result therefore depends on each earlier frame's disposal being applied in order.
TEST_F(AniGifTest, FramesComposeByDisposalAndTransparency) {
    for (const Composition& c : Compositions()) {
        LoadNow(c.file);
        while (gif->CurrentFrame() != gif->FrameCount()) gif->SetAction(3);
        for (const auto& [x, y, color] : c.expected) EXPECT_EQ(At(x, y), color) << c.name << " at " << x << "," << y;
        // Drawing the same frame again changes nothing.
        const QImage once = gif->PictureImage();
        // Composing the same frame twice must be idempotent; a disposal or transparency step
        // applied twice would change the checked pixels.
        gif->refresh();
        EXPECT_EQ(gif->PictureImage(), once) << c.name;
    }
}

// Hiding the control during the 20 ms wait pauses it and stops the timer, yet every frame is
// already decoded (the strip has no zeros left). This is why frame 3 can be reached with just two
// Fires after it is shown again.
TEST_F(AniGifTest, HidingBeforeTheDelayedStartStillDecodesEveryFrame) {
    host.show();
    ASSERT_TRUE(gif->LoadAnimatedGIF_Array(Solids(4, 4, {{1, 0}, {2, 0}, {3, 0}})));
    ASSERT_EQ(gif->AnimationTimer().Interval(), 20);
    gif->SetVisible(false);
    EXPECT_EQ(gif->Action(), ucAniGIF::kPaused);
    EXPECT_FALSE(gif->AnimationTimer().Enabled());
    const GifStrip& strip = gif->Strip();
    EXPECT_EQ(std::count(strip.Bits().begin(), strip.Bits().end(), 0), 0);
    // Shown again, it plays on from frame 1 with every frame in place.
    gif->SetVisible(true);
    EXPECT_EQ(gif->Action(), ucAniGIF::kPlaying);
    // Once visible again, the timer runs at the frame interval (50 ms, the minimum), no longer the
    // 20 ms decode wait.
    EXPECT_EQ(gif->AnimationTimer().Interval(), 50);
    Fire();
    Fire();
    EXPECT_EQ(gif->CurrentFrame(), 3);
    EXPECT_EQ(At(0, 0), kBlue);
}

TEST_F(AniGifTest, MirroringDuringPlayFlipsFramesCanvasAndPlaces) {
    ImageData halves = Solid(0, 0, 4, 2, 1);
    // Each 4-pixel row becomes white, white, red, red, so a horizontal flip is visible at (0,0).
    for (int y = 0; y < 2; ++y) halves.pixels[size_t(y * 4 + 2)] = halves.pixels[size_t(y * 4 + 3)] = 2;
    LoadNow(Header(4, 2, kColors) + Gce(0, 1) + ImageBlock(halves) + Gce(0, 1) + ImageBlock(Solid(0, 0, 1, 1, 3)) +
            ";");
    gif->refresh();
    EXPECT_EQ(At(0, 0), kWhite);
    // Mirroring during play flips the current picture at once: red moves to the left and white to
    // the right, and playback continues.
    gif->SetMirrored(1);
    EXPECT_EQ(gif->Action(), ucAniGIF::kPlaying);
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(3, 1), kWhite);
    Fire();
    // The second frame's x position is mirrored within the 4-pixel screen: 4 - 0 - width 1 = 3, so
    // its blue pixel lands at (3,0).
    EXPECT_EQ(gif->Gif().m_Frames[1].Left, 3);
    EXPECT_EQ(At(3, 0), kBlue);
    EXPECT_EQ(At(0, 0), kRed);
    // The stored setting applies at the next load, frame 1 included.
    gif->SetDelayAnimation(1);
    ASSERT_TRUE(gif->LoadAnimatedGIF_Array(Header(4, 2, kColors) + ImageBlock(halves) + ImageBlock(halves) + ";"));
    gif->refresh();
    EXPECT_EQ(At(0, 0), kRed);
    Fire();
    Fire();
    EXPECT_EQ(gif->CurrentFrame(), 2);
    EXPECT_EQ(At(0, 1), kRed);
}

TEST_F(AniGifTest, ExportsTheCurrentFrameAloneAsAGif) {
    // With nothing loaded, export gives no bytes.
    EXPECT_TRUE(gif->AnimatedGIF().isEmpty());
    // The exported frame is 3x2 at (1,1) with its first pixel using transparent index 0. The
    // export contains only this frame, at its own size rather than the screen's.
    ImageData holes = Solid(1, 1, 3, 2, 2);
    holes.pixels[0] = 0;
    LoadNow(Header(4, 4, kColors) + Gce(0, 1) + ImageBlock(Solid(0, 0, 4, 4, 1)) + Gce(0, 1, 0) + ImageBlock(holes) +
            ";");
    gif->SetAction(3);
    QByteArray exported = gif->AnimatedGIF();
    QBuffer buffer(&exported);
    const QImage frame = QImageReader(&buffer, "gif").read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(frame.size(), QSize(3, 2));
    EXPECT_EQ(qAlpha(frame.pixel(0, 0)), 0);
    EXPECT_EQ(frame.pixel(2, 1), kRed);
    // Our own player reads it back as the same frame.
    gif->SetAnimatedGIF(exported);
    EXPECT_EQ(gif->FrameCount(), 1);
    EXPECT_EQ(gif->PictureImage().size(), QSize(3, 2));
    EXPECT_EQ(At(0, 0), kClear);
    EXPECT_EQ(At(1, 0), kRed);
    gif->SetAnimatedGIF({});
    EXPECT_EQ(gif->FrameCount(), 0);
}

TEST_F(AniGifTest, RemoteLoadJudgesTheHeaderBeforeReplacing) {
    int failures = 0;
    std::vector<std::pair<float, float>> completes;
    bool cancel = false;
    gif->RemoteLoadFailure = [&] { ++failures; };
    gif->RemoteLoadComplete = [&](float w, float h, bool& c) {
        completes.emplace_back(w, h);
        c = cancel;
    };
    // With no remoteFetch service set, the request fails immediately and counts one failure.
    gif->LoadAnimatedGIF_Remote("http://127.0.0.1/a.gif");
    EXPECT_EQ(failures, 1);  // no download service

    std::function<void(std::optional<QByteArray>)> done;
    // The stub keeps the completion callback so the test can deliver a body later. Returning true
    // marks the request as accepted.
    gif->remoteFetch = [&](const std::string&, auto callback) {
        done = std::move(callback);
        return true;
    };
    QByteArray upper = Solids(6, 5, {{2, 0}});
    // The signature is changed to upper case; the final successful load shows this form is still
    // accepted.
    upper.replace(0, 6, "GIF89A");
    const QByteArray png("\x89PNG\r\n\x1a\n0123456789", 18);
    const struct {
        std::optional<QByteArray> body;
        int failures;
    } bodies[] = {{std::nullopt, 2}, {upper.left(14), 3}, {png, 4}};
    for (const auto& b : bodies) {
        gif->LoadAnimatedGIF_Remote("http://127.0.0.1/a.gif");
        done(b.body);
        EXPECT_EQ(failures, b.failures);
    }
    gif->LoadAnimatedGIF_Remote("http://127.0.0.1/a.gif");
    done(upper);
    // The header size 6x5 is passed to RemoteLoadComplete before the picture is replaced. The
    // handler's bool can cancel the replacement.
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_EQ(completes[0], std::pair(6.f, 5.f));
    EXPECT_EQ(gif->FrameCount(), 1);
    // Cancelled, or replaced by a newer request: what shows stays.
    cancel = true;
    gif->LoadAnimatedGIF_Remote("http://127.0.0.1/b.gif");
    done(Solids(9, 9, {{1, 0}}));
    cancel = false;
    gif->LoadAnimatedGIF_Remote("http://127.0.0.1/c.gif");
    // The c.gif callback is kept and fired after d.gif was requested. Because a newer request
    // replaced it, the stale body is ignored without adding a failure, and the 6-pixel picture
    // remains.
    const auto stale = done;
    gif->LoadAnimatedGIF_Remote("http://127.0.0.1/d.gif");
    stale(Solids(9, 9, {{1, 0}}));
    EXPECT_EQ(gif->ActualWidth(), 6);
    EXPECT_EQ(failures, 4);
}

TEST_F(AniGifTest, LoadPathsAndTheLastFrameReport) {
    QTemporaryDir folder;
    const QString path = folder.filePath("a.gif");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Solids(8, 6, {{2, 0}}));
    file.close();
    ASSERT_TRUE(gif->LoadAnimatedGIF_File(path.toStdString()));
    // Stretch 1 fits the picture into the control and takes its size.
    EXPECT_EQ(gif->Width(), 300);
    EXPECT_EQ(gif->Height(), 225);
    EXPECT_EQ(gif->ActualHeight(), 6);
    // A missing file returns false and leaves no frames. A bare signature and a directory path
    // also return false.
    EXPECT_FALSE(gif->LoadAnimatedGIF_File(folder.filePath("missing.gif").toStdString()));
    EXPECT_EQ(gif->FrameCount(), 0);
    EXPECT_FALSE(gif->LoadAnimatedGIF_Array("GIF89a but no more"));
    EXPECT_FALSE(gif->LoadAnimatedGIF_File(folder.path().toStdString()));
}

// The last frame is reported by the painting: a repaint the window asks for
// reports it, a refresh of a hidden control does not.
TEST_F(AniGifTest, LastFrameIsReportedAtEveryPaintOfIt) {
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ASSERT_TRUE(gif->LoadAnimatedGIF_Array(Solids(8, 6, {{2, 0}})));
    // Events are processed first so the paint queued by loading is counted before the reset,
    // leaving only the paints below in the count.
    QCoreApplication::processEvents();
    reports = 0;
    // repaint paints synchronously and the only frame is the last one, so it reports once. refresh
    // only queues a paint, which reports after processEvents.
    host.repaint();
    EXPECT_EQ(reports, 1);
    gif->refresh();
    EXPECT_EQ(reports, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 2);
    // A hidden control is not painted, so neither refresh nor a host repaint reports.
    gif->SetVisible(false);
    gif->refresh();
    host.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 2);
    // Only the last frame reports; an empty control draws nothing and reports nothing.
    gif->SetVisible(true);
    LoadNow(Solids(8, 6, {{1, 0}, {2, 0}}));
    // When paused on frame 1 of 2, painting does not report. Stepping to frame 2 does, and after
    // action 0 empties the control nothing is drawn or reported.
    gif->SetAction(2);
    QCoreApplication::processEvents();
    host.repaint();
    EXPECT_EQ(reports, 2);
    gif->SetAction(3);
    host.repaint();
    EXPECT_EQ(reports, 3);
    gif->SetAction(0);
    host.repaint();
    EXPECT_EQ(reports, 3);
}

TEST_F(AniGifTest, ClickNeedsTheReleaseInsideTheControl) {
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // The control covers host pixels 10..109 on both axes. Every press is at (40,40), inside;
    // releases are tested at the inner edge 109, just outside at 110, above at y 5, and far
    // outside.
    gif->Move(10, 10, 100, 100);
    int clicks = 0;
    int ups = 0;
    gif->Click = [&] { ++clicks; };
    gif->MouseUp = [&](int16_t, int16_t, float, float) { ++ups; };
    const struct {
        QPoint release;
        int clicks;
    } cases[] = {{{50, 50}, 1}, {{109, 109}, 1}, {{110, 50}, 0}, {{50, 5}, 0}, {{300, 300}, 0}};
    for (const auto& c : cases) {
        clicks = 0;
        QTest::mousePress(host.windowHandle(), Qt::LeftButton, {}, QPoint(40, 40));
        QTest::mouseRelease(host.windowHandle(), Qt::LeftButton, {}, c.release);
        QCoreApplication::processEvents();
        EXPECT_EQ(clicks, c.clicks) << c.release.x() << "," << c.release.y();
    }
    // The control holds the mouse from the press: every release reaches it.
    EXPECT_EQ(ups, 5);
}

// Every prefix of a file loads or fails cleanly; cut frames are decoded as
// far as their data goes.
TEST_F(AniGifTest, EveryTruncationLoadsWithinTheData) {
    // An interlaced frame with its own local colour table, placed between frames using different
    // disposals and transparency, so that truncation can fall inside each kind of block.
    ImageData interlaced = Pattern(9, 11, 4);
    interlaced.interlaced = true;
    interlaced.local = kColors;
    const QByteArray whole = Header(12, 11, kColors) + Netscape(2) + Gce(5, 2, 3) + ImageBlock(Solid(0, 0, 12, 11, 2)) +
                             Gce(5, 3) + ImageBlock(interlaced) + Gce(5, 1, 0) + ImageBlock(Solid(3, 3, 4, 4, 1)) + ";";
    // Every prefix from 0 bytes to the whole file is tried, alternating delayed and immediate
    // decoding. Each prefix that loads is then played, stepped and exported; prefixes that fail to
    // load are skipped.
    for (qsizetype n = 0; n <= whole.size(); ++n) {
        gif->SetDelayAnimation(n % 2);
        const bool loaded = gif->LoadAnimatedGIF_Array(whole.left(n));
        if (!loaded) continue;
        for (int i = 0; i < 4; ++i) Fire();
        gif->SetAction(3);
        (void)gif->AnimatedGIF();
    }
    // Cut in the middle of the last frame's data: it stays, half drawn.
    ASSERT_TRUE(gif->LoadAnimatedGIF_Array(whole.left(whole.size() - 4)));
    EXPECT_EQ(gif->Gif().m_Frames.size(), 3u);
}

TEST_F(AniGifTest, PlaysGeneratedAnimationsAsQtDecodesThem) {
    // Each frame composed by the control must match Qt's own GIF decoding of the same bytes,
    // converted to premultiplied ARGB32 for comparison.
    const PictureSource pictures;
    for (int id : {420, 668, 685}) {
        QByteArray bytes = pictures.Bytes(id);
        LoadNow(bytes);
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, "gif");
        for (int f = 1; f <= gif->FrameCount(); ++f) {
            const QImage expected = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            gif->refresh();
            ASSERT_EQ(gif->PictureImage(), expected) << id << " frame " << f;
            Fire();
        }
    }
    // The one-shot burst: one loop, then empty.
    gif->SetDelayAnimation(1);
    ASSERT_TRUE(gif->LoadAnimatedGIF_Array(pictures.Bytes(420)));
    gif->SetLoops(1);
    for (int i = 0; i <= 12; ++i) Fire();
    EXPECT_EQ(gif->Action(), ucAniGIF::kStopped);
    EXPECT_EQ(loops_ended, 1);
}

}  // namespace
