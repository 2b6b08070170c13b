// What a desktop user expects of every window: navy text stays readable on
// a dark palette.
#include "MainWindowDriver.h"

#include "platform/ModalWindows.h"
#include "platform/NavyText.h"
#include "tests/support/DarkPalette.h"
#include "windows/Unit2.h"

#include <QDialog>
#include <QLabel>

namespace main_window_testing {
namespace {

const QColor kNavy(0, 0, 128);

class DesktopHabits : public MainWindowTest {
protected:
    QLabel* credit() { return child<QLabel>(form(), "Note6"); }
};

// The text colour `label` draws with in each colour group keeps 4.5:1
// against the window colour of that group in `palette`.
void expectReadableOn(QLabel* label, const QPalette& palette)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = label->palette().color(group, QPalette::WindowText);
        const QColor behind = palette.color(group, QPalette::Window);
        EXPECT_GE(platform::contrastRatio(text, behind), platform::kReadableContrast)
            << label->objectName().toStdString() << ": " << text.name().toStdString() << " on "
            << behind.name().toStdString();
        EXPECT_GT(text.blue(), text.red()) << text.name().toStdString();
    }
}

TEST_F(DesktopHabits, TheCreditAndTheAboutLinksStayReadableOnADarkDesktop)
{
    EXPECT_EQ(credit()->text(), QStringLiteral("有情人终成眷属"));
    // Fusion's dark grey, a near-black, and a mid grey on which only a
    // darker blue than navy is readable.
    for (const QColor window :
         {QColor(0x35, 0x35, 0x35), QColor(0x1e, 0x1e, 0x1e), QColor(0x80, 0x80, 0x80)}) {
        SCOPED_TRACE(window.name().toStdString());
        const QPalette dark = testing_support::darkPalette(window);
        testing_support::ApplicationPalette scheme(dark);
        expectReadableOn(credit(), dark);
        platform::driveNextModal([&](QDialog& about) {
            for (const char* link : {"Label1", "Label2"})
                expectReadableOn(child<QLabel>(&about, link), dark);
            about.reject();
        });
        action("A1")->trigger();
        EXPECT_FALSE(platform::modalDriverPending());
    }

    // Back on the light palette: navy, as always.
    EXPECT_EQ(credit()->palette().color(QPalette::WindowText), kNavy);
    for (const char* link : {"Label1", "Label2"})
        EXPECT_EQ(child<QLabel>(form()->aboutBox(), link)->palette().color(QPalette::WindowText),
                  kNavy);
}

TEST_F(DesktopHabits, TheCreditFollowsAPaletteOfTheMainWindowAlone)
{
    const QPalette dark = testing_support::darkPalette(QColor(0x2b, 0x2b, 0x2b));
    form()->setPalette(dark);
    expectReadableOn(credit(), dark);
    form()->setPalette(QPalette());
    EXPECT_EQ(credit()->palette().color(QPalette::Active, QPalette::WindowText), kNavy);
    EXPECT_EQ(credit()->palette().color(QPalette::Inactive, QPalette::WindowText), kNavy);
}

} // namespace
} // namespace main_window_testing
