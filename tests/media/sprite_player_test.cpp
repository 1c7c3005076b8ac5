/*
 * Tests the APNG sprite player, which loads a picture sheet through an opener function, cuts it
 * into columns × rows cells and draws one cell at a set place. Pause shows a fixed cell. Start
 * runs Timer1, and each tick advances m_FrameIndex past the last cell; the index only wraps back
 * to the first cell when the control is painted. A load reads only the header, and the full sheet
 * is decoded once, on the first FrameBitmap call. The fixture serves two fake sheets by id and
 * leaves every other id to the real PictureSource.
 */
#include "media/pictures.h"
#include "media/sprite_player.h"

#include <QBuffer>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>

namespace {

// A 17 x 9 sheet of 3 x 2 cells of 5 x 4 pixels, cell n in its own colour;
// the 2 columns and the row beyond the grid are grey and never shown.
constexpr int kGridSheet = 901;
// Bytes that no image reader can decode.
constexpr int kNotAPicture = 902;
// An id the fakes don't hold, so it is left to the real picture source.
constexpr int kMissing = 999;
const QColor kRest = Qt::gray;

// Hues 0 to 250 in steps of 50 give a distinct colour for each of the six cells.
QColor CellColour(int n) { return QColor::fromHsv(n * 50, 255, 255).toRgb(); }

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage GridSheet() {
    QImage sheet(17, 9, QImage::Format_ARGB32);
    sheet.fill(kRest);
    QPainter painter(&sheet);
    // Cell n sits at column n % 3 and row n / 3, so cell 4 starts at (5, 4). Columns 15 and 16 and
    // row 8 stay grey.
    for (int n = 0; n < 6; ++n) painter.fillRect(n % 3 * 5, n / 3 * 4, 5, 4, CellColour(n));
    // Half see-through in the top left pixel of cell 0.
    sheet.setPixelColor(0, 0, QColor(255, 0, 0, 128));
    return sheet;
}

class SpritePlayerTest : public ::testing::Test {
protected:
    // The control is 20 × 12 at the origin, which is large enough to hold a grid cell placed at
    // (2, 1).
    SpritePlayerTest() { player.Move(0, 0, 20, 12); }

    // The control painted over white.
    QImage Painted() {
        QImage target(player.Widget()->size(), QImage::Format_ARGB32);
        target.fill(Qt::white);
        player.Widget()->render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
        return target;
    }
    // Where the colour shows in the painted control.
    QRect Where(QColor colour) {
        const QImage painted = Painted();
        QRect found;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (painted.pixel(x, y) == colour.rgba()) found |= QRect(x, y, 1, 1);
        return found;
    }

    std::map<int, QByteArray> fakes{{kGridSheet, Png(GridSheet())}, {kNotAPicture, "not a picture"}};
    PictureSource resources;
    QWidget host;
    // The opener returns a device the caller then owns: a QBuffer over the fake bytes, or whatever
    // the picture source opens.
    APNG player{&host, "APNG_JadeNum(0)", [this](int id) {
                    const auto fake = fakes.find(id);
                    if (fake == fakes.end()) return resources.Open(id);
                    auto buffer = std::make_unique<QBuffer>();
                    buffer->setData(fake->second);
                    buffer->open(QIODevice::ReadOnly);
                    return std::unique_ptr<QIODevice>(std::move(buffer));
                }};
};

TEST_F(SpritePlayerTest, TheSheetsOfTheGameCutIntoTheirCells) {
    const struct {
        int id, columns, rows, width, height;
    } cases[] = {{801, 1, 10, 38, 53}, {802, 1, 3, 603, 115}, {803, 4, 4, 350, 350}, {804, 1, 10, 22, 29}, {805, 1, 1, 418, 83}};
    for (const auto& c : cases) {
        EXPECT_EQ(player.LoadAnimation(c.id, 0, 0, c.columns, c.rows), 0);
        EXPECT_EQ(player.m_Sheet.CellWidth, c.width) << c.id;
        EXPECT_EQ(player.m_Sheet.CellHeight, c.height) << c.id;
        // The decoded frame is always premultiplied ARGB32, whatever the source format.
        EXPECT_EQ(player.FrameBitmap().format(), QImage::Format_ARGB32_Premultiplied) << c.id;
    }
}

// Adds the bytes read from it to a count that outlives it.
class CountingBuffer : public QBuffer {
public:
    // The count lives outside the buffer, because the player destroys the device when it is done
    // with it.
    explicit CountingBuffer(qint64& count) : count_(count) {}

protected:
    qint64 readData(char* data, qint64 most) override {
        const qint64 got = QBuffer::readData(data, most);
        // A read that fails returns -1, which must not lower the count.
        count_ += std::max<qint64>(got, 0);
        return got;
    }

private:
    qint64& count_;
};

TEST(SpritePlayer, ALoadReadsOnlyTheHeaderAndTheFirstPaintTheSheetOnce) {
    const QByteArray stored = PictureSource().Bytes(803);
    ASSERT_GT(stored.size(), 100000);
    qint64 read = 0;
    QWidget host;
    APNG player{&host, "APNG_Jade", [&](int) {
                    auto buffer = std::make_unique<CountingBuffer>(read);
                    buffer->setData(stored);
                    buffer->open(QIODevice::ReadOnly);
                    return std::unique_ptr<QIODevice>(std::move(buffer));
                }};
    player.LoadAnimation(803, 0, 0, 4, 4);
    EXPECT_EQ(player.m_Sheet.CellWidth, 350);
    // A load reads less than a tenth of the stored bytes.
    EXPECT_LT(read, stored.size() / 10);
    read = 0;
    EXPECT_FALSE(player.FrameBitmap().isNull());
    EXPECT_FALSE(player.FrameBitmap().isNull());
    EXPECT_GE(read, stored.size());
    // Two FrameBitmap calls read the file at least once but less than twice, so the decoded sheet
    // is cached.
    EXPECT_LT(read, 2 * stored.size());
}

TEST_F(SpritePlayerTest, PauseOnADigitShowsItsCellUnscaled) {
    player.Move(0, 0, 22, 29);
    player.LoadAnimation(804, 0, 0, 1, 10);
    player.Pause(7);
    QImage expected(22, 29, QImage::Format_ARGB32);
    expected.fill(Qt::white);
    // Cell 7 of a 1 × 10 sheet of 22 × 29 cells starts at y = 7 × 29 = 203 and is drawn at 1:1.
    QPainter(&expected).drawImage(0, 0, QImage(":/pictures/804.png"), 0, 7 * 29, 22, 29);
    EXPECT_EQ(Painted(), expected);
}

TEST_F(SpritePlayerTest, CellsCountRowByRowAndAreDrawnAtTheirPlace) {
    player.LoadAnimation(kGridSheet, 2, 1, 3, 2);
    for (int n = 0; n < 6; ++n) {
        player.Pause(n);
        // Loading at (2, 1) places each 5 × 4 cell there, and the grey area outside the grid never
        // shows.
        EXPECT_EQ(Where(CellColour(n)), QRect(2, 1, 5, 4)) << n;
        EXPECT_TRUE(Where(kRest).isNull()) << n;
    }
}

TEST_F(SpritePlayerTest, SeeThroughPixelsBlendOverWhatIsBelow) {
    player.LoadAnimation(kGridSheet, 0, 0, 3, 2);
    player.Pause(0);
    // Premultiplying red 255 at alpha 128 stores (128, 0, 0, 128).
    EXPECT_EQ(player.FrameBitmap().pixel(0, 0), qRgba(128, 0, 0, 128));
    const QColor blended = Painted().pixelColor(0, 0);
    // Over white: red is 128 + 255 × 127/255 = 255, while green and blue are 255 × (1 − 128/255) ≈
    // 127.
    EXPECT_EQ(blended.red(), 255);
    EXPECT_NEAR(blended.green(), 127, 1);
    EXPECT_NEAR(blended.blue(), 127, 1);
}

TEST_F(SpritePlayerTest, StartContinuesFromTheCellOnShowAndKeepsTheLastInterval) {
    player.LoadAnimation(kGridSheet, 0, 0, 3, 2);
    player.Pause(4);
    // A start cell of -1 continues from the cell on show (4), and a tick moves it to 5.
    player.Start(-1, 200);
    EXPECT_TRUE(player.Timer1.Enabled());
    EXPECT_EQ(player.Timer1.Interval(), 200);
    player.Timer1.Fire();
    EXPECT_EQ(player.m_FrameIndex, 5);
    player.Pause();
    EXPECT_FALSE(player.Timer1.Enabled());
    EXPECT_EQ(player.m_FrameIndex, 5);
    // An interval of 0 keeps the previous 200, while the cell is set to 1.
    player.Start(1, 0);
    EXPECT_EQ(player.Timer1.Interval(), 200);
    EXPECT_EQ(player.m_FrameIndex, 1);
}

TEST_F(SpritePlayerTest, AfterTheLastCellComesTheFirst) {
    player.LoadAnimation(803, 0, 0, 4, 4);
    player.Start(15, 100);
    player.Timer1.Fire();
    // With 16 cells, index 16 lies past the end; painting wraps it back to 0.
    EXPECT_EQ(player.m_FrameIndex, 16);
    Painted();
    EXPECT_EQ(player.m_FrameIndex, 0);
}

TEST_F(SpritePlayerTest, ATimerTickingUnseenStaysWithinTheCells) {
    player.LoadAnimation(kGridSheet, 0, 0, 3, 2);
    player.Start(0, 50);
    for (int tick = 0; tick < 1000; ++tick) player.Timer1.Fire();
    EXPECT_GE(player.m_FrameIndex, 1);
    EXPECT_LE(player.m_FrameIndex, 6);
    Painted();
    // After 1000 ticks over 6 cells, the index stays between 1 and 6, and painting reduces it to
    // 1000 % 6 = 4.
    EXPECT_EQ(player.m_FrameIndex, 1000 % 6);
}

TEST_F(SpritePlayerTest, AFailedLoadKeepsTheSheetAndTheCell) {
    player.LoadAnimation(kGridSheet, 2, 1, 3, 2);
    player.Pause(4);
    const QImage before = Painted();
    // Zero rows, zero columns, a missing id and bytes that are not a picture all leave the sheet,
    // the cell and the painted image as they were.
    EXPECT_EQ(player.LoadAnimation(804, 0, 0, 1, 0), 0);
    EXPECT_EQ(player.LoadAnimation(804, 0, 0, 0, 10), 0);
    EXPECT_EQ(player.LoadAnimation(kMissing, 0, 0, 1, 1), 0);
    EXPECT_EQ(player.LoadAnimation(kNotAPicture, 0, 0, 1, 1), 0);
    EXPECT_EQ(player.m_Sheet.Columns, 3);
    EXPECT_EQ(player.m_FrameIndex, 4);
    EXPECT_EQ(Painted(), before);
}

TEST_F(SpritePlayerTest, NothingIsDrawnBeforeASheetIsLoaded) {
    // With no sheet loaded, a timer tick still draws nothing over the white.
    player.Start(3, 50);
    player.Timer1.Fire();
    QImage white(player.Widget()->size(), QImage::Format_ARGB32);
    white.fill(Qt::white);
    EXPECT_EQ(Painted(), white);
}

}  // namespace
