// The preview box: letter files read back and shown, and its look.
#include "windows/widgets/PreviewBox.h"
#include "letters/Gbk.h"
#include "letters/LetterFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GbkLiteral.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/Typing.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

using testing_support::gbk;

// The scratch directory that `scratch()` names holds the files each test writes; `memo` is the box
// that is loaded into.
class Preview : public testing_support::InScratchDirectory {
protected:
    QPlainTextEdit memo;
};

TEST_F(Preview, ShowsAGbkLetterWithLineBreaksReplacingWhatWasThere)
{
    const struct {
        const char* name;
        std::string fileNameGbk;
        std::string bytes;
        QString shown;
    } cases[] = {
        {"letter", "qtx.txt", gbk("亲爱的小芳：\r\n    你好！\r\n\r\n                小明\r\n"),
         QStringLiteral("亲爱的小芳：\n    你好！\n\n                小明\n")},
        {"Chinese file name", gbk("情书.txt"), gbk("无敌\r\n"), QStringLiteral("无敌\n")},
        {"no final line end", "wdx.txt", "a\r\nb", QStringLiteral("a\nb")},
        {"empty file", "smx.txt", "", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from longer text with the cursor at its end, so the checks show the old
        // text fully replaced and the cursor moved back to 0.
        memo.setPlainText(QStringLiteral("an earlier letter\nthat is longer"));
        memo.moveCursor(QTextCursor::End);
        // On disk the name is in the file system's own encoding, UTF-8.
        testing_support::writeFileBytes(scratch() / letters::fromGbk(c.fileNameGbk), c.bytes);
        // The name is passed as GBK bytes, so the loader must convert it to find the file written
        // under its UTF-8 name.
        widgets::loadPreviewFile(&memo, c.fileNameGbk);
        EXPECT_EQ(memo.toPlainText(), c.shown);
        EXPECT_FALSE(memo.toPlainText().contains(QLatin1Char('\r')));
        EXPECT_EQ(memo.textCursor().position(), 0);
    }
}

TEST_F(Preview, AMissingFileRaisesAndLeavesTheBoxAsItWas)
{
    memo.setPlainText(QStringLiteral("亲爱的小芳：\n你好！"));
    try {
        // No such file was written in the scratch directory, so opening it fails.
        widgets::loadPreviewFile(&memo, "dbx.txt");
        ADD_FAILURE() << "no error for a missing file";
    } catch (const letters::LetterFileError& error) {
        // A prefix test: `rfind` from position 0 finds the phrase only at the start of the
        // message.
        EXPECT_EQ(std::string(error.what()).rfind("Cannot open file", 0), 0u) << error.what();
        EXPECT_NE(std::string(error.what()).find("dbx.txt"), std::string::npos) << error.what();
    }
    // Unchanged text means the box is not cleared before the file has been read.
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("亲爱的小芳：\n你好！"));
}

TEST_F(Preview, LetterBytesAlreadyReadAreShownTheSameWay)
{
    widgets::showPreviewText(&memo, gbk("第一行\r\n第二行\r\n"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("第一行\n第二行\n"));
    // Two lines that end in line breaks leave a third, empty block after the final break.
    EXPECT_EQ(memo.document()->blockCount(), 3);
}

TEST_F(Preview, StyledBoxHasTheTooltipColourAScrollBarAndItsEditFlag)
{
    // The same checks run for both flags; only the effect of typing and the input-method attribute
    // differ.
    for (bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only" : "editable");
        QPlainTextEdit box;
        widgets::stylePreviewBox(&box, readOnly);
        // The box is shown so that the scroll bar's visibility reflects real layout.
        box.show();
        EXPECT_EQ(box.palette().color(QPalette::Base), box.palette().color(QPalette::ToolTipBase));
        EXPECT_EQ(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_TRUE(box.verticalScrollBar()->isVisible());
        EXPECT_EQ(box.isReadOnly(), readOnly);

        widgets::showPreviewText(&box, gbk("情书\r\n"));
        box.moveCursor(QTextCursor::End);
        // Keys go to the end of the text; a read-only box must ignore them, while an editable one
        // appends "ok".
        testing_support::typeText(&box, QStringLiteral("ok"));
        EXPECT_EQ(box.toPlainText(),
                  readOnly ? QStringLiteral("情书\n") : QStringLiteral("情书\nok"));
        // An input method only writes into a box that takes input.
        EXPECT_EQ(box.testAttribute(Qt::WA_InputMethodEnabled), !readOnly);
    }
}

} // namespace
