// Navy text that stays readable: the contrast it is judged by, the blue it
// turns on a dark window, and a label that follows its palette.
#include "platform/NavyText.h"
#include "tests/support/DarkPalette.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const QColor kNavy(0, 0, 128);

std::string named(const QColor& colour)
{
    return colour.name().toStdString();
}

TEST(ReadableNavy, ContrastIsWcagsRatioOfRelativeLuminances)
{
    // Published WCAG figures: black on white is the greatest contrast,
    // #777777 on white famously just misses 4.5:1, navy on white is 16:1.
    const struct {
        QColor a, b;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {kNavy, Qt::white, 16.0},
        {QColor(0x33, 0x66, 0x99), QColor(0x33, 0x66, 0x99), 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(named(c.a) + " on " + named(c.b));
        EXPECT_NEAR(platform::contrastRatio(c.a, c.b), c.ratio, 0.01);
    }
    EXPECT_DOUBLE_EQ(platform::relativeLuminance(Qt::black), 0.0);
    EXPECT_DOUBLE_EQ(platform::relativeLuminance(Qt::white), 1.0);
}

TEST(ReadableNavy, NavyOnALightWindowAReadableBlueOnADarkOne)
{
    const struct {
        const char* background;
        bool navy; // navy itself is readable there
    } cases[] = {
        {"#ffffff", true},  {"#efefef", true},  {"#dcdad5", true},  {"#a0a0a0", true},
        {"#808080", false}, {"#767676", false}, {"#5a5a5a", false}, {"#353535", false},
        {"#2a2a2a", false}, {"#1e1e1e", false}, {"#000000", false}, {"#101830", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background);
        const QColor background(QString::fromLatin1(c.background));
        const QColor text = platform::readableNavyOn(background);
        EXPECT_GE(platform::contrastRatio(text, background), platform::kReadableContrast)
            << named(text);
        if (c.navy) {
            EXPECT_EQ(text, kNavy) << named(text);
        } else {
            EXPECT_NE(text, kNavy);
            // Still a blue: blue leads, red trails.
            EXPECT_GT(text.blue(), text.red()) << named(text);
            EXPECT_GE(text.blue(), text.green()) << named(text);
        }
    }
}

// A window palette of `window`, its inactive window a shade darker.
QPalette windowPalette(const QColor& window)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Inactive, QPalette::Window, window.darker(115));
    return palette;
}

// One scheme after another, each read afresh: a dark grey, a near-black,
// a mid grey, and the light one again.
void expectEachSchemeFollowed(QLabel* label, const std::function<void(const QPalette&)>& apply)
{
    for (const char* window : {"#353535", "#1e1e1e", "#808080", "#efefef"}) {
        SCOPED_TRACE(window);
        const QPalette scheme = windowPalette(QColor(QString::fromLatin1(window)));
        apply(scheme);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            SCOPED_TRACE(int(group));
            const QColor behind = scheme.color(group, QPalette::Window);
            const QColor text = label->palette().color(group, QPalette::WindowText);
            EXPECT_EQ(label->palette().color(group, QPalette::Window), behind);
            EXPECT_EQ(text, platform::readableNavyOn(behind)) << named(text);
            EXPECT_GE(platform::contrastRatio(text, behind), platform::kReadableContrast);
        }
    }
    EXPECT_EQ(label->palette().color(QPalette::WindowText), kNavy);
}

TEST(ReadableNavy, ALabelFollowsThePaletteOfItsWindow)
{
    QWidget window;
    auto* label = new QLabel(QStringLiteral("有情人终成眷属"), &window);
    platform::keepTextReadableNavy(label);
    window.show();
    EXPECT_EQ(label->palette().color(QPalette::WindowText), kNavy);
    expectEachSchemeFollowed(label, [&](const QPalette& scheme) { window.setPalette(scheme); });
}

// As the desktop changes its scheme; also for a label with a style sheet
// of its own, which Qt no longer hands its parent's palette.
TEST(ReadableNavy, ALabelFollowsTheApplicationsPalette)
{
    for (const bool styled : {false, true}) {
        SCOPED_TRACE(styled ? "with a style sheet" : "plain");
        QWidget window;
        auto* label = new QLabel(QStringLiteral("yunjian@example.com"), &window);
        if (styled)
            label->setStyleSheet(QStringLiteral("QLabel:focus { border: 1px dotted; }"));
        platform::keepTextReadableNavy(label);
        window.show();
        const testing_support::ApplicationPalette restored(QApplication::palette());
        expectEachSchemeFollowed(label, testing_support::setApplicationPalette);
    }
}

} // namespace
