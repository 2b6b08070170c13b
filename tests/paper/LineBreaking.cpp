// Breaking a letter's line into pieces on paper by the rules of Chinese
// typesetting, measured with a made-up face: ideographs 1 wide, ASCII
// letters and digits ½, ASCII blanks ¼.
#include "paper/LineBreaking.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

qreal madeUpWidth(QStringView text)
{
    qreal width = 0;
    for (QChar character : text)
        width += character == QLatin1Char(' ') ? 0.25 : character.unicode() < 0x80 ? 0.5 : 1;
    return width;
}

QStringList piecesOf(const QString& line, qreal width)
{
    const QList<qsizetype> starts = paper::lineStarts(line, width, madeUpWidth);
    QStringList pieces;
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const qsizetype end = i + 1 < starts.size() ? starts[i + 1] : line.size();
        pieces.append(line.mid(starts[i], end - starts[i]));
    }
    return pieces;
}

QString withoutHangingBlanks(QString piece)
{
    while (!piece.isEmpty() && paper::isBlank(piece.back()))
        piece.chop(1);
    return piece;
}

struct BreakCase {
    const char* label;
    QString line;
    qreal width;
    QStringList pieces;
};

TEST(LineBreaking, MarksStayWithTheirWordsAndPiecesFit)
{
    const std::vector<BreakCase> cases = {
        {"fits whole",
         QStringLiteral("亲爱的，我爱你。"),
         10,
         {QStringLiteral("亲爱的，我爱你。")}},
        {"a space before a semicolon",
         QStringLiteral("其中，我给你打了20次，占66.6666666666667% ；你给我打了10次"),
         21,
         {QStringLiteral("其中，我给你打了20次，占"),
          QStringLiteral("66.6666666666667% ；你给我打了10次")}},
        {"a comma where the width ends",
         QStringLiteral("我想你想得睡不着觉，真的"),
         9,
         {QStringLiteral("我想你想得睡不着"), QStringLiteral("觉，真的")}},
        {"ideographic dots",
         QStringLiteral("我想你想得睡不着觉……真的"),
         10,
         {QStringLiteral("我想你想得睡不着"), QStringLiteral("觉……真的")}},
        {"ASCII dots",
         QStringLiteral("直到地老天荒，直到永远......"),
         13,
         {QStringLiteral("直到地老天荒，直到永"), QStringLiteral("远......")}},
        {"a closing quote",
         QStringLiteral("紧紧围绕一个“爱”字，做到心中有爱"),
         7,
         {QStringLiteral("紧紧围绕一"), QStringLiteral("个“爱”字，做"),
          QStringLiteral("到心中有爱")}},
        {"an opening bracket where the width ends",
         QStringLiteral("abcdefgh(ijklmnop"),
         4.5,
         {QStringLiteral("abcdefgh"), QStringLiteral("(ijklmnop")}},
        {"a run with no break is cut where it fills",
         QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
         4,
         {QStringLiteral("abcdefgh"), QStringLiteral("ijklmnop"), QStringLiteral("qrstuvwx"),
          QStringLiteral("yz")}},
        {"continued under the indentation",
         QStringLiteral("　　一二三四五六七八九十一二三四五六七八九十"),
         10,
         {QStringLiteral("　　一二三四五六七八"), QStringLiteral("九十一二三四五六"),
          QStringLiteral("七八九十")}},
        {"blanks hang at the end",
         QStringLiteral("Dear you, I love you"),
         4.5,
         {QStringLiteral("Dear you, "), QStringLiteral("I love you")}},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.label);
        const QStringList pieces = piecesOf(c.line, c.width);
        EXPECT_EQ(pieces.join(QLatin1Char('|')).toStdString(),
                  c.pieces.join(QLatin1Char('|')).toStdString());
        const qreal indent = madeUpWidth(paper::indentOf(c.line));
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const QString ink = withoutHangingBlanks(pieces[i]);
            EXPECT_LE(madeUpWidth(ink), i == 0 ? c.width : c.width - indent) << ink.toStdString();
            if (i > 0) {
                EXPECT_FALSE(paper::isClosingPunctuation(pieces[i][0]) ||
                             paper::isBlank(pieces[i][0]))
                    << pieces[i].toStdString();
            }
            if (i + 1 < pieces.size()) {
                EXPECT_FALSE(paper::isOpeningPunctuation(ink.back())) << ink.toStdString();
            }
        }
    }
}

TEST(LineBreaking, EveryMarkOfEitherKindIsKnown)
{
    for (QChar mark : QStringLiteral("，。、；：？！）》」』”’…,.;:?!)"))
        EXPECT_TRUE(paper::isClosingPunctuation(mark)) << QString(mark).toStdString();
    for (QChar mark : QStringLiteral("（《「『“‘("))
        EXPECT_TRUE(paper::isOpeningPunctuation(mark)) << QString(mark).toStdString();
    for (QChar other : QStringLiteral("爱你a1%　 "))
        EXPECT_FALSE(paper::isClosingPunctuation(other) || paper::isOpeningPunctuation(other))
            << QString(other).toStdString();
}

TEST(LineBreaking, AnEmptyLineIsOnePiece)
{
    EXPECT_EQ(paper::lineStarts(QString(), 10, madeUpWidth), QList<qsizetype>{0});
    EXPECT_EQ(paper::lineStarts(QStringLiteral("    "), 10, madeUpWidth), QList<qsizetype>{0});
}

} // namespace
