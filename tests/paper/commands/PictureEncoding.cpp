// The pictures as libpng writes them: read back, every pixel is the one
// drawn, in 8-bit RGB with the picture's resolution, as identify reads it;
// encoded on several cores, they come back in the order they were given,
// their pixels with them,
// and a wait given up takes nothing.
#include "paper/commands/PictureEncoding.h"
#include "paper/commands/PictureEncoders.h"

#include "paper/sheets/LetterOnPaper.h"
#include "paper/sheets/SheetPainting.h"
#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/PageGeometry.h"
#include "paper/typesetting/Typesetter.h"

#include "tests/support/FileBytes.h"
#include "tests/support/InScratchDirectory.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace testing_support;

// Reads the PNG bytes back and converts them to RGB32, so each comparison below is made pixel for
// pixel in one format. Bytes that do not decode give a null image, which equals no drawn picture.
QImage decoded(const std::string& png)
{
    QImage image;
    image.loadFromData(QByteArray::fromStdString(png), "PNG");
    return image.convertToFormat(QImage::Format_RGB32);
}

class PictureEncoding : public InScratchDirectory {};

TEST_F(PictureEncoding, ALettersPictureReadsBackPixelForPixelWithItsResolution)
{
    paper::Typesetter typesetter;
    paper::LetterOnPaper letter;
    letter.text = QStringLiteral("亲爱的小红：\n    月亮代表我的心（真的）。Hawaii 2019年！\n张三");
    letter.fileName = QStringLiteral("qtx.txt");
    letter.paper = paper::Paper::Cloud;
    const auto layout = typesetter.layOut(letter.typeset(), paper::phonePicture());
    const QImage picture = paper::letterPicture(*layout, letter.paper, 0);

    // pngOf counts into `rows` as it goes, and the test expects one count for each row of the
    // picture.
    std::atomic<int> rows = 0;
    const std::string png = paper::pngOf(picture, QStringLiteral("qtx.png"), &rows);
    EXPECT_EQ(rows.load(), picture.height());
    const QImage back = decoded(png);
    ASSERT_EQ(back.size(), picture.size());
    EXPECT_TRUE(back == picture) << "pixels differ";
    EXPECT_EQ(back.dotsPerMeterX(), picture.dotsPerMeterX());
    EXPECT_EQ(back.dotsPerMeterY(), picture.dotsPerMeterY());

    // The same bytes are checked by ImageMagick's identify, which reports the format, width,
    // height, bit depth and colour type. "8 TrueColor" means 8 bits a channel and RGB with no
    // palette or alpha.
    const std::filesystem::path file = scratch() / "qtx.png";
    writeFileBytes(file, png);
    QProcess identify;
    identify.start(QStringLiteral("identify"),
                   {QStringLiteral("-format"), QStringLiteral("%m %w %h %z %[type]"),
                    QString::fromStdString(file.string())});
    // False on a timeout or when identify cannot be started, so a missing tool fails here and not
    // on its output.
    ASSERT_TRUE(identify.waitForFinished(30'000));
    EXPECT_EQ(identify.exitCode(), 0) << identify.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(identify.readAllStandardOutput()).trimmed(),
              QStringLiteral("PNG %1 %2 8 TrueColor").arg(picture.width()).arg(picture.height()));
}

// Each index has its own size and hue: index 3 is 303×221 at hue 111. A picture handed back out of
// order, or paired with another's pixels, cannot pass.
QImage filled(int index)
{
    QImage image(300 + index, 200 + 7 * index, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((index * 37) % 360, 200, 200));
    return image;
}

TEST(PictureEncoders, HandTheirPicturesBackInTheOrderGiven)
{
    // With a limit of 1 only one picture is in flight at a time. With 3, several are encoded at
    // once and may finish out of order.
    for (int limit : {1, 3}) {
        paper::PictureEncoders encoders(limit);
        std::vector<QImage> back;
        std::string png;
        QImage pixels;
        for (int index = 0; index < 7; ++index) {
            encoders.add(filled(index), QStringLiteral("qtx-%1.png").arg(index + 1));
            // Once the encoders are full, the oldest is taken before another is added. `{}` passes
            // no give-up callable.
            while (encoders.full()) {
                ASSERT_TRUE(encoders.takeOldest(png, pixels, {}));
                back.push_back(decoded(png));
                EXPECT_TRUE(pixels == back.back());
            }
        }
        while (!encoders.empty()) {
            ASSERT_TRUE(encoders.takeOldest(png, pixels, {}));
            back.push_back(decoded(png));
            EXPECT_TRUE(pixels == back.back());
        }
        ASSERT_EQ(back.size(), 7u) << "limit " << limit;
        for (int index = 0; index < 7; ++index)
            EXPECT_TRUE(back[index] == filled(index)) << "picture " << index << ", limit " << limit;
        // The heights are 200 + 7·i for i = 0..6, which sum to 1400 + 7·21 = 1547 rows.
        EXPECT_EQ(encoders.rowsEncoded(), 7 * 200 + 7 * 21) << "limit " << limit;
    }
}

TEST(PictureEncoders, AWaitGivenUpTakesNothing)
{
    // Held by pointer so the test can destroy it at the end while both pictures are still queued.
    auto encoders = std::make_unique<paper::PictureEncoders>(2);
    encoders->add(filled(1), QStringLiteral("qtx-1.png"));
    encoders->add(filled(2), QStringLiteral("qtx-2.png"));
    int asked = 0;
    std::string png;
    QImage pixels;
    // The callable answers false on its first call (1 < 1). One such answer makes takeOldest
    // return false and leaves `png` empty.
    EXPECT_FALSE(encoders->takeOldest(png, pixels, [&] { return ++asked < 1; }));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(png.empty());
    EXPECT_FALSE(encoders->empty());
    // Asked again, it goes on with the same picture.
    ASSERT_TRUE(encoders->takeOldest(png, pixels, [] { return true; }));
    // The picture taken is the oldest one added, filled(1).
    EXPECT_TRUE(decoded(png) == filled(1));
    encoders.reset(); // waits for both, then lets them go
}

} // namespace
