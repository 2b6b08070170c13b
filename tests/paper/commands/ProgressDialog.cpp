// Long work ended by the session (SIGTERM at logout): the export stops at
// its next step as if cancelled, removing its temporary files and leaving
// the earlier ones, and the program's event loop returns, so it leaves as
// quitting does. Its own program, as the signal's handling stays for the
// rest of the process.
#include "paper/commands/ProgressDialog.h"
#include "paper/commands/ExportCommands.h"
#include "paper/typesetting/Typesetter.h"
#include "platform/TerminationSignals.h"

#include "tests/support/FileBytes.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/ScriptedFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QProgressDialog>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace testing_support;
using Names = std::vector<std::string>;

// A letter of some forty pictures: long enough to be stopped half-way.
QString longLetter()
{
    QString answer;
    while (answer.size() < 32767)
        answer += QStringLiteral("我想你想得睡不着觉，月亮代表我的心（真的）。Hawaii 2019年！");
    answer.truncate(32767);
    QString letter = QStringLiteral("亲爱的小红：\n");
    for (int i = 0; i < 4; ++i)
        letter += QStringLiteral("    ") + answer + QLatin1Char('\n');
    return letter + QStringLiteral("  爱你的，\n张三");
}

using SessionEnd = InScratchDirectory;

TEST_F(SessionEnd, SigtermDuringANumberedExportLeavesNoTemporaryAndEndsTheEventLoop)
{
    for (const char* name : {"qtx-1.png", "qtx-2.png"})
        writeFileBytes(name, std::string("earlier ") + name);
    const Names before = listDirectory(scratch());
    platform::quitOnTerminationSignals();
    paper::setProgressShownAfter(0);
    QWidget window;
    window.show();
    ScriptedSaveDialogs saveDialogs;
    ScriptedBoxes boxes;
    paper::Typesetter typesetter;
    saveDialogs.answer(QDir::current().absoluteFilePath(QStringLiteral("qtx.png")));

    // The signal comes once the pictures are being written, a temporary
    // file of theirs beside the earlier ones, from outside as the session
    // sends it.
    bool signalled = false;
    Names during;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QProgressDialog*>(shown);
            if (signalled || dialog == nullptr || !dialog->isVisible())
                continue;
            const Names now = listDirectory(scratch());
            if (now.size() <= before.size())
                continue;
            signalled = true;
            during = now;
            ::kill(::getpid(), SIGTERM);
        }
    });
    watch.start(5);
    QStringList written = {QStringLiteral("not returned")};
    bool returnedInTime = true;
    QTimer::singleShot(0, [&] {
        // Answered by the question about the earlier set.
        written = paper::exportLetterPictureToChosenFile(&window, typesetter,
                                                         {longLetter(), QStringLiteral("qtx.txt")});
    });
    QTimer::singleShot(120'000, [&] {
        returnedInTime = false;
        QCoreApplication::exit(1);
    });
    boxes.answerOk();
    const int status = QApplication::exec();
    paper::setProgressShownAfter(-1);

    EXPECT_TRUE(signalled);
    EXPECT_TRUE(returnedInTime);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(platform::terminationRequested());
    EXPECT_TRUE(written.isEmpty()) << "the export went on to its end";
    EXPECT_GT(during.size(), before.size()) << "no temporary file was being written";
    EXPECT_EQ(listDirectory(scratch()), before);
    for (const std::string& name : before)
        EXPECT_EQ(readFileBytes(name), "earlier " + name);
}

} // namespace
