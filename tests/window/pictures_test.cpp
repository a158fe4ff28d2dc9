// The twenty built-in pictures: 24-bit bitmaps, frame, the red X, the same pixels as the BMP
// files drawn from the same artwork, and where the window shows them; and the program's icon.
#include <algorithm>
#include <cmath>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>

#include "built_in_pixels.h"
#include "window_fixture.h"

namespace {

// Width and height of each picture in pixels, frame included.
constexpr int Size = 77;
const QRgb Red = qRgb(255, 0, 0);
const QRgb Black = qRgb(0, 0, 0);

const char* const Stems[] = {"01_buch",   "02_flasche",     "03_fueller", "04_geldscheine",
                             "05_grill",  "06_spielkarten", "07_laptop",  "08_messer",
                             "09_schere", "10_telefon"};
// In the same order as Stems, so one index serves both. Read as UTF-8 because of the umlaut, while
// the stems are plain ASCII and can go through fromLatin1.
const char* const Subjects[] = {"Buch",        "Flasche", "Füller", "Geldscheine", "Grill",
                                "Spielkarten", "Laptop",  "Messer", "Schere",      "Telefon"};

// The BMP files that the build draws next to the built-in pictures.
QString PicturePath(const QString& name) {
    return QStringLiteral(RUCKSACK_PICTURE_DIR "/%1.bmp").arg(name);
}
QString PlainName(int item) {
    // Items count from 1, the array from 0: item 1 is 01_buch. An item outside 1 to 10 would read
    // beyond the array.
    return QString::fromLatin1(Stems[item - 1]);
}
QString CrossedName(int item) {
    return PlainName(item) + QStringLiteral("_durchgestrichen");
}
QString PlainPath(int item) {
    return PicturePath(PlainName(item));
}
QString CrossedPath(int item) {
    return PicturePath(CrossedName(item));
}

// Finds a picture by its name; null if none has it, so the caller asserts the result before using
// it.
const TBuiltInPixels* BuiltIn(std::span<const TBuiltInPixels> pictures, const QString& name) {
    for (const TBuiltInPixels& picture : pictures) {
        if (QString::fromLatin1(picture.Name) == name) {
            return &picture;
        }
    }
    return nullptr;
}

QImage Wrapped(const TBuiltInPixels& pixels) {
    // The image refers to the given bytes and does not copy them; they must live as long as the
    // image does. BytesPerLine tells it to skip the padding of each row.
    return QImage(pixels.Bytes, pixels.Width, pixels.Height, pixels.BytesPerLine, pixels.Format);
}

// The X: on every row each stroke covers six pixels, the falling one from column
// round(y * 71 / 76), halves up, the rising one mirrored.
bool OnTheCross(int x, int y) {
    // Row 38 gives 35.5, which rounds up to 36, and the rising stroke then starts at 35. Together
    // they cover columns 35 to 41, seven instead of twice six, because they overlap there.
    const int falling = static_cast<int>(std::floor(y * 71.0 / 76.0 + 0.5));
    // A stroke from column f to f + 5, mirrored in a width of 77, starts at 76 - (f + 5) = 71 - f.
    const int rising = 71 - falling;
    return (x >= falling && x < falling + 6) || (x >= rising && x < rising + 6);
}

std::uint32_t LittleEndian(const QByteArray& bytes, int at, int count) {
    std::uint32_t value = 0;
    // The highest byte comes first and is shifted up by those after it: the bytes 54, 0, 0, 0 give
    // 54. At most four bytes fit into the result.
    for (int i = count - 1; i >= 0; --i) {
        // The cast keeps a byte above 127 from turning negative where char is signed and spoiling
        // the higher bits.
        value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    }
    return value;
}

// A file of one bitmap: header checked byte by byte, then the picture.
QImage ReadBitmap(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    // A row of 77 * 3 = 231 bytes is padded to the next multiple of four, 232. The whole file thus
    // has 54 + 232 * 77 = 17918 bytes.
    const int rowBytes = (Size * 3 + 3) / 4 * 4;
    EXPECT_EQ(bytes.left(2), "BM") << path.toStdString();
    EXPECT_EQ(bytes.size(), 54 + rowBytes * Size) << path.toStdString();
    // The checks above do not stop the function, and the header fields below reach up to byte 33.
    // For a short file the caller gets a null image, whose size fails its comparison.
    if (bytes.size() < 54) {
        return {};
    }
    EXPECT_EQ(LittleEndian(bytes, 10, 4), 54u) << "pixel data offset";
    EXPECT_EQ(LittleEndian(bytes, 14, 4), 40u) << "info header size";
    EXPECT_EQ(LittleEndian(bytes, 18, 4), static_cast<std::uint32_t>(Size)) << "width";
    // A positive height means that the rows are stored from the bottom up; reading the picture
    // turns them round.
    EXPECT_EQ(LittleEndian(bytes, 22, 4), static_cast<std::uint32_t>(Size)) << "height";
    EXPECT_EQ(LittleEndian(bytes, 26, 2), 1u) << "planes";
    EXPECT_EQ(LittleEndian(bytes, 28, 2), 24u) << "bits per pixel";
    EXPECT_EQ(LittleEndian(bytes, 30, 4), 0u) << "compression";
    QImage picture;
    // Decoded from the very bytes that were just checked, with the format named instead of guessed
    // from the contents.
    EXPECT_TRUE(picture.loadFromData(bytes, "BMP")) << path.toStdString();
    return picture;
}

// The parameter is the item's number; each test below looks at that item's plain and, where it
// matters, crossed-out picture.
class Pictures : public testing::TestWithParam<int> {};

TEST_P(Pictures, AreUncompressed24BitBitmapsOf77By77WithABlackFrame) {
    for (const QString& path : {PlainPath(GetParam()), CrossedPath(GetParam())}) {
        const QImage picture = ReadBitmap(path);
        ASSERT_EQ(picture.size(), QSize(Size, Size)) << path.toStdString();
        EXPECT_EQ(QImage(path).size(), QSize(Size, Size)) << path.toStdString();
    }
    // Only the plain picture has a black frame all round: the X runs into the corners and paints
    // parts of it red, on row 0 columns 0 to 5 and 71 to 76.
    const QImage plain = ReadBitmap(PlainPath(GetParam()));
    for (int i = 0; i < Size; ++i) {
        for (const QPoint edge :
             {QPoint(i, 0), QPoint(i, Size - 1), QPoint(0, i), QPoint(Size - 1, i)}) {
            EXPECT_EQ(plain.pixel(edge), Black) << edge.x() << "," << edge.y();
        }
    }
}

TEST_P(Pictures, ShowADrawingInsideTheFrame) {
    const QImage plain = ReadBitmap(PlainPath(GetParam()));
    QSet<QRgb> colours;
    // The frame is left out, as its black would otherwise count towards the colours of the
    // drawing.
    for (int y = 1; y < Size - 1; ++y) {
        for (int x = 1; x < Size - 1; ++x) {
            colours.insert(plain.pixel(x, y));
        }
    }
    EXPECT_GE(colours.size(), 4) << "hardly a drawing";
}

TEST_P(Pictures, CrossOutWithARedXAndChangeNothingElse) {
    const QImage plain = ReadBitmap(PlainPath(GetParam()));
    const QImage crossed = ReadBitmap(CrossedPath(GetParam()));
    ASSERT_EQ(crossed.size(), plain.size());
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const QRgb expected = OnTheCross(x, y) ? Red : plain.pixel(x, y);
            // Stops at the first wrong pixel; a shifted stroke would otherwise report a large part
            // of the 5929 pixels one by one.
            ASSERT_EQ(crossed.pixel(x, y), expected) << "pixel " << x << "," << y;
        }
    }
}

TEST(PictureCross, CoversTheSpelledOutColumnsOfTheRowsWhereTheStrokesStartCrossAndEnd) {
    // Written out by hand and not taken from OnTheCross, so a mistake in that formula cannot hide
    // in both. On row 1 the falling stroke starts at round(0.93) = 1 and the rising one at 70; row
    // 75 has the same columns with the strokes exchanged.
    const std::vector<std::pair<int, std::vector<int>>> rows = {
        {0, {0, 1, 2, 3, 4, 5, 71, 72, 73, 74, 75, 76}},
        {1, {1, 2, 3, 4, 5, 6, 70, 71, 72, 73, 74, 75}},
        {38, {35, 36, 37, 38, 39, 40, 41}},
        {75, {1, 2, 3, 4, 5, 6, 70, 71, 72, 73, 74, 75}},
        {76, {0, 1, 2, 3, 4, 5, 71, 72, 73, 74, 75, 76}},
    };
    for (int item = 1; item <= 10; ++item) {
        const QImage plain = ReadBitmap(PlainPath(item));
        const QImage crossed = ReadBitmap(CrossedPath(item));
        for (const auto& [y, columns] : rows) {
            for (int x = 0; x < Size; ++x) {
                const bool red = std::find(columns.begin(), columns.end(), x) != columns.end();
                EXPECT_EQ(crossed.pixel(x, y), red ? Red : plain.pixel(x, y))
                    << "item " << item << ", pixel " << x << "," << y;
            }
        }
    }
}

TEST(BuiltInPictures, AreExactlyThePlainAndCrossedOutPicturesOfTheTenItemsInItemOrder) {
    QStringList expected;
    for (int item = 1; item <= 10; ++item) {
        // The built-in list pairs the pictures: the plain one of an item, then its crossed-out
        // one, then the next item.
        expected << PlainName(item) << CrossedName(item);
    }
    QStringList builtIn;
    for (const TBuiltInPixels& picture : ItemPicturePixels) {
        builtIn << QString::fromLatin1(picture.Name);
    }
    EXPECT_EQ(builtIn, expected);
    QStringList files;
    for (const QString& name : expected) {
        files << name + ".bmp";
    }
    // The directory is listed by name, so the expected files are sorted too. A surplus bitmap
    // fails the comparison just as a missing one does.
    files.sort();
    EXPECT_EQ(
        QDir(QStringLiteral(RUCKSACK_PICTURE_DIR)).entryList({"*.bmp"}, QDir::Files, QDir::Name),
        files);
}

// 24 bits a pixel, uncompressed rows padded to whole words with zeros, as in a bitmap file;
// pixel for pixel the picture of the BMP file drawn from the same artwork.
TEST_P(Pictures, AreBuiltInAsUncompressed24BitRowsWithTheBitmapFilesPixels) {
    for (const QString& name : {PlainName(GetParam()), CrossedName(GetParam())}) {
        SCOPED_TRACE(name.toStdString());
        const TBuiltInPixels* picture = BuiltIn(ItemPicturePixels, name);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Width, Size);
        EXPECT_EQ(picture->Height, Size);
        EXPECT_EQ(picture->Format, QImage::Format_RGB888);
        // Asserted, because the loop below steps from row to row by this number of bytes.
        ASSERT_EQ(picture->BytesPerLine, (Size * 3 + 3) / 4 * 4);
        for (int y = 0; y < Size; ++y) {
            const unsigned char* row = picture->Bytes + y * picture->BytesPerLine;
            // With 231 bytes of pixels in a row of 232 this looks at a single byte per row.
            for (int x = Size * 3; x < picture->BytesPerLine; ++x) {
                EXPECT_EQ(row[x], 0) << "padding of row " << y;
            }
        }
        // A QImage's format counts when two are compared, so both are brought to the same one and
        // only the pixels decide.
        const QImage file = ReadBitmap(PicturePath(name)).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(Wrapped(*picture).convertToFormat(QImage::Format_RGB32), file);
    }
}

// The end of the range is not part of it: the items are 1 to 10.
INSTANTIATE_TEST_SUITE_P(EachItem, Pictures, testing::Range(1, 11));

using PicturesInTheWindow = WindowTest;

TEST_F(PicturesInTheWindow, ShowEachItemsPicturesWithGermanNames) {
    for (int item = 1; item <= 10; ++item) {
        // Image1 to Image10 are the plain pictures, Image11 to Image20 the crossed-out ones: item
        // 3 has Image3 and Image13.
        auto* plain = Control<QLabel>(QStringLiteral("Image%1").arg(item));
        auto* crossed = Control<QLabel>(QStringLiteral("Image%1").arg(item + 10));
        // The file's picture takes on the format that the label's pixmap has on this platform;
        // otherwise equal pixels could still compare as different.
        EXPECT_EQ(plain->pixmap().toImage(),
                  QImage(PlainPath(item)).convertToFormat(plain->pixmap().toImage().format()))
            << item;
        EXPECT_EQ(crossed->pixmap().toImage(),
                  QImage(CrossedPath(item)).convertToFormat(crossed->pixmap().toImage().format()))
            << item;
        EXPECT_EQ(plain->accessibleName(), QString::fromUtf8(Subjects[item - 1]));
        EXPECT_EQ(crossed->accessibleName(), QString::fromUtf8(Subjects[item - 1]));
        EXPECT_EQ(plain->accessibleDescription(), "eingepackt");
        EXPECT_EQ(crossed->accessibleDescription(), "nicht eingepackt");
    }
}

// Each size of the icon as the installed PNG file holds it, built in and on the window.
TEST_F(PicturesInTheWindow, CarryTheIconInEveryDrawnSizeWithTheInstalledFilesPixels) {
    const QIcon icon = form->windowIcon();
    QList<QSize> sizes;
    for (const TBuiltInPixels& size : ProgramIconPixels) {
        SCOPED_TRACE(size.Name);
        const QString file = QStringLiteral(RUCKSACK_ICON_DIR "/%1.png").arg(size.Name);
        const QImage installed(file);
        ASSERT_FALSE(installed.isNull()) << file.toStdString();
        EXPECT_EQ(size.Format, QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(Wrapped(size), installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // Asked for at exactly the size of the file, so that a drawn size is shown and not one
        // scaled from another.
        const QImage shown = icon.pixmap(installed.size()).toImage();
        // The installed picture goes through a pixmap as well, so both sides have had the same
        // conversion.
        EXPECT_EQ(shown, QPixmap::fromImage(installed).toImage());
        sizes << installed.size();
    }
    // The window's icon must offer these sizes and no others, in the order of the built-in list.
    EXPECT_EQ(icon.availableSizes(), sizes);
    // With an empty list the loop would check nothing and the comparison above would still hold.
    EXPECT_FALSE(sizes.isEmpty());
}

}  // namespace
