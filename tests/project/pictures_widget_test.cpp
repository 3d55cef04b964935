/*
 * Checks the three picture loaders, for dry rooms, wet rooms and box labels, that turn a code and
 * a size into a pixmap drawn from an SVG resource. A table pairs each family and code with its
 * resource base name and loader, and the first test walks it: the resource must exist, the pixmap
 * must have the asked size, and its share of non-transparent pixels shows that something was drawn
 * without filling the corners. The raw bytes of each image go into a set to prove that no two
 * codes share a drawing. The other tests check that a drawing is centred in a box of another
 * shape, that small and large sizes draw, and that unknown codes or a zero size give a null
 * pixmap.
 */
#include "project/ui/pictures.h"

#include <QFile>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

using namespace veltrix;

namespace {

using Loader = std::function<QPixmap(int, QSize)>;

// One row of the picture table: the family and code handed to the loader, plus the resource that
// must exist for it.
struct Picture {
    const char* family;
    int code;
    const char* file; // base name of its SVG among the resources
    Loader load;
};

// Thirteen rows: five dry rooms, five wet rooms and three box labels. The count of distinct images
// checked at the end of the first test is this length.
std::vector<Picture> allPictures() {
    // The three free loader functions are wrapped in one std::function type, so rows of different
    // families fit the same field.
    const Loader dry = ui::dryRoomPicture, wet = ui::wetRoomPicture, box = ui::boxLabelPicture;
    return {
        {"dry", 1, "room_office", dry},      {"dry", 2, "room_play_room", dry},
        {"dry", 3, "room_living_room", dry}, {"dry", 4, "room_bedroom", dry},
        {"dry", 5, "room_other", dry},       {"wet", 1, "wet_kitchen", wet},
        {"wet", 2, "wet_open_kitchen", wet}, {"wet", 3, "wet_bathroom", wet},
        {"wet", 4, "wet_washroom", wet},     {"wet", 5, "wet_toilet", wet},
        {"box", 1, "box_label_250", box},    {"box", 2, "box_label_350", box},
        {"box", 3, "box_label_450", box},
    };
}

// Counts pixels whose alpha is above zero and divides by the pixel count. A blank image gives 0,
// and one touched everywhere gives 1.
double coveredShare(const QImage& image) {
    qsizetype covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) > 0;
    return double(covered) / double(image.width() * image.height());
}

// ARGB32 gives every image the same pixel layout, so pixel() reads alpha directly and identical
// drawings have identical bytes.
QImage imageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(Pictures, EveryPictureIsDrawnAtTheAskedSizeOnATransparentGround) {
    QSet<QByteArray> seen;
    for (const Picture& p : allPictures()) {
        SCOPED_TRACE(std::string(p.family) + " " + std::to_string(p.code) + " " + p.file);
        EXPECT_TRUE(QFile::exists(ui::picturePath(QLatin1String(p.file))));
        // Box labels are wider than tall and are asked at 160x96. Room pictures are asked as a
        // square of 96x96.
        const QSize size = p.family == std::string("box") ? QSize(160, 96) : QSize(96, 96);
        const QPixmap pixmap = p.load(p.code, size);
        ASSERT_FALSE(pixmap.isNull());
        // deviceIndependentSize divides the pixel size by the device pixel ratio, so the check
        // also holds where the pixmap carries more pixels than its logical size.
        EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), size);
        const QImage image = imageOf(pixmap);
        // Drawn, not blank; the corners are left transparent for the page's background.
        const double share = coveredShare(image);
        // More than 15% covered means something was drawn. Less than 100% means transparent ground
        // remains, and the top-left corner pixel shows where it is.
        EXPECT_GT(share, 0.15);
        EXPECT_LT(share, 1.0);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        // Each code has a drawing of its own.
        seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    // Equal bytes for two codes would merge into one set entry, so 13 entries means each row drew
    // an image of its own.
    EXPECT_EQ(seen.size(), 13);
}

// A wide label asked in a 96x96 square: the pixmap keeps the square, and the label is scaled to
// its width and centred vertically.
TEST(Pictures, AnyAskedSizeIsFilledWithTheWholeDrawingCentred) {
    // A label asked in a square box: the pixmap is the square, the label across its middle.
    const QImage label = imageOf(ui::boxLabelPicture(1, QSize(96, 96)));
    ASSERT_EQ(label.size(), QSize(96, 96));
    // Near the top and bottom edges of the square only transparent margin lies, while the centre
    // of the label is fully opaque.
    EXPECT_EQ(qAlpha(label.pixel(48, 2)), 0);
    EXPECT_EQ(qAlpha(label.pixel(48, 93)), 0);
    EXPECT_EQ(qAlpha(label.pixel(48, 48)), 255);
    EXPECT_GT(qAlpha(label.pixel(2, 48)), 0); // the label's border reaches the sides

    // Small and large sizes draw too.
    for (QSize size : {QSize(24, 24), QSize(256, 200)}) {
        // Code 4 is the bedroom picture in the table above. It is drawn at 24x24 and at a 256x200
        // box that is not square.
        const QPixmap bed = ui::dryRoomPicture(4, size);
        ASSERT_FALSE(bed.isNull());
        EXPECT_EQ(bed.deviceIndependentSize().toSize(), size);
        // The bound here is looser than the first test's 0.15, and it still shows that each size
        // draws something.
        EXPECT_GT(coveredShare(imageOf(bed)), 0.1);
    }
}

TEST(Pictures, UnknownCodesGiveNoPicture) {
    const QSize size(96, 96);
    // Dry and wet codes run from 1 to 5, so 0, 6, negative and large codes are unknown.
    for (int code : {0, 6, -1, 99}) {
        EXPECT_TRUE(ui::dryRoomPicture(code, size).isNull()) << code;
        EXPECT_TRUE(ui::wetRoomPicture(code, size).isNull()) << code;
    }
    // Box label codes run only from 1 to 3, so 4 and 5 are refused as well.
    for (int code : {0, 4, 5, -1})
        EXPECT_TRUE(ui::boxLabelPicture(code, size).isNull()) << code;
    // A known code asked at zero size still gives no picture.
    EXPECT_TRUE(ui::dryRoomPicture(1, QSize(0, 0)).isNull());
}
