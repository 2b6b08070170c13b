// The letter's picture on the clipboard: the very picture of the picture
// export, as an image, and nothing copied when it cannot be drawn.
#include "paper/commands/ClipboardCommand.h"

#include "harness/LetterOnPaperFiles.h"
#include "paper/typesetting/PaperError.h"
#include "paper/typesetting/Typesetter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

const paper::LetterOnPaper kLetter{
    .text = QStringLiteral("亲爱的小红\n\n    想你的每一天，像 2019 年的春天。\n\n  爱你的，\n"
                           "            小明\n"),
    .fileName = QStringLiteral("qtx.txt"),
    .paper = paper::Paper::Cloud,
    .date = QDate(2026, 12, 17)};

TEST(LetterClipboard, CopiesThePictureTheExportSaves)
{
    paper::Typesetter typesetter;
    for (paper::Paper chosen : {paper::Paper::Cloud, paper::Paper::EightLine}) {
        SCOPED_TRACE(static_cast<int>(chosen));
        paper::LetterOnPaper letter = kLetter;
        letter.paper = chosen;
        const QImage exported = QImage::fromData(letter_on_paper::pngOf(typesetter, letter), "PNG");
        ASSERT_FALSE(exported.isNull());
        QGuiApplication::clipboard()->clear();

        paper::copyLetterPicture(typesetter, letter);

        const QImage copied = QGuiApplication::clipboard()->image();
        ASSERT_FALSE(copied.isNull());
        EXPECT_EQ(copied.size(), exported.size());
        EXPECT_TRUE(copied.convertToFormat(QImage::Format_RGB32) ==
                    exported.convertToFormat(QImage::Format_RGB32));
        // An image, not a file or a path that a chat program would have to open.
        EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
        // 八行笺's picture is its sheet, 1080 pixels wide.
        if (chosen == paper::Paper::EightLine) {
            EXPECT_EQ(copied.width(), 1080);
            EXPECT_EQ(copied.height(), qRound(1080 * 297 / 210.0));
        }
    }
}

TEST(LetterClipboard, AMissingFaceCopiesNothing)
{
    paper::Typesetter typesetter;
    typesetter.setInstalledFamily(paper::LetterFace::Song, QStringLiteral("Dedar No Such Serif"));
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
    EXPECT_THROW(paper::copyLetterPicture(typesetter, kLetter), paper::PaperError);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("earlier"));
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
}

} // namespace
