// The date under the signature, as a Chinese letter is dated: the year,
// the month and the day in figures, none of them padded.
#include "paper/typesetting/LetterText.h"

#include <gtest/gtest.h>

namespace {

TEST(LetterDate, IsWrittenWithYearMonthAndDay)
{
    struct DateCase {
        QDate date;
        QString written;
    };
    const DateCase cases[] = {
        {QDate(2026, 12, 17), QStringLiteral("2026年12月17日")},
        {QDate(2027, 1, 5), QStringLiteral("2027年1月5日")},
        {QDate(2028, 2, 29), QStringLiteral("2028年2月29日")},
        {QDate(2030, 10, 1), QStringLiteral("2030年10月1日")},
    };
    for (const DateCase& c : cases)
        EXPECT_EQ(paper::letterDate(c.date), c.written) << c.written.toStdString();
}

TEST(LetterDate, IsNothingForALetterWithoutOne)
{
    EXPECT_EQ(paper::letterDate(QDate()), QString());
    EXPECT_EQ(paper::letterDate(QDate(2026, 2, 30)), QString()); // no such day
}

} // namespace
