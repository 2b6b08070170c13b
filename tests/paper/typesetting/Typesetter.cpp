// The typesetter's cut of the letter's face: made once per set of
// characters, from the face chosen, embedded once, every character back
// from the text layer, and a missing face named.
#include "paper/typesetting/Typesetter.h"
#include "tests/paper/LetterOnA4.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <gtest/gtest.h>

namespace {

using namespace letter_on_a4;
using namespace testing_support;

class Typesetter : public LetterOnA4 {};
class TypesetterInEachFace : public InEachFace {};

TEST_F(Typesetter, EveryMarkComesBackFromTheTextLayer)
{
    const QString marks = QStringLiteral(
        "——，。、；：？！“”‘’（）《》「」『』〈〉【】〔〕…·%‰℃〃~@#&*+=-_/\\|<>$^`'\"");
    QString answer;
    for (int i = 0; i < 6; ++i)
        answer += QStringLiteral("我想你") + marks;
    const QStringList letter = framed({QStringLiteral("    ") + answer});
    const QString text = pdfText(exported(letter));
    QString back = withoutBlanks(text);
    back.remove(QLatin1Char('\n'));
    back.remove(QLatin1Char('\f'));
    QString expected = withoutBlanks(letter.join(QString()));
    EXPECT_EQ(back.toStdString(), expected.toStdString());
    EXPECT_EQ(back.count(QStringLiteral("——")), 6);
}

TEST_F(Typesetter, ACutIsMadeOncePerSetOfCharacters)
{
    paper::Typesetter typesetter;
    const paper::LetterOnPaper letter{QStringLiteral("亲爱的小红\n  爱你的，\n张三"),
                                      QStringLiteral("qtx.txt")};
    typesetter.layOut(letter.typeset(), paper::a4Page());
    typesetter.layOut(letter.typeset(), paper::phonePicture());
    letter_on_paper::pdfOf(typesetter, letter);
    EXPECT_EQ(typesetter.cutsMade(), 1);
    paper::LetterOnPaper other = letter;
    other.text += QStringLiteral("！");
    typesetter.layOut(other.typeset(), paper::a4Page());
    EXPECT_EQ(typesetter.cutsMade(), 2);
}

TEST_P(TypesetterInEachFace, TheLetterIsCutFromItsOwnFaceAndEmbeddedOnce)
{
    const auto pdf = exported(sampleLetter(letters::LetterType::Invincible), {}, GetParam());
    QStringList fonts = pdfFonts(pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(fonts.size(), 1) << pdfFonts(pdf).toStdString();
    const bool kai = GetParam() == paper::LetterFace::Kai;
    EXPECT_TRUE(fonts[0].contains(kai ? QStringLiteral("DedarLetterKai")
                                      : QStringLiteral("DedarLetterSerif")))
        << fonts[0].toStdString();
    // The cut's outlines are the installed face's: a glyph drawn from the
    // cut is the glyph of the face it is cut from, not of the other face.
    QFont cut(paper::Typesetter::cutFamily(GetParam()));
    cut.setStyleStrategy(QFont::NoFontMerging);
    cut.setPixelSize(48);
    QFont installed(typesetter.installedFamily(GetParam()));
    installed.setStyleStrategy(QFont::NoFontMerging);
    installed.setPixelSize(48);
    // "爱" drawn from a family's own outline, 48 pixels high.
    const auto drawn = [](const QString& family) {
        QFont font(family);
        font.setStyleStrategy(QFont::NoFontMerging);
        font.setPixelSize(48);
        const QRawFont raw = QRawFont::fromFont(font);
        QImage picture(64, 64, QImage::Format_Grayscale8);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.translate(8, 52);
        painter.fillPath(raw.pathForGlyph(raw.glyphIndexesForString(QStringLiteral("爱")).value(0)),
                         Qt::black);
        return picture;
    };
    // The share of pixels where two drawings differ.
    const auto apart = [](const QImage& a, const QImage& b) {
        int differ = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x)
                differ += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 128 ? 1 : 0;
        }
        return differ / double(a.width() * a.height());
    };
    // Its own face's glyph, within what the installed collection's other
    // languages change, and clearly not another face's: the other letter
    // face, or the sans of the same family.
    const QImage cutGlyph = drawn(paper::Typesetter::cutFamily(GetParam()));
    EXPECT_LT(apart(cutGlyph, drawn(typesetter.installedFamily(GetParam()))), 0.01);
    const paper::LetterFace other = kai ? paper::LetterFace::Song : paper::LetterFace::Kai;
    EXPECT_GT(apart(cutGlyph, drawn(typesetter.installedFamily(other))), 0.05);
    EXPECT_GT(apart(cutGlyph, drawn(QStringLiteral("Noto Sans CJK SC"))), 0.05);
}

TEST_F(Typesetter, AFaceThatIsNotInstalledIsSaidToBeMissingAndStopsTheLayout)
{
    paper::Typesetter typesetter;
    EXPECT_TRUE(typesetter.isInstalled(paper::LetterFace::Kai));
    typesetter.setInstalledFamily(paper::LetterFace::Kai, QStringLiteral("Dedar No Such Kai"));
    EXPECT_FALSE(typesetter.isInstalled(paper::LetterFace::Kai));
    EXPECT_TRUE(typesetter.isInstalled(paper::LetterFace::Song));
    paper::LetterOnPaper letter{QStringLiteral("你好"), QStringLiteral("qtx.txt")};
    letter.face = paper::LetterFace::Kai;
    try {
        typesetter.layOut(letter.typeset(), paper::a4Page());
        ADD_FAILURE() << "laid out without its face";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "没有安装印情书的字体：Dedar No Such Kai");
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, TypesetterInEachFace,
                         ::testing::Values(paper::LetterFace::Song, paper::LetterFace::Kai),
                         faceName);

} // namespace
