/*
 * Tests the sound settings window VosSetForm. Its five rows each pair an image with a toggle
 * (Command2), and Command1 holds the OK and Cancel buttons. The fixture writes 65 × 30 pictures
 * for ids 130 to 137 into a temporary folder and points the media at them. It then starts the
 * music and gives four seats voice group "27" with their own sets, recorded both in each
 * PlayerDetail and in g_seat_voice. Clicking a toggle flips its setting at once and swaps the
 * toggle's picture. Cancel switches back every row whose state differs from when the window
 * opened, and OK keeps the changes.
 */
#include "fixture_pictures.h"
#include "media/vos_set_form.h"
#include "platform/gbk.h"
#include "test_client.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Toggle pictures: kOn and kOff for on and off, and kVoiceSetA or kVoiceSetB for the voice row.
constexpr int kOn = 134, kOff = 135, kVoiceSetA = 136, kVoiceSetB = 137;

class VosSetTest : public ::testing::Test {
protected:
    VosSetTest() {
        // Every picture is 65 × 30, which is the toggle size the layout test expects.
        for (int id = 130; id <= 137; ++id) fixture::WritePicture(pictures.path(), id, "gif", fixture::Gif(65, 30));
        media().pictures = PictureSource(pictures.path());
        media().InitResourceIds();
        media().InitSoundPaths();
        media().StartMusic();
        const uint8_t sexes[] = {0, 1, 1, 0};
        const char* sets[] = {"10", "20", "40", "30"};
        for (int p = 0; p < 4; ++p) {
            PlayerDetail& d = t.client->dispatch.Detail[p];
            d.voice_group = "27";
            // g_seat_voice holds each seat's own set, which is put back when the voice row swaps
            // back to group "27".
            d.voice_set = t.client->dispatch.g_seat_voice[p] = sets[p];
            d.sex = sexes[p];
        }
    }
    Media& media() { return t.client->media; }
    VosSetForm& window() { return media().VosSet(); }
    int Toggle(int row) { return window().Command2[row]->Picture(); }
    // Collects one PlayerDetail field across every seat, through a pointer to member.
    std::vector<std::string> Field(std::string PlayerDetail::*field) {
        std::vector<std::string> values;
        for (const PlayerDetail& d : t.client->dispatch.Detail) values.push_back(d.*field);
        return values;
    }
    using Texts = std::vector<std::string>;

    QTemporaryDir pictures;
    TestClient t;
};

TEST_F(VosSetTest, LoadPlacesTheButtonsAndShowsTheRows) {
    // This is set before window() first builds the form, so the video row loads as on.
    t.client->video.g_video_on = -1;
    VosSetForm& w = window();
    EXPECT_EQ(gbk::ToUtf8(w.Caption()), "音效设置");
    EXPECT_NEAR(w.Widget()->windowOpacity(), 200 / 255.0, 0.01);
    EXPECT_EQ(w.Command1[0]->Picture(), 130);
    EXPECT_EQ(w.Command1[1]->Picture(), 132);
    EXPECT_EQ(w.Command1[0]->Left(), 28);
    EXPECT_EQ(w.Command1[0]->Top(), 320);
    // The second button sits 1.4 picture widths to the right of the first: 28 + 1.4 × 65 = 119.
    EXPECT_DOUBLE_EQ(w.Command1[1]->Left(), 28 + 1.4 * 65);
    EXPECT_EQ(w.Command1[1]->Top(), 320);
    for (int i = 0; i < VosSetForm::kRows; ++i) {
        const Image& row = *w.Image1[i];
        const Image& toggle = *w.Command2[i];
        // Each toggle sits 20 pixels right of its row's image and 3 pixels lower.
        EXPECT_EQ(toggle.Left(), row.Left() + row.Width() + 20) << i;
        EXPECT_EQ(toggle.Top(), row.Top() + 3) << i;
        EXPECT_EQ(toggle.Width(), 65);
        EXPECT_EQ(toggle.Height(), 30);
        EXPECT_TRUE(toggle.Visible());
    }
    EXPECT_EQ((std::vector<int>{Toggle(0), Toggle(1), Toggle(2), Toggle(3), Toggle(4)}),
              (std::vector<int>{kOn, kOn, kOn, kVoiceSetA, kOn}));
}

TEST_F(VosSetTest, VoiceRowAndVideoRowShowTheirStateAtLoad) {
    t.client->dispatch.Detail[0].voice_group = "00";
    EXPECT_EQ(Toggle(3), kVoiceSetB);
    EXPECT_EQ(Toggle(4), kOff);
}

TEST_F(VosSetTest, MusicRowStopsAndRestartsTheMusic) {
    window().Command2_Click(0);
    // Switching the music row off sets g_sound_volume to 0 and stops the shared channel.
    EXPECT_EQ(media().g_sound_volume, 0);
    EXPECT_FALSE(t.sound.At(SoundOut::kShared).playing);
    EXPECT_EQ(Toggle(0), kOff);

    window().Command2_Click(0);
    EXPECT_EQ(media().g_sound_volume, -1);
    EXPECT_EQ(Toggle(0), kOn);
    // The restart loads the music again, so the channel has now loaded it twice, looping at volume
    // 0.
    EXPECT_EQ(t.sound.FilesOn(SoundOut::kShared), Texts(2, media().SoundPath(1)));
    EXPECT_TRUE(t.sound.At(SoundOut::kShared).loop);
    EXPECT_EQ(t.sound.At(SoundOut::kShared).volume, 0);
}

TEST_F(VosSetTest, SettingRowsFlipTheirFlags) {
    window().Command2_Click(1);
    window().Command2_Click(2);
    // The music and sound rows flip g_music_on and g_sound_on between -1 (on) and 0 (off).
    EXPECT_EQ(media().g_music_on, 0);
    EXPECT_EQ(media().g_sound_on, 0);
    EXPECT_EQ(Toggle(1), kOff);
    EXPECT_EQ(Toggle(2), kOff);
    window().Command2_Click(2);
    EXPECT_EQ(media().g_sound_on, -1);
    EXPECT_EQ(Toggle(2), kOn);
}

TEST_F(VosSetTest, VoiceRowSwapsTheSetAndPutsTheSeatVoicesBack) {
    window().Command2_Click(3);
    EXPECT_EQ(Field(&PlayerDetail::voice_group), Texts(4, "00"));
    // After the swap every seat has group "00"; seat 0 gets set "10" and the others get "30".
    EXPECT_EQ(Field(&PlayerDetail::voice_set), (Texts{"10", "30", "30", "30"}));
    EXPECT_EQ(Toggle(3), kVoiceSetB);

    window().Command2_Click(3);
    EXPECT_EQ(Field(&PlayerDetail::voice_group), Texts(4, "27"));
    EXPECT_EQ(Field(&PlayerDetail::voice_set), (Texts{"10", "20", "40", "30"}));
    EXPECT_EQ(Toggle(3), kVoiceSetA);
}

TEST_F(VosSetTest, VideoRowChangesNothing) {
    for (int i = 0; i < 3; ++i) window().Command2_Click(4);
    EXPECT_EQ(t.client->video.g_video_on, 0);
    EXPECT_EQ(Toggle(4), kOff);
    EXPECT_EQ(media().g_sound_on, -1);
    // The only play is still the fixture's music, and sound stays on.
    EXPECT_EQ(t.sound.played.size(), 1u);
}

TEST_F(VosSetTest, CancelSwitchesBackEveryChangedRow) {
    window().Show();
    for (int row : {0, 1, 2, 3}) window().Command2_Click(row);
    // Row 1 was clicked twice, so Cancel has only rows 0, 2 and 3 to switch back.
    window().Command2_Click(1);  // switched twice: unchanged, nothing to undo
    window().Command1_Click(1);
    EXPECT_FALSE(window().Visible());
    EXPECT_EQ(media().g_sound_volume, -1);
    EXPECT_EQ(media().g_music_on, -1);
    EXPECT_EQ(media().g_sound_on, -1);
    EXPECT_EQ(Field(&PlayerDetail::voice_group), Texts(4, "27"));
    EXPECT_EQ(Field(&PlayerDetail::voice_set), (Texts{"10", "20", "40", "30"}));
    // The music starts again from its beginning.
    EXPECT_EQ(t.sound.FilesOn(SoundOut::kShared).size(), 2u);
    EXPECT_TRUE(t.sound.At(SoundOut::kShared).playing);
    EXPECT_EQ((std::vector<int>{Toggle(0), Toggle(1), Toggle(2), Toggle(3)}),
              (std::vector<int>{kOn, kOn, kOn, kVoiceSetA}));
}

TEST_F(VosSetTest, OkKeepsTheSettingsSoALaterCancelUndoesNothing) {
    window().Command2_Click(2);
    // Command1[0] is OK and Command1[1] is Cancel. After OK, Cancel finds nothing changed.
    window().Command1_Click(0);
    EXPECT_FALSE(window().Visible());
    window().Command1_Click(1);
    EXPECT_EQ(media().g_sound_on, 0);
    EXPECT_EQ(Toggle(2), kOff);
}

TEST_F(VosSetTest, MouseClickOnAToggleSwitchesItsRow) {
    window().Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window().Widget()));
    // A click's handler runs once the event loop has control again.
    QTest::mouseClick(window().Command2[1]->Widget(), Qt::LeftButton);
    // qWaitFor keeps running the event loop until the condition holds or it times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return media().g_music_on == 0; }));
    QTest::mouseClick(window().Command1[1]->Widget(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return media().g_music_on == -1; }));
    EXPECT_FALSE(window().Visible());
}

}  // namespace
