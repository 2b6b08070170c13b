// "打印(&P)..." and "打印预览(&V)...": the letter in the preview on the
// printer chosen, and the print preview of it, which prints the same way.
#include "MainWindowPaperDriver.h"

#include "paper/commands/PreviewDialog.h"
#include "platform/ModalWindows.h"
#include "platform/PassingTip.h"
#include "platform/Printers.h"
#include "platform/QtTranslations.h"
#include "tests/support/FileSizeLimit.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QToolButton>

using namespace main_window_testing;
using testing_support::pdfInfoField;
using testing_support::pdfPages;
using testing_support::pdfText;

namespace {

using MainWindowPrint = MainWindowPaperTest;

TEST_F(MainWindowPrint, EntriesActOnlyWhileThePreviewShowsALetter)
{
    const char* const entries[] = {"N8", "N10", "N9", "N11", "N17"};
    EXPECT_EQ(action("N8")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(action("N17")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    for (const char* entry : entries)
        EXPECT_FALSE(action(entry)->isEnabled()) << entry;

    fillInAndGenerate();
    for (const char* entry : entries)
        EXPECT_TRUE(action(entry)->isEnabled()) << entry;

    // The Ok is queued before N4 is triggered so that the confirmation N4 shows is answered. The
    // assertion below then proves the preview really was cleared before the entries are checked
    // again.
    boxes.answerOk(); // "真的要建立新的情书吗？"
    action("N4")->trigger();
    ASSERT_TRUE(preview()->toPlainText().isEmpty());
    for (const char* entry : entries)
        EXPECT_FALSE(action(entry)->isEnabled()) << entry;
}

TEST_F(MainWindowPrint, PrintingPutsTheLetterOnThePrinterChosen)
{
    fillInAndGenerate(); // the invincible letter
    // The printer answer is queued before the trigger because the choice is made inside N8's
    // handling. This one prints into printed.pdf in the scratch folder.
    printers.printToPdf(inScratch(QStringLiteral("printed.pdf")));
    action("N8")->trigger();
    // N8 must ask for a printer exactly once. The next check expects the dialog's proposed file to
    // be the letter's wdx.pdf, even though the print goes elsewhere.
    EXPECT_EQ(printers.asked(), 1);
    // The dialog proposed the letter's PDF here, as the PDF export does.
    EXPECT_EQ(printers.proposed(), QStringList{inScratch(QStringLiteral("wdx.pdf"))});
    const std::filesystem::path pdf = scratch() / "printed.pdf";
    ASSERT_TRUE(std::filesystem::is_regular_file(pdf));
    expectLetterOnPaper("wdx.txt", pdf);
    // Besides the letter's text, the printed PDF carries the letter's title in its document
    // information.
    EXPECT_EQ(pdfInfoField(pdf, "Title"), QStringLiteral("致小红"));
    EXPECT_TRUE(boxes.shown().isEmpty());
    // Success shows no message box, only a passing tip on the form naming the file that was
    // written.
    const QLabel* tip = platform::passingTipOf(form());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text(), QStringLiteral("已保存：printed.pdf"));
}

// The system's print dialog itself, driven inside its modal loop: its
// file for printing to a file is the letter's PDF here.
TEST_F(MainWindowPrint, ThePrintDialogProposesTheLettersPdfHere)
{
    fillInAndGenerate();
    platform::setPrinterChooser({}); // the real dialog, for once
    QString proposed;
    bool shown = false;
    // This runs inside the dialog's modal loop. It records whether a QPrintDialog came up and what
    // its field named filename holds, then rejects, so nothing is printed.
    platform::driveNextModal([&](QDialog& dialog) {
        shown = qobject_cast<QPrintDialog*>(&dialog) != nullptr;
        if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
            proposed = file->text();
        dialog.reject();
    });
    action("N8")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(proposed, inScratch(QStringLiteral("wdx.pdf")));
    // Rejecting the dialog leaves only the generated text file in the scratch folder, with no PDF.
    EXPECT_EQ(scratchFiles(), (std::vector<std::string>{"wdx.txt"}));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// A print to a file cut short, from the print command and from the
// preview's print: the error box says why, and the earlier file stays
// byte for byte.
TEST_F(MainWindowPrint, PrintingToAFileCutShortSaysWhyAndKeepsTheEarlierFile)
{
    fillInAndGenerate();
    printers.printToPdf(inScratch(QStringLiteral("printed.pdf")));
    action("N8")->trigger();
    // The bytes of the first, complete print are kept for comparison once the later prints have
    // been cut short.
    const std::string earlier = testing_support::readFileBytes("printed.pdf");
    const std::vector<std::string> files = scratchFiles();
    // A different paper makes the next print differ from the earlier one. If a partial write
    // replaced the file, the byte comparison below would then fail.
    action("N14")->trigger(); // other paper: other bytes
    {
        // The limit is half the earlier file's size and lasts only for this block. Both prints
        // below run under it.
        testing_support::FileSizeLimit limit(earlier.size() / 2);
        printers.printToPdf(inScratch(QStringLiteral("printed.pdf")));
        boxes.answerOk();
        // The first cut-short print, from N8, with its error box answered Ok.
        action("N8")->trigger();
        printers.printToPdf(inScratch(QStringLiteral("printed.pdf")));
        boxes.answerOk();
        // The second cut-short print, from the preview's print button. The dialog is rejected
        // afterwards so that the N10 trigger returns.
        platform::driveNextModal([&](QDialog& dialog) {
            QToolButton* print = printButtonOf(dialog);
            ASSERT_NE(print, nullptr);
            testing_support::click(print);
            dialog.reject();
        });
        action("N10")->trigger();
    }
    // One error box per route, two in all, each with the same text.
    ASSERT_EQ(boxes.shown().size(), 2);
    for (const platform::BoxRequest& box : boxes.shown())
        expectErrorBox(box, QStringLiteral("Disk full: printed.pdf (File too large)"));
    // The earlier file must be unchanged byte for byte, and the scratch file list must match, so
    // no extra file is left behind.
    EXPECT_TRUE(testing_support::readFileBytes("printed.pdf") == earlier);
    EXPECT_EQ(scratchFiles(), files);
    // Every answer queued on the printer chooser was used up.
    EXPECT_EQ(printers.unanswered(), 0);
}

TEST_F(MainWindowPrint, CancelInAnyDialogWritesAndPrintsNothing)
{
    fillInAndGenerate();
    const std::vector<std::string> before = scratchFiles();
    // Two cancels are queued for the save dialogs of N9 and N11, then one cancel for the printer
    // dialog opened through the shortcut.
    saveDialogs.answerCancel().answerCancel();
    action("N9")->trigger();
    action("N11")->trigger();
    printers.answerCancel();
    // The form must be the active window, or the Ctrl+P key click would not reach its shortcut.
    form()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form()));
    QTest::keyClick(form(), Qt::Key_P, Qt::ControlModifier); // the shortcut
    EXPECT_EQ(saveDialogs.shown().size(), 2);
    EXPECT_EQ(printers.asked(), 1);
    // No save dialog or printer dialog that was cancelled left a file behind.
    EXPECT_EQ(scratchFiles(), before);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(MainWindowPrint, APrinterThatCannotStartGivesTheErrorBox)
{
    fillInAndGenerate();
    // A Chinese file name is shown in its own characters.
    for (const QString& file : {QStringLiteral("printed.pdf"), QStringLiteral("情书.pdf")}) {
        SCOPED_TRACE(file.toStdString());
        // The boxes are cleared so that each pass counts only its own error box.
        boxes.clear();
        // The folder does not exist in the scratch directory, so starting the print fails.
        printers.printToPdf(inScratch(QStringLiteral("no-such-folder/") + file));
        boxes.answerOk();
        action("N8")->trigger();
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].icon, platform::BoxIcon::Critical);
        EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("dedar"));
        EXPECT_EQ(boxes.shown()[0].text,
                  QStringLiteral("I/O error 2: %1 (No such file or directory)").arg(file));
        EXPECT_EQ(scratchFiles(), (std::vector<std::string>{"wdx.txt"}));
    }
}

// Printers that fail, handed out by the print dialog: each failure gives
// the error box, from the print command and from the preview alike.
struct PrinterFailureCase {
    // Used in SCOPED_TRACE, so a failure names its case.
    const char* name;
    // Passed to printAndFail to choose how the broken printer fails.
    testing_support::PrinterFailure failure;
    // The exact text both error boxes of the case must show.
    QString text;
};

TEST_F(MainWindowPrint, APrinterThatFailsGivesTheErrorBoxWhereverItIsPrintedFrom)
{
    using testing_support::PrinterFailure;
    const QString printer = QStringLiteral("broken-printer");
    const PrinterFailureCase cases[] = {
        {"cannot start", PrinterFailure::CannotStart,
         QStringLiteral("无法开始打印：broken-printer")},
        {"cannot finish", PrinterFailure::CannotFinish, QStringLiteral("打印失败：broken-printer")},
        {"error after printing", PrinterFailure::ErrorAfterPrinting,
         QStringLiteral("打印机出错：broken-printer")},
    };
    fillInAndGenerate();
    for (const PrinterFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Two failing printers and two Ok answers are queued per case: the first for N8, the
        // second for the print button inside the preview.
        printers.printAndFail(c.failure, printer).printAndFail(c.failure, printer);
        boxes.answerOk().answerOk();
        action("N8")->trigger();
        // The preview stays open after the box, to print again or close.
        bool stayedOpen = false;
        platform::driveNextModal([&](QDialog& dialog) {
            QToolButton* print = printButtonOf(dialog);
            ASSERT_NE(print, nullptr);
            testing_support::click(print);
            // This is read right after the click, once the error box has been answered, and before
            // the reject closes the dialog.
            stayedOpen = dialog.isVisible();
            dialog.reject();
        });
        action("N10")->trigger();
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(boxes.shown().size(), 2);
        for (const platform::BoxRequest& box : boxes.shown()) {
            expectErrorBox(box, c.text);
            EXPECT_EQ(box.text, c.text);
        }
        boxes.clear();
    }
    // Three cases times two prints each gives six printer requests.
    EXPECT_EQ(printers.asked(), 6);
    EXPECT_EQ(scratchFiles(), (std::vector<std::string>{"wdx.txt"}));
}

// The print preview, opened from the menu: what a test sees of it while it
// is open, and what it does when it closes.
struct PreviewSeen {
    // True only if the modal dialog was a visible paper::PreviewDialog.
    bool shown = false;
    int pages = 0;
    // Starts at -1 so that a result never read differs from both QDialog::Rejected and
    // QDialog::Accepted.
    int result = -1;
};

TEST_F(MainWindowPrint, ThePreviewShowsThePagesOfTheExportAndClosingItPrintsNothing)
{
    // The export's page count is what the preview's page count is compared with.
    generateAndExport(DigitalPage, "smx.pdf");
    const std::vector<std::string> before = scratchFiles();

    PreviewSeen seen;
    platform::driveNextModal([&](QDialog& dialog) {
        seen.shown = qobject_cast<paper::PreviewDialog*>(&dialog) != nullptr && dialog.isVisible();
        if (auto* pages = dialog.findChild<QPrintPreviewWidget*>())
            seen.pages = pages->pageCount();
        // Escape closes the dialog, which sets its result to Rejected.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        seen.result = dialog.result();
    });
    action("N10")->trigger();
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.pages, pdfPages(scratch() / "smx.pdf"));
    // More than one page, so the count comparison cannot pass with a single page on both sides.
    EXPECT_GT(seen.pages, 1);
    EXPECT_EQ(seen.result, QDialog::Rejected);
    EXPECT_EQ(printers.asked(), 0);
    EXPECT_EQ(scratchFiles(), before);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(MainWindowPrint, PrintingFromThePreviewPrintsOnThePrinterChosen)
{
    fillInAndGenerate();
    // The exported wdx.pdf gives the text that the printed file is compared with.
    exportTo(inScratch(QStringLiteral("wdx.pdf")));
    printers.printToPdf(inScratch(QStringLiteral("printed.pdf")));
    bool clicked = false;
    platform::driveNextModal([&](QDialog& dialog) {
        QToolButton* print = printButtonOf(dialog);
        ASSERT_NE(print, nullptr);
        testing_support::click(print);
        clicked = true;
        // Printing from the preview closes it.
        EXPECT_FALSE(dialog.isVisible()) << "the preview stayed open after printing";
    });
    action("N10")->trigger();
    ASSERT_TRUE(clicked);
    EXPECT_EQ(printers.asked(), 1);
    const std::filesystem::path printed = scratch() / "printed.pdf";
    ASSERT_TRUE(std::filesystem::is_regular_file(printed));
    EXPECT_EQ(pdfText(printed).toStdString(), pdfText(scratch() / "wdx.pdf").toStdString());
    EXPECT_EQ(pdfInfoField(printed, "Title"), QStringLiteral("致小红"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(MainWindowPrint, ThePreviewSpeaksTheSessionsLanguage)
{
    fillInAndGenerate();
    // Chinese Qt translations are switched on before the preview is opened, because its own texts
    // are translated when it is built.
    platform::useQtTranslations(QLocale(QLocale::Chinese, QLocale::China));
    QString title;
    QString print;
    platform::driveNextModal([&](QDialog& dialog) {
        title = dialog.windowTitle();
        if (QToolButton* button = printButtonOf(dialog))
            print = button->defaultAction()->text();
        dialog.reject();
    });
    action("N10")->trigger();
    // The C locale is restored as soon as the preview has closed, before the expectations run.
    platform::useQtTranslations(QLocale::c());
    EXPECT_TRUE(title.startsWith(QStringLiteral("打印预览"))) << title.toStdString();
    // The title ends with the letter's text file name.
    EXPECT_TRUE(title.endsWith(QStringLiteral("wdx.txt"))) << title.toStdString();
    EXPECT_EQ(print, QStringLiteral("打印"));
    EXPECT_EQ(printers.asked(), 0);
}

// The system's print dialog itself, driven inside its modal loop.
class MainWindowPrintDialog : public MainWindowTest {};

TEST_F(MainWindowPrintDialog, CancelPrintsNothingAndPrintGivesThePrinterChosen)
{
    fillInAndGenerate();
    const std::vector<std::string> before = scratchFiles();
    bool cancelled = false;
    platform::driveNextModal([&](QDialog& dialog) {
        // An ASSERT inside the lambda only returns from the lambda, not from the test.
        ASSERT_NE(qobject_cast<QPrintDialog*>(&dialog), nullptr);
        testing_support::click(
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
        // Checked after the Cancel click: the dialog has closed.
        cancelled = !dialog.isVisible();
    });
    action("N8")->trigger();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(scratchFiles(), before);

    // Printing to a file, as a machine without a printer offers.
    const QString target = QDir::current().absoluteFilePath(QStringLiteral("printed.pdf"));
    platform::driveNextModal([&](QDialog& dialog) {
        auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(file, nullptr);
        file->setFocus();
        // Ctrl+A selects the proposed file name so that the typed path replaces it rather than
        // being appended.
        QTest::keyClick(file, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(file, target);
        testing_support::click(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    });
    action("N8")->trigger();
    const std::filesystem::path printed = scratch() / "printed.pdf";
    ASSERT_TRUE(std::filesystem::is_regular_file(printed));
    // Spaces are removed before the search, so the check holds whether or not the extracted text
    // puts spaces between characters.
    EXPECT_TRUE(pdfText(printed).remove(QLatin1Char(' ')).contains(QStringLiteral("小红")));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

} // namespace
