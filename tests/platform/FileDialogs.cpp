// The save dialog: the question before replacing a file is asked about the
// file that will be written, and only about it; the dialog proposes the
// folder of the last file saved.
#include "platform/FileDialogs.h"
#include "platform/ModalWindows.h"
#include "tests/support/FileBytes.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/ScriptedFileDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing_support::writeFileBytes;

class SaveDialog : public testing_support::InScratchDirectory {
protected:
    QString inScratch(const QString& name) const { return QDir::current().absoluteFilePath(name); }

    platform::SaveFileRequest pictureRequest() const
    {
        return {.caption = QStringLiteral("导出为图片"),
                .proposedPath = inScratch(QStringLiteral("qtx.png")),
                .filter = QStringLiteral("PNG 图片 (*.png)"),
                .defaultSuffix = QStringLiteral("png")};
    }

    // Asks through Qt's own dialog, driven inside its modal loop: the name
    // typed into its box, then Enter. A box of Qt's own that the dialog
    // might show is recorded and closed, so the test goes on.
    QString typeIntoTheDialog(const QString& typed)
    {
        platform::driveNextModal([&](QDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr) {
                dialog.reject();
                return;
            }
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    qtBoxes.append(box->text());
                    box->reject();
                }
            });
            watch.start(20);
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, typed);
            QTest::keyClick(name, Qt::Key_Return);
            if (dialog.isVisible())
                dialog.reject();
        });
        return platform::askSaveFileName(pictureRequest());
    }

    testing_support::ScriptedBoxes boxes;
    QStringList qtBoxes;
};

TEST_F(SaveDialog, AsksOnlyAboutTheFileThatWillBeWritten)
{
    const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?");
    writeFileBytes("qtx.txt", "a letter");

    // qtx.txt is there, but qtx.txt.png is what is written: no question.
    EXPECT_EQ(typeIntoTheDialog(QStringLiteral("qtx.txt")),
              inScratch(QStringLiteral("qtx.txt.png")));
    EXPECT_TRUE(boxes.shown().isEmpty());

    // Now that one is there: one question, about it.
    writeFileBytes("qtx.txt.png", "earlier");
    boxes.answerCancel();
    EXPECT_EQ(typeIntoTheDialog(QStringLiteral("qtx.txt")), QString());
    ASSERT_EQ(boxes.shown().size(), 1);
    testing_support::expectBox(boxes.shown()[0], platform::BoxIcon::Warning,
                               QStringLiteral("导出为图片"),
                               question.arg(QStringLiteral("qtx.txt.png")),
                               {platform::BoxButton::Ok, platform::BoxButton::Cancel});
    EXPECT_EQ(boxes.shown()[0].defaultButton, platform::BoxButton::Cancel);

    // The name typed is the one written: asked once, in the same words.
    writeFileBytes("qtx.png", "earlier");
    boxes.clear();
    boxes.answerOk();
    EXPECT_EQ(typeIntoTheDialog(QStringLiteral("qtx.png")), inScratch(QStringLiteral("qtx.png")));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, question.arg(QStringLiteral("qtx.png")));

    EXPECT_TRUE(qtBoxes.isEmpty())
        << "Qt's dialog asked: " << qtBoxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(boxes.unanswered(), 0);
}

// The folder of the last file saved is proposed next time, with the name
// proposed; a folder since removed is not.
TEST_F(SaveDialog, ProposesTheFolderOfTheLastFileSaved)
{
    testing_support::ScriptedSaveDialogs dialogs;
    std::filesystem::create_directory("chats");
    const QString chats = inScratch(QStringLiteral("chats"));
    dialogs.answer(chats + QStringLiteral("/给她.png"));
    EXPECT_EQ(platform::askSaveFileName(pictureRequest()), chats + QStringLiteral("/给她.png"));

    dialogs.answerCancel();
    platform::askSaveFileName(pictureRequest());
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[1].proposedPath, chats + QStringLiteral("/qtx.png"));

    // A cancelled dialog changes nothing; a removed folder is not proposed.
    std::filesystem::remove_all("chats");
    dialogs.answerCancel();
    platform::askSaveFileName(pictureRequest());
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown()[2].proposedPath, inScratch(QStringLiteral("qtx.png")));
}

} // namespace
