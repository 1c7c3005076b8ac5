#include "fixture_pictures.h"
#include "test_client.h"

#include "platform/window_design.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class PicturesTest : public ::testing::Test {
protected:
    PicturesTest() {
        fixture::WritePicture(root(), 130, "gif", fixture::Gif(65, 30));
        fixture::WritePicture(root(), 132, "gif", fixture::Gif(65, 30, 3));
        fixture::WritePicture(root(), 501, "gif", fixture::Encoded(40, 20, "JPEG"));  // JPEG data under a GIF name
        fixture::WritePicture(root(), 870, "jpg", fixture::Encoded(175, 138, "JPEG"));
        fixture::WritePicture(root(), 103, "jpg", fixture::Gif(55, 31));  // GIF data under a JPEG name
        fixture::WritePicture(root(), 801, "png", fixture::Encoded(30, 30, "PNG"));
        fixture::WritePicture(root(), 140, "gif", "not a picture");
        media().pictures = PictureSource(root());
        image = std::make_unique<Image>(t.client->mainForm.Pic1.Widget(), "Probe");
    }
    QString root() const { return pictures.path(); }
    Media& media() { return t.client->media; }

    QTemporaryDir pictures;
    TestClient t;
    std::unique_ptr<Image> image;
};

TEST_F(PicturesTest, KnownIdGivesItsPictureAtItsSize) {
    ASSERT_TRUE(media().LoadResPicture(*image, 130));
    EXPECT_EQ(image->Picture(), 130);
    EXPECT_EQ(image->Width(), 65);
    EXPECT_EQ(image->Height(), 30);
    EXPECT_EQ(image->PictureImage().pixelColor(10, 10), fixture::kGifColors[2]);

    ASSERT_TRUE(media().LoadResPicture(*image, 132));
    EXPECT_EQ(image->PictureImage().pixelColor(64, 29), fixture::kGifColors[3]);
}

TEST_F(PicturesTest, GifAndJpegAreTakenByContent) {
    const struct {
        int id, width, height;
    } cases[] = {{501, 40, 20}, {870, 175, 138}, {103, 55, 31}};
    for (const auto& c : cases) {
        EXPECT_TRUE(media().LoadResPicture(*image, c.id)) << c.id;
        EXPECT_EQ(image->Picture(), c.id);
        EXPECT_EQ(image->PictureImage().size(), QSize(c.width, c.height)) << c.id;
        EXPECT_EQ(media().LoadResPictureObject(c.id).size(), QSize(c.width, c.height)) << c.id;
    }
}

TEST_F(PicturesTest, FailedLoadLeavesTheControlsPicture) {
    ASSERT_TRUE(media().LoadResPicture(*image, 130));
    // 865 has no resource; 140 is no picture; a sprite sheet is not for these
    // loaders; ids outside the resource range are never looked up.
    for (int id : {865, 140, 801, 100, 979, -1}) {
        EXPECT_FALSE(media().LoadResPicture(*image, id)) << id;
        EXPECT_TRUE(media().LoadResPictureObject(id).isNull()) << id;
        EXPECT_EQ(image->Picture(), 130) << id;
        EXPECT_EQ(image->PictureImage().size(), QSize(65, 30)) << id;
    }
    EXPECT_FALSE(media().ReadGifResource(801).isEmpty());
    EXPECT_TRUE(media().ReadGifResource(865).isEmpty());
}

TEST_F(PicturesTest, LoadingWritesNoFileIntoTheProgramFolder) {
    const QDir folder(t.folder.path());
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (int id : {130, 501, 870, 140, 865}) media().LoadResPicture(*image, id);
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

TEST_F(PicturesTest, FormPictureIsFoundByWindowAndControlName) {
    fixture::Write(root() + "/forms/VosSet_Probe.png", fixture::Encoded(12, 8, "PNG"));
    EXPECT_FALSE(media().LoadFormPicture(*image, "MainForm"));
    ASSERT_TRUE(media().LoadFormPicture(*image, "VosSet"));
    EXPECT_EQ(image->Picture(), -1);
    EXPECT_EQ(image->PictureImage().size(), QSize(12, 8));

    // An element of a control array is stored under "<name>_<n>".
    fixture::Write(root() + "/forms/VosSet_Row_2.png", fixture::Encoded(5, 7, "PNG"));
    Image row(nullptr, ArrayName("Row", 2));
    ASSERT_TRUE(media().LoadFormPicture(row, "VosSet"));
    EXPECT_EQ(row.PictureImage().size(), QSize(5, 7));
}

// A panel's form picture is looked up as it is first drawn, not before.
TEST_F(PicturesTest, PanelFormPictureIsDecodedWhenFirstDrawn) {
    PictureBox panel(t.client->mainForm.Pic1.Widget(), "Probe");
    media().LoadFormPictureWhenShown(panel, "VosSet");
    fixture::Write(root() + "/forms/VosSet_Probe.png", fixture::Encoded(12, 8, "PNG"));
    panel.Widget()->grab();
    EXPECT_EQ(panel.PictureImage().size(), QSize(12, 8));
    EXPECT_EQ(panel.Picture(), -1);
}

// A window's background and an image share the decoded design picture's
// pixels, shown or not and at any window size: the picture is held once, and
// a window of another size shows it stretched to its own.
TEST(DesignPictures, ShownPictureIsHeldOnce) {
    PictureSource source;
    const QImage picture = source.FormPicture("VosSet", "Form");
    ASSERT_FALSE(picture.isNull());
    Form window("VosSet");
    for (const QSize size : {picture.size() - QSize(37, 11), picture.size() + QSize(50, 9), picture.size()}) {
        window.Move(0, 0, size.width(), size.height());
        ShowWindowPicture(window, picture);
        const QImage background = window.Widget()->palette().brush(QPalette::Window).texture().toImage();
        EXPECT_EQ(background.constBits(), window.PictureImage().constBits()) << size.width();
        const QImage shown = window.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, picture.scaled(size).convertToFormat(QImage::Format_RGB32)) << size.width();
    }
    EXPECT_EQ(window.PictureImage().constBits(), picture.constBits());
    Image image(window.Widget(), "Probe");
    image.SetPicture(-1, picture);
    image.Widget()->grab();
    EXPECT_EQ(image.PictureImage().constBits(), picture.constBits());
    EXPECT_TRUE(image.ScaledPicture().isNull());
}

// A window built hidden decodes its design picture as it is first shown or
// drawn, not at its building; a picture shown before that stays.
TEST(DesignPictures, HiddenWindowTakesItsPictureWhenFirstShown) {
    PictureSource source;
    int decoded = 0;
    const DesignPictures pictures = [&](const std::string& name) {
        ++decoded;
        return source.FormPicture("VosSet", name);
    };
    const DesignRow row = WindowRow("VosSet", 40, 30, "");
    Form shown("VosSet");
    ApplyWindowDesign(shown, row, pictures);
    EXPECT_EQ(decoded, 0);
    EXPECT_TRUE(shown.PictureImage().isNull());
    shown.Widget()->grab();
    EXPECT_EQ(decoded, 1);
    EXPECT_FALSE(shown.PictureImage().isNull());
    shown.Show();
    EXPECT_EQ(decoded, 1);

    Form bare("VosSet");
    ApplyWindowDesign(bare, row, pictures);
    ShowWindowPicture(bare, QImage());
    bare.Show();
    EXPECT_EQ(decoded, 1);
    EXPECT_TRUE(bare.PictureImage().isNull());
}

}  // namespace

// The built-in resources never change, so every source on them shares one
// decoded picture; a folder may change between two sources on it.
TEST(PictureSourceSharing, BuiltInPicturesAreDecodedOncePerProcessFoldersPerSource) {
    const QImage first = PictureSource().Picture(130);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(PictureSource().Picture(130).cacheKey(), first.cacheKey());

    QTemporaryDir folder;
    fixture::WritePicture(folder.path(), 130, "gif", fixture::Gif(65, 30));
    EXPECT_EQ(PictureSource(folder.path()).Picture(130).width(), 65);
    fixture::WritePicture(folder.path(), 130, "gif", fixture::Gif(20, 10));
    EXPECT_EQ(PictureSource(folder.path()).Picture(130).width(), 20);
}
