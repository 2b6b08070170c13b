// The main() of every test program that drives widgets: a headless
// QApplication named like the program, then GoogleTest.
#include "platform/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace {

// What the program keeps between runs goes to a folder of the test
// program's own, emptied before each test, so that no test sees what
// another chose and none touches the user's own settings.
class FreshSettings : public ::testing::EmptyTestEventListener {
public:
    explicit FreshSettings(QString folder) : folder_(std::move(folder)) {}

    void OnTestStart(const ::testing::TestInfo&) override
    {
        QDir(folder_).removeRecursively();
        QDir().mkpath(folder_);
    }

private:
    QString folder_;
};

} // namespace

int main(int argc, char** argv)
{
    // The one place that makes the tests headless, listing them included.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads it when settings are first used.
    const QTemporaryDir configuration(QDir::tempPath() +
                                      QStringLiteral("/dedar-test-config-XXXXXX"));
    const QString settingsFolder = configuration.path() + QStringLiteral("/config");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings(settingsFolder));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dedar"));
    platform::installFontSubstitutions();
    return RUN_ALL_TESTS();
}
