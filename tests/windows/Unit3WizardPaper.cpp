// The wizard's last step puts the letter of its preview on paper: printed,
// previewed, exported as a PDF or a picture, or copied as a picture.

#include "Unit3WizardDriver.h"

#include "paper/commands/PreviewDialog.h"
#include "paper/sheets/LetterOnPaper.h"
#include "platform/ModalWindows.h"
#include "platform/PassingTip.h"
#include "tests/support/PdfTools.h"
#include "tests/support/ScriptedFileDialogs.h"
#include "tests/support/StopTest.h"
#include "windows/widgets/GbkText.h"

#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPrintPreviewWidget>

#include <filesystem>

using namespace wizard_testing;
using testing_support::listDirectory;
using testing_support::paperLines;
using testing_support::pdfInfoField;
using testing_support::pdfText;
using testing_support::readFileBytes;

namespace {

// The five buttons under the file name, in the order they stand.
const char* const kPaperButtons[] = {"Button4", "Button5", "Button6", "Button7", "Button8"};

// Each test drives a fresh wizard through its driver and reads the results back from the scratch
// folder, while the scripted boxes, save dialogs and printers answer whatever the wizard asks.
class WizardPaperTest : public testing_support::InScratchDirectory {
protected:
    QPushButton* button(const char* name) { return child<QPushButton>(&driver.wizard, name); }
    void click(const char* name) { testing_support::click(button(name)); }

    // Returns the enabled state of the five buttons in kPaperButtons order, so a test can compare
    // it with a whole vector such as std::vector<bool>(5, true).
    std::vector<bool> enabled()
    {
        std::vector<bool> states;
        for (const char* name : kPaperButtons)
            states.push_back(button(name)->isEnabled());
        return states;
    }

    // Names, type and answers, then the preview step: the letter written.
    void reachPreview(int typeIndex, const Entries& answers)
    {
        driver.reachAnswers(typeIndex, answers);
        driver.next();
        // The later steps read the letter file and the preview, so the test stops here if the
        // write failed and the wizard stayed on the answers.
        testing_support::require(driver.step() == PreviewStep,
                                 "the wizard did not write the letter");
    }
    void reachFileStep(int typeIndex, const Entries& answers)
    {
        reachPreview(typeIndex, answers);
        driver.next();
        testing_support::require(driver.step() == FileStep, "the wizard stayed on the preview");
    }

    // The path is resolved against the current directory, and the same file is later looked for as
    // scratch() / name; the two agree because the tests run with the scratch folder as the current
    // directory.
    static QString inScratch(const char* name)
    {
        return QDir::current().absoluteFilePath(QString::fromUtf8(name));
    }

    // A text's lines as the user reads them.
    static QStringList linesOf(QString text)
    {
        // The letter file ends its lines with CR LF, and without this step each line would keep a
        // trailing '\r' and fail to match the lines read from paper.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return text.split(QLatin1Char('\n'));
    }
    static QStringList letterText(const char* file)
    {
        // The letter file is GBK, so it is decoded before it is split and compared with the text
        // read from the PDF.
        return linesOf(widgets::fromGbk(readFileBytes(file)));
    }

    // The wizard of its own dates its letters today, as the main window
    // starts.
    static QStringList dated(QStringList lines)
    {
        // The date line is added after the letter's own lines and is taken from the clock when the
        // test runs.
        return lines << paper::letterDate(QDate::currentDate());
    }

    // Exports through `name`, answering the save dialog with `file` in the
    // scratch folder.
    void exportTo(const char* file, const char* name)
    {
        // The answer is queued before the click because the save dialog opens while the click is
        // handled.
        saveDialogs.answer(inScratch(file));
        click(name);
    }

    // These are declared before the driver, so they exist before the wizard is built and are
    // destroyed only after it.
    testing_support::ScriptedBoxes boxes;
    testing_support::ScriptedSaveDialogs saveDialogs;
    testing_support::ScriptedPrinters printers;
    WizardDriver driver;
};

// The traditional and the radio letter, and the names of their files.
struct LetterCase {
    const char* name;
    int typeIndex;
    Entries answers;
    const char* file;
    const char* pdf;
    const char* png;
};

void PrintTo(const LetterCase& c, std::ostream* out)
{
    *out << c.name;
}

class WizardPaper : public WizardPaperTest, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(WizardPaper, ThePdfHoldsTheWizardsLetter)
{
    const LetterCase& c = GetParam();
    reachFileStep(c.typeIndex, c.answers);
    const QStringList texts = {QStringLiteral("打印..."), QStringLiteral("打印预览..."),
                               QStringLiteral("导出为PDF..."), QStringLiteral("导出为图片..."),
                               QStringLiteral("复制为图片")};
    // The captions must match kPaperButtons index for index, so the texts stand in the buttons'
    // order.
    for (std::size_t i = 0; i < std::size(kPaperButtons); ++i)
        EXPECT_EQ(button(kPaperButtons[i])->text(), texts[static_cast<qsizetype>(i)]);
    EXPECT_EQ(enabled(), std::vector<bool>(5, true));

    exportTo(c.pdf, "Button6");

    // Exactly one save dialog must appear, with the caption, proposed path, suffix and owner
    // window checked below.
    ASSERT_EQ(saveDialogs.shown().size(), 1);
    const platform::SaveFileRequest& dialog = saveDialogs.shown().front();
    EXPECT_EQ(dialog.caption, QStringLiteral("导出为PDF"));
    EXPECT_EQ(dialog.proposedPath, inScratch(c.pdf));
    EXPECT_EQ(dialog.defaultSuffix, QStringLiteral("pdf"));
    EXPECT_EQ(dialog.parent, &driver.wizard);
    const std::filesystem::path pdf = scratch() / c.pdf;
    ASSERT_TRUE(std::filesystem::is_regular_file(pdf));
    testing_support::expectLinesOnPaper(dated(letterText(c.file)), paperLines(pdf));
    // The title carries the recipient and the author field the sender, and both letter types give
    // the same two names.
    EXPECT_EQ(pdfInfoField(pdf, "Title"), QStringLiteral("致小红"));
    EXPECT_EQ(pdfInfoField(pdf, "Author"), QStringLiteral("小明"));
    // Only the letter and the PDF may be in the folder, so the export leaves no other file behind.
    EXPECT_EQ(listDirectory(scratch()), (std::vector<std::string>{c.pdf, c.file}));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_P(WizardPaper, AnEditInThePreviewGoesOnPaperAndNeverIntoTheLetterFile)
{
    const LetterCase& c = GetParam();
    reachPreview(c.typeIndex, c.answers);
    const std::string written = readFileBytes(c.file);
    QPlainTextEdit* preview = driver.preview();
    preview->setFocus();
    // Ctrl+Home puts the cursor at the very start, so the typed words open the first line; the
    // check on onPaper.front() relies on this.
    QTest::keyClick(preview, Qt::Key_Home, Qt::ControlModifier);
    const QString edit = QStringLiteral("想你！");
    testing_support::typeText(preview, edit);
    ASSERT_TRUE(preview->toPlainText().startsWith(edit));
    driver.next();
    ASSERT_EQ(driver.step(), FileStep);

    exportTo(c.pdf, "Button6");

    const std::filesystem::path pdf = scratch() / c.pdf;
    ASSERT_TRUE(std::filesystem::is_regular_file(pdf));
    const QStringList onPaper = paperLines(pdf);
    ASSERT_FALSE(onPaper.isEmpty());
    EXPECT_TRUE(onPaper.front().startsWith(edit)) << onPaper.front().toStdString();
    // The expected lines come from the edited preview, not from the file, so the PDF must follow
    // what is on screen.
    testing_support::expectLinesOnPaper(dated(linesOf(preview->toPlainText())), onPaper);
    // The file keeps the bytes it had right after writing, and the next check also looks for the
    // edit in GBK.
    EXPECT_EQ(readFileBytes(c.file), written);
    EXPECT_EQ(readFileBytes(c.file).find(testing_support::gbk("想你")), std::string::npos);
}

TEST_P(WizardPaper, ThePreviewOpensAndClosingItPrintsNothing)
{
    const LetterCase& c = GetParam();
    reachFileStep(c.typeIndex, c.answers);
    const std::vector<std::string> before = listDirectory(scratch());

    bool shown = false;
    int pages = 0;
    // -1 is not a QDialog result, so it shows whether the handler ran at all.
    int result = -1;
    // The preview is modal and the click blocks until it closes, so the handler is registered
    // first and runs while the dialog is up.
    platform::driveNextModal([&](QDialog& dialog) {
        shown = qobject_cast<paper::PreviewDialog*>(&dialog) != nullptr && dialog.isVisible() &&
                dialog.parent() == &driver.wizard;
        if (auto* widget = dialog.findChild<QPrintPreviewWidget*>())
            pages = widget->pageCount();
        // Escape rejects the dialog, which closes it without printing.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        result = dialog.result();
    });
    click("Button5");

    EXPECT_TRUE(shown);
    EXPECT_GE(pages, 1);
    EXPECT_EQ(result, QDialog::Rejected);
    // No handler is left waiting, which means the dialog did reach it.
    EXPECT_FALSE(platform::modalDriverPending());
    EXPECT_EQ(printers.asked(), 0);
    EXPECT_EQ(listDirectory(scratch()), before);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_P(WizardPaper, TheCopiedPictureIsThePictureExported)
{
    const LetterCase& c = GetParam();
    reachFileStep(c.typeIndex, c.answers);
    exportTo(c.png, "Button7");
    ASSERT_EQ(saveDialogs.shown().size(), 1);
    EXPECT_EQ(saveDialogs.shown().front().caption, QStringLiteral("导出为图片"));
    EXPECT_EQ(saveDialogs.shown().front().proposedPath, inScratch(c.png));
    const QImage exported(inScratch(c.png), "PNG");
    ASSERT_FALSE(exported.isNull());
    // Setting text clears any earlier image from the clipboard, so a null image after the click
    // would mean nothing was copied.
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));

    click("Button8");

    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), exported.size());
    EXPECT_EQ(copied.width(), 1080);
    // Both images are converted to one format, so the pixels are compared and not the way each
    // image stores them.
    EXPECT_TRUE(copied.convertToFormat(QImage::Format_RGB32) ==
                exported.convertToFormat(QImage::Format_RGB32));
    QLabel* tip = platform::passingTipOf(&driver.wizard);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text(), QStringLiteral("已复制，可粘贴到聊天窗口"));
    EXPECT_TRUE(boxes.shown().isEmpty());
    // Copying opens no save dialog, so the count is still the single one from the export.
    EXPECT_EQ(saveDialogs.shown().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Letters, WizardPaper,
                         ::testing::Values(LetterCase{"Traditional", 0, traditionalAnswers(),
                                                      "qtx.txt", "qtx.pdf", "qtx.png"},
                                           LetterCase{"RadioWave", 2, radioWaveAnswers(), "dbx.txt",
                                                      "dbx.pdf", "dbx.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WizardPaperTest, PrintingPutsTheLetterOnThePrinterChosen)
{
    reachFileStep(1, digitalAnswers());
    // The scripted printer is set to print into this PDF, so the printed pages can be read back
    // like an export.
    printers.printToPdf(inScratch("printed.pdf"));
    click("Button4");
    EXPECT_EQ(printers.asked(), 1);
    const std::filesystem::path pdf = scratch() / "printed.pdf";
    ASSERT_TRUE(std::filesystem::is_regular_file(pdf));
    testing_support::expectLinesOnPaper(dated(letterText("smx.txt")), paperLines(pdf));
    EXPECT_EQ(pdfInfoField(pdf, "Title"), QStringLiteral("致小红"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// Until a letter is written, after a letter that could not be written and
// read back, and once the user has emptied the preview, the buttons are
// greyed out and put nothing on paper.
TEST_F(WizardPaperTest, TheButtonsActOnlyWhileThePreviewShowsALetter)
{
    const std::vector<bool> none(5, false);
    EXPECT_EQ(enabled(), none);

    // A folder where the letter should go: nothing to read back.
    std::filesystem::create_directory(scratch() / "wdx.txt");
    // The failed write shows one critical box, and it is answered in advance because it is modal.
    boxes.answerOk();
    driver.reachAnswers(3, invincibleAnswers());
    driver.next();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().front().icon, platform::BoxIcon::Critical);
    // The wizard stays on the answers with an empty preview, and the buttons stay off.
    ASSERT_EQ(driver.step(), AnswersStep);
    EXPECT_TRUE(driver.preview()->toPlainText().isEmpty());
    EXPECT_EQ(enabled(), none);

    // With the folder gone, the same answers write the letter and all five buttons come on.
    std::filesystem::remove(scratch() / "wdx.txt");
    driver.next();
    ASSERT_EQ(driver.step(), PreviewStep);
    EXPECT_EQ(enabled(), std::vector<bool>(5, true));

    QPlainTextEdit* preview = driver.preview();
    preview->setFocus();
    // Ctrl+A and then Delete empty the preview, and carrying an empty preview to the file step
    // turns the buttons off again.
    QTest::keyClick(preview, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(preview, Qt::Key_Delete);
    ASSERT_TRUE(preview->toPlainText().isEmpty());
    driver.next();
    ASSERT_EQ(driver.step(), FileStep);
    EXPECT_EQ(enabled(), none);
    // Clicks on the disabled buttons bring no dialog, no printer, no tip and no file.
    for (const char* name : kPaperButtons)
        click(name);
    EXPECT_TRUE(saveDialogs.shown().isEmpty());
    EXPECT_EQ(printers.asked(), 0);
    EXPECT_EQ(platform::passingTipOf(&driver.wizard), nullptr);
    // wdx.txt is now the letter written at the preview step, and it is the folder's only entry.
    EXPECT_EQ(listDirectory(scratch()), std::vector<std::string>{"wdx.txt"});
    // This is still the single box from the failed write.
    EXPECT_EQ(boxes.shown().size(), 1);
}

} // namespace
