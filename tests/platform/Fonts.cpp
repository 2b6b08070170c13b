// The Windows font names of the layouts resolve to installed CJK fonts.
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(Fonts, WindowsFamiliesResolveToAnInstalledCjkFont)
{
    platform::installFontSubstitutions();
    const QStringList cjk = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    ASSERT_FALSE(cjk.isEmpty()) << "no Chinese font installed";
    for (const char* family : {"新宋体", "MS Sans Serif"}) {
        SCOPED_TRACE(family);
        const QStringList substitutes = QFont::substitutes(QString::fromUtf8(family));
        ASSERT_FALSE(substitutes.isEmpty());
        EXPECT_TRUE(cjk.contains(substitutes.front(), Qt::CaseInsensitive))
            << substitutes.front().toStdString();

        const QFont font = platform::pixelFont(QString::fromUtf8(family), 12, true);
        const QFontInfo info(font);
        EXPECT_FALSE(info.family().isEmpty());
        EXPECT_TRUE(cjk.contains(info.family())) << info.family().toStdString();
        const QFontMetrics metrics(font);
        for (QChar c : QStringLiteral("中文情书"))
            EXPECT_TRUE(metrics.inFont(c)) << int(c.unicode());
    }
}

TEST(Fonts, PixelFontsKeepTheirSizeAndWeight)
{
    const struct {
        const char* family;
        int pixels;
        bool bold;
    } cases[] = {{"新宋体", 12, true},
                 {"新宋体", 13, true},
                 {"MS Sans Serif", 11, false},
                 {"MS Sans Serif", 16, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.pixels));
        const QFont font = platform::pixelFont(QString::fromUtf8(c.family), c.pixels, c.bold);
        EXPECT_EQ(font.family(), QString::fromUtf8(c.family));
        EXPECT_EQ(font.pixelSize(), c.pixels);
        EXPECT_EQ(font.bold(), c.bold);
        const QFontInfo info(font);
        EXPECT_EQ(info.pixelSize(), c.pixels);
        EXPECT_EQ(info.bold(), c.bold);
    }
}

} // namespace
