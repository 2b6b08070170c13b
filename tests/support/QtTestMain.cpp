// The main() of every test program that drives widgets: a headless
// QApplication named like the program, then GoogleTest.
#include "platform/Fonts.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The one place that makes the tests headless, listing them included.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dedar"));
    platform::installFontSubstitutions();
    return RUN_ALL_TESTS();
}
