// "打印(&P)..." and "导出为PDF(&E)...": the letter in the preview on paper,
// driven as a user does and read back with poppler's tools.
#include "MainWindowDriver.h"

#include "platform/GbkText.h"
#include "platform/ModalWindows.h"
#include "tests/support/PdfTools.h"
#include "tests/support/ScriptedFileDialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QKeySequence>

using namespace main_window_testing;
using testing_support::expectLinesOnPaper;
using testing_support::paperLines;
using testing_support::pdfFonts;
using testing_support::pdfInfoField;
using testing_support::pdfPages;
using testing_support::pdfText;
using testing_support::radicalsIn;

namespace {

class MainWindowPrint : public MainWindowTest {
protected:
    QString inScratch(const QString& name) { return QDir::current().absoluteFilePath(name); }

    // The letter file's lines, as the user reads them.
    QStringList letterText(const char* file)
    {
        QString text = platform::fromGbk(letterFile(file));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return text.split(QLatin1Char('\n'));
    }

    // Exports through the menu, answering the save dialog with `path`.
    void exportTo(const QString& path)
    {
        saveDialogs.answer(path);
        action("N9")->trigger();
    }

    void expectLetterOnPaper(const char* file, const std::filesystem::path& pdf)
    {
        const QString text = pdfText(pdf);
        EXPECT_EQ(radicalsIn(text).toStdString(), "") << "radicals in place of ideographs";
        expectLinesOnPaper(letterText(file), paperLines(pdf));
        EXPECT_TRUE(pdfInfoField(pdf, "Page size").contains("(A4)"));
    }

    testing_support::ScriptedSaveDialogs saveDialogs;
    testing_support::ScriptedPrinters printers;
};

TEST_F(MainWindowPrint, EntriesActOnlyWhileThePreviewShowsALetter)
{
    EXPECT_EQ(action("N8")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_FALSE(action("N8")->isEnabled());
    EXPECT_FALSE(action("N9")->isEnabled());

    fillInAndGenerate();
    EXPECT_TRUE(action("N8")->isEnabled());
    EXPECT_TRUE(action("N9")->isEnabled());

    boxes.answerOk(); // "真的要建立新的情书吗？"
    action("N4")->trigger();
    ASSERT_TRUE(preview()->toPlainText().isEmpty());
    EXPECT_FALSE(action("N8")->isEnabled());
    EXPECT_FALSE(action("N9")->isEnabled());
}

// Every letter, exported where the dialog proposes: its text line for
// line, its pages (measured once; the layout is deterministic), A4, the
// file's name as title, fonts embedded.
TEST_F(MainWindowPrint, EveryLetterExportsWithItsTextAndPages)
{
    struct LetterCase {
        int page;
        const char* file;
        const char* pdf;
        int pages;
    };
    const LetterCase cases[] = {{TraditionalPage, "qtx.txt", "qtx.pdf", 1},
                                {DigitalPage, "smx.txt", "smx.pdf", 2},
                                {RadioPage, "dbx.txt", "dbx.pdf", 2},
                                {InvinciblePage, "wdx.txt", "wdx.pdf", 2}};
    typeNames(QStringLiteral("张三"), QStringLiteral("小红"));
    typeAll(kAllAnswers);
    for (const LetterCase& letter : cases) {
        SCOPED_TRACE(letter.file);
        showPage(letter.page);
        generate();
        exportTo(inScratch(QString::fromLatin1(letter.pdf)));
        ASSERT_FALSE(saveDialogs.shown().isEmpty());
        const platform::SaveFileRequest& dialog = saveDialogs.shown().last();
        EXPECT_EQ(dialog.proposedPath, inScratch(QString::fromLatin1(letter.pdf)));
        EXPECT_EQ(dialog.parent, form());

        const std::filesystem::path pdf = scratch() / letter.pdf;
        ASSERT_TRUE(std::filesystem::is_regular_file(pdf));
        expectLetterOnPaper(letter.file, pdf);
        EXPECT_EQ(pdfPages(pdf), letter.pages);
        EXPECT_EQ(pdfInfoField(pdf, "Title"), QString::fromLatin1(letter.file));
        EXPECT_EQ(pdfInfoField(pdf, "Creator"), QStringLiteral("云笺dedar"));
        EXPECT_TRUE(pdfFonts(pdf).contains(QStringLiteral("DedarLetterSerif")));
        const QString text = pdfText(pdf).remove(QLatin1Char(' '));
        EXPECT_TRUE(text.contains(QStringLiteral("张三")));
        EXPECT_TRUE(text.contains(QStringLiteral("小红")));
    }
    EXPECT_EQ(saveDialogs.unanswered(), 0);
}

TEST_F(MainWindowPrint, TypedAnswersComeOutOnPaperAndALongOneWraps)
{
    const QString longAnswer = QStringLiteral(
        "像春天的第一缕阳光照进我心里又像夏夜的晚风轻轻吹过湖面让人一页一页读不够的温柔");
    typeNames(QStringLiteral("王大山"), QStringLiteral("林一心"));
    Entries answers = kAllAnswers;
    answers[6] = longAnswer;
    typeAll(answers);
    showPage(TraditionalPage);
    generate();
    exportTo(inScratch(QStringLiteral("qtx.pdf")));

    const std::filesystem::path pdf = scratch() / "qtx.pdf";
    expectLetterOnPaper("qtx.txt", pdf);
    const QStringList onPaper = paperLines(pdf);
    for (const QString& typed : {QStringLiteral("王大山"), QStringLiteral("林一心"),
                                 QStringLiteral("乌黑亮丽"), QStringLiteral("水汪汪")})
        EXPECT_FALSE(onPaper.filter(typed).isEmpty()) << typed.toStdString();
    // The answer is wider than the page: no line holds all of it.
    EXPECT_TRUE(onPaper.filter(longAnswer).isEmpty());
    EXPECT_FALSE(onPaper.join(QString()).indexOf(longAnswer) < 0);
}

TEST_F(MainWindowPrint, TheRenamedLetterFileNamesThePdf)
{
    boxes.answerOk(); // "传统型已经被改为情书.txt"
    platform::driveNextModal([&](QDialog& settings) {
        child<QComboBox>(&settings, "ComboBox1")->setCurrentIndex(0);
        testing_support::typeText(child<QLineEdit>(&settings, "Edit1"), QStringLiteral("情书"));
        testing_support::click(child<QPushButton>(&settings, "Button1"));
    });
    action("N7")->trigger();
    typeNames(QStringLiteral("张三"), QStringLiteral("小红"));
    typeAll(kAllAnswers);
    showPage(TraditionalPage);
    generate();

    exportTo(inScratch(QStringLiteral("情书.pdf")));
    ASSERT_EQ(saveDialogs.shown().size(), 1);
    EXPECT_EQ(saveDialogs.shown()[0].proposedPath, inScratch(QStringLiteral("情书.pdf")));
    const std::filesystem::path pdf = scratch() / std::filesystem::u8path("情书.pdf");
    ASSERT_TRUE(std::filesystem::is_regular_file(pdf));
    EXPECT_EQ(pdfInfoField(pdf, "Title"), QStringLiteral("情书.txt"));
}

TEST_F(MainWindowPrint, PrintingPutsTheLetterOnThePrinterChosen)
{
    fillInAndGenerate(); // the invincible letter
    printers.printToPdf(inScratch(QStringLiteral("printed.pdf")));
    action("N8")->trigger();
    EXPECT_EQ(printers.asked(), 1);
    const std::filesystem::path pdf = scratch() / "printed.pdf";
    ASSERT_TRUE(std::filesystem::is_regular_file(pdf));
    expectLetterOnPaper("wdx.txt", pdf);
    EXPECT_EQ(pdfInfoField(pdf, "Title"), QStringLiteral("wdx.txt"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(MainWindowPrint, CancelInEitherDialogWritesAndPrintsNothing)
{
    fillInAndGenerate();
    const std::vector<std::string> before = scratchFiles();
    saveDialogs.answerCancel();
    action("N9")->trigger();
    printers.answerCancel();
    form()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form()));
    QTest::keyClick(form(), Qt::Key_P, Qt::ControlModifier); // the shortcut
    EXPECT_EQ(saveDialogs.shown().size(), 1);
    EXPECT_EQ(printers.asked(), 1);
    EXPECT_EQ(scratchFiles(), before);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(MainWindowPrint, AFolderInThePdfsPlaceGivesTheErrorBoxAndTheProgramGoesOn)
{
    std::filesystem::create_directory("wdx.pdf");
    fillInAndGenerate();
    boxes.answerOk();
    exportTo(inScratch(QStringLiteral("wdx.pdf")));

    ASSERT_EQ(boxes.shown().size(), 1);
    const platform::BoxRequest& box = boxes.shown()[0];
    EXPECT_EQ(box.icon, platform::BoxIcon::Critical);
    EXPECT_EQ(box.caption, QStringLiteral("dedar"));
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("File access denied: wdx.pdf")))
        << box.text.toStdString();
    // No temporary file is left beside it, and the folder is still there.
    EXPECT_EQ(scratchFiles(), (std::vector<std::string>{"wdx.pdf", "wdx.txt"}));
    EXPECT_TRUE(std::filesystem::is_directory("wdx.pdf"));

    // The next export runs as usual.
    exportTo(inScratch(QStringLiteral("情书.pdf")));
    EXPECT_EQ(boxes.shown().size(), 1);
    expectLetterOnPaper("wdx.txt", scratch() / std::filesystem::u8path("情书.pdf"));
}

} // namespace
