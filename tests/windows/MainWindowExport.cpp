// "导出为PDF(&E)..." and "导出为图片(&I)...": the letter in the preview
// saved where the save dialog says, set as Chinese is typeset, and what
// the user sees when it cannot be.
#include "MainWindowPaperDriver.h"

#include "paper/typesetting/LineBreaking.h"
#include "paper/typesetting/Typesetter.h"
#include "platform/ModalWindows.h"
#include "platform/PassingTip.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RemovedDirectoryText.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>

using namespace main_window_testing;
using testing_support::inkLines;
using testing_support::paperLines;
using testing_support::pdfFonts;
using testing_support::pdfInfoField;
using testing_support::pdfPages;
using testing_support::pdfText;

namespace {

using MainWindowExport = MainWindowPaperTest;

// Every letter, exported where the dialog proposes: its text line for
// line, A4, titled to the recipient and written by the sender, its face
// embedded, and as many pages as its lines need.
TEST_F(MainWindowExport, EveryLetterExportsWithItsTextAndPages)
{
    // A letter's page, the text file generating it writes, and the PDF name the save dialog must
    // propose for it.
    struct LetterCase {
        int page;
        const char* file;
        const char* pdf;
    };
    const LetterCase cases[] = {{TraditionalPage, "qtx.txt", "qtx.pdf"},
                                {DigitalPage, "smx.txt", "smx.pdf"},
                                {RadioPage, "dbx.txt", "dbx.pdf"},
                                {InvinciblePage, "wdx.txt", "wdx.pdf"}};
    // Names and answers are typed once; every page then generates from the same fields.
    typeNames(QStringLiteral("张三"), QStringLiteral("小红"));
    typeAll(kAllAnswers);
    for (const LetterCase& letter : cases) {
        SCOPED_TRACE(letter.file);
        showPage(letter.page);
        generate();
        exportTo(inScratch(QString::fromLatin1(letter.pdf)));
        ASSERT_FALSE(saveDialogs.shown().isEmpty());
        const platform::SaveFileRequest& dialog = saveDialogs.shown().last();
        EXPECT_EQ(dialog.caption, QStringLiteral("导出为PDF"));
        // The proposed name follows the letter's text file, e.g. qtx.txt gives qtx.pdf in the
        // working directory.
        EXPECT_EQ(dialog.proposedPath, inScratch(QString::fromLatin1(letter.pdf)));
        EXPECT_EQ(dialog.filter, QStringLiteral("PDF (*.pdf)"));
        EXPECT_EQ(dialog.defaultSuffix, QStringLiteral("pdf"));
        EXPECT_EQ(dialog.parent, form());

        const std::filesystem::path pdf = scratch() / letter.pdf;
        ASSERT_TRUE(std::filesystem::is_regular_file(pdf));
        expectLetterOnPaper(letter.file, pdf);
        expectPagesForItsLines(letter.file, pdf);
        EXPECT_EQ(pdfInfoField(pdf, "Title"), QStringLiteral("致小红"));
        EXPECT_EQ(pdfInfoField(pdf, "Author"), QStringLiteral("张三"));
        EXPECT_EQ(pdfInfoField(pdf, "Creator"), QStringLiteral("云笺dedar"));
        const QString metadata = testing_support::pdfMetadata(pdf);
        EXPECT_TRUE(metadata.contains(QStringLiteral("<rdf:li>zh-CN</rdf:li>")))
            << metadata.toStdString();
        EXPECT_TRUE(pdfFonts(pdf).contains(QStringLiteral("DedarLetterSerif")));
        // Spaces are dropped before searching, so the names match however the extracted text
        // spaces them.
        const QString text = pdfText(pdf).remove(QLatin1Char(' '));
        EXPECT_TRUE(text.contains(QStringLiteral("张三")));
        EXPECT_TRUE(text.contains(QStringLiteral("小红")));
    }
    // Every save dialog raised in the loop was answered.
    EXPECT_EQ(saveDialogs.unanswered(), 0);
}

// No line on paper begins with closing punctuation or ends with opening
// punctuation, and the closing ("爱你的，" and `sender`) has the last two
// lines of the body on paper with it on the last page.
void expectChineseTypesetting(const std::filesystem::path& pdf, const QStringList& letter,
                              const QString& sender)
{
    // Checked on every inked line of every page: no closing mark may start a line and no opening
    // mark may end one.
    for (const QString& line : inkLines(pdfText(pdf))) {
        EXPECT_FALSE(paper::isClosingPunctuation(line.front())) << line.toStdString();
        EXPECT_FALSE(paper::isOpeningPunctuation(line.back())) << line.toStdString();
    }
    // The letter text marks the closing with two leading spaces. Requiring an index above 0 also
    // proves some body comes before it.
    const qsizetype closing = letter.indexOf(QStringLiteral("  爱你的，"));
    ASSERT_GT(closing, 0);
    const QString body = inkLines(letter.mid(0, closing).join(QLatin1Char('\n'))).join(QString());
    // Only the last page's lines, where the closing must be.
    QStringList lastPage = inkLines(pdfText(pdf, pdfPages(pdf)));
    if (pdfPages(pdf) > 1)
        lastPage.removeLast(); // its number
    const qsizetype closingOnPaper = lastPage.indexOf(QStringLiteral("爱你的，"));
    // At least two body lines must stand on the last page above the closing, so the closing never
    // stands alone.
    ASSERT_GE(closingOnPaper, 2) << lastPage.join(QLatin1Char('|')).toStdString();
    // Joined with no separator, the lines above the closing must be the end of the body, however
    // the body wrapped.
    EXPECT_TRUE(body.endsWith(lastPage.mid(0, closingOnPaper).join(QString())));
    EXPECT_EQ(lastPage.mid(closingOnPaper),
              (QStringList{QStringLiteral("爱你的，"), sender, letterDate()}));
}

TEST_F(MainWindowExport, TheDigitalLettersSharesAndClosingAreTypesetAsChinese)
{
    generateAndExport(DigitalPage, "smx.pdf");
    const std::filesystem::path pdf = scratch() / "smx.pdf";
    // The digital letter must run past one page, so the closing's place on the last page is
    // actually tested.
    ASSERT_GT(pdfPages(pdf), 1);
    // A closing mark right after a share gives the line breaker a case where it may not break
    // before the ；.
    EXPECT_TRUE(letterText("smx.txt").join(QString()).contains(QStringLiteral("% ；")));
    expectChineseTypesetting(pdf, letterText("smx.txt"), QStringLiteral("张三"));
}

TEST_F(MainWindowExport, LongAnswersWrapAsChineseIsTypeset)
{
    const QString longAnswer = QStringLiteral(
        "像春天的第一缕阳光，照进我心里；又像夏夜的晚风，轻轻吹过湖面……让人一页一页读不够的温柔");
    typeNames(QStringLiteral("王大山"), QStringLiteral("林一心"));
    Entries answers = kAllAnswers;
    // Fields 3 to 6 get 29, 32, 35 and 38 characters (20 + 3 × field) of the 44-character answer,
    // each longer than the one before.
    for (int field : {3, 4, 5, 6})
        answers[field] = longAnswer.left(20 + 3 * field);
    typeAll(answers);
    showPage(TraditionalPage);
    generate();
    exportTo(inScratch(QStringLiteral("qtx.pdf")));

    const std::filesystem::path pdf = scratch() / "qtx.pdf";
    expectLetterOnPaper("qtx.txt", pdf);
    const QStringList onPaper = paperLines(pdf);
    for (const QString& typed : {QStringLiteral("王大山"), QStringLiteral("林一心")})
        EXPECT_FALSE(onPaper.filter(typed).isEmpty()) << typed.toStdString();
    // The answers are wider than the page: no line holds the longest.
    EXPECT_TRUE(onPaper.filter(answers[6]).isEmpty());
    // Yet the whole answer is there once the lines are joined, so wrapping lost nothing.
    EXPECT_FALSE(onPaper.join(QString()).indexOf(answers[6]) < 0);
    expectChineseTypesetting(pdf, letterText("qtx.txt"), QStringLiteral("王大山"));
}

TEST_F(MainWindowExport, TheRenamedLetterFileNamesThePdfAndThePicture)
{
    boxes.answerOk(); // "传统型已经被改为情书.txt"
    // The settings dialog is modal, so its steps are queued before N7 opens it: choose the first
    // combo entry, type 情书 as the name, press Button1.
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
    // N11 is the picture export, so this is the second save dialog.
    exportTo(inScratch(QStringLiteral("情书.png")), "N11");
    ASSERT_EQ(saveDialogs.shown().size(), 2);
    EXPECT_EQ(saveDialogs.shown()[0].proposedPath, inScratch(QStringLiteral("情书.pdf")));
    EXPECT_EQ(saveDialogs.shown()[1].proposedPath, inScratch(QStringLiteral("情书.png")));
    const std::filesystem::path pdf = scratch() / std::filesystem::u8path("情书.pdf");
    ASSERT_TRUE(std::filesystem::is_regular_file(pdf));
    EXPECT_EQ(pdfInfoField(pdf, "Title"), QStringLiteral("致小红")); // to her, whatever the file
    EXPECT_TRUE(std::filesystem::is_regular_file(scratch() / std::filesystem::u8path("情书.png")));
}

TEST_F(MainWindowExport, ThePictureIsOneTallSheetForAPhone)
{
    generateAndExport(DigitalPage, "smx.pdf");
    exportTo(inScratch(QStringLiteral("smx.png")), "N11");
    ASSERT_EQ(saveDialogs.shown().size(), 2);
    const platform::SaveFileRequest& dialog = saveDialogs.shown()[1];
    EXPECT_EQ(dialog.caption, QStringLiteral("导出为图片"));
    EXPECT_EQ(dialog.proposedPath, inScratch(QStringLiteral("smx.png")));
    EXPECT_EQ(dialog.filter, QStringLiteral("PNG (*.png)"));
    EXPECT_EQ(dialog.defaultSuffix, QStringLiteral("png"));

    QImage picture(QString::fromStdString((scratch() / "smx.png").string()), "PNG");
    ASSERT_FALSE(picture.isNull());
    // At 1080 px wide, an A4 page is 1080 × 297 / 210 = 1527 px tall in integer arithmetic. Any
    // greater height means the letter was drawn as one sheet.
    EXPECT_EQ(picture.width(), 1080);
    // The letter that takes more than one A4 page is one sheet: taller
    // than a page at the picture's width, with no page number on it.
    ASSERT_GT(pdfPages(scratch() / "smx.pdf"), 1);
    EXPECT_GT(picture.height(), 1080 * 297 / 210);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// Each export says where its file went, in a tip that goes by itself; a
// cancelled one says nothing.
TEST_F(MainWindowExport, APassingTipNamesTheFileSaved)
{
    fillInAndGenerate();
    for (const char* entry : {"N9", "N11"}) {
        SCOPED_TRACE(entry);
        const QString name =
            entry == std::string("N9") ? QStringLiteral("情书.pdf") : QStringLiteral("情书.png");
        exportTo(inScratch(name), entry);
        const QLabel* tip = platform::passingTipOf(form());
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->text(), QStringLiteral("已保存：") + name);
        // Waits up to three times the tip's duration for it to go by itself.
        EXPECT_TRUE(QTest::qWaitFor([this] { return platform::passingTipOf(form()) == nullptr; },
                                    platform::kPassingTipMilliseconds * 3));
        // A cancelled export writes no file, so it must show no tip.
        saveDialogs.answerCancel();
        action(entry)->trigger();
        EXPECT_EQ(platform::passingTipOf(form()), nullptr);
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(MainWindowExport, AFolderInTheFilesPlaceGivesTheErrorBoxAndTheProgramGoesOn)
{
    // A folder in the file's place makes the write fail.
    std::filesystem::create_directory("wdx.pdf");
    fillInAndGenerate();
    boxes.answerOk();
    exportTo(inScratch(QStringLiteral("wdx.pdf")));

    ASSERT_EQ(boxes.shown().size(), 1);
    // The message names only the file, in the form "File access denied: wdx.pdf".
    expectErrorBox(boxes.shown()[0], QStringLiteral("File access denied: wdx.pdf"));
    // No temporary file is left beside it, and the folder is still there.
    EXPECT_EQ(scratchFiles(), (std::vector<std::string>{"wdx.pdf", "wdx.txt"}));
    EXPECT_TRUE(std::filesystem::is_directory("wdx.pdf"));

    // The next export runs as usual.
    exportTo(inScratch(QStringLiteral("情书.pdf")));
    // Still one box, the earlier error; this export adds none.
    EXPECT_EQ(boxes.shown().size(), 1);
    expectLetterOnPaper("wdx.txt", scratch() / std::filesystem::u8path("情书.pdf"));
}

TEST_F(MainWindowExport, AnExportCutShortLeavesTheEarlierFileAsItWas)
{
    fillInAndGenerate();
    for (const char* entry : {"N9", "N11"}) {
        SCOPED_TRACE(entry);
        const QString name =
            QString::fromLatin1(entry == std::string("N9") ? "wdx.pdf" : "wdx.png");
        exportTo(inScratch(name), entry);
        const std::string earlier = testing_support::readFileBytes(name.toStdString());
        // Another paper makes the next export's bytes differ. A write that had partly replaced the
        // file would then be caught.
        action("N14")->trigger(); // other paper: other bytes
        const std::vector<std::string> files = scratchFiles();
        boxes.answerOk();
        {
            // Caps file size at half the earlier file for this block only. The limit is gone
            // before the file is read back.
            testing_support::FileSizeLimit limit(earlier.size() / 2);
            exportTo(inScratch(name), entry);
        }
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxes.shown()[0].text.startsWith(QStringLiteral("Disk full: ") + name))
            << boxes.shown()[0].text.toStdString();
        // The cut-short write leaves the earlier bytes and no extra file.
        EXPECT_EQ(testing_support::readFileBytes(name.toStdString()), earlier);
        EXPECT_EQ(scratchFiles(), files);
        boxes.clear();
        // Back to the first paper, so the next round starts as this one did.
        action("N13")->trigger();
    }
}

// A face the letter's own is cut from that is not installed, for one test.
class NoLetterFace {
public:
    // Points the Song face at a family name that is not installed. The destructor sets it back to
    // an empty name at the end of the test's block.
    explicit NoLetterFace(paper::Typesetter& typesetter) : typesetter_(typesetter)
    {
        typesetter_.setInstalledFamily(paper::LetterFace::Song,
                                       QStringLiteral("Dedar No Such Serif"));
    }
    ~NoLetterFace() { typesetter_.setInstalledFamily(paper::LetterFace::Song, QString()); }

private:
    paper::Typesetter& typesetter_;
};

TEST_F(MainWindowExport, WithoutTheLettersFaceEveryPaperCommandSaysWhichIsMissing)
{
    fillInAndGenerate();
    const std::vector<std::string> before = scratchFiles();
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
    {
        NoLetterFace missing(form()->typesetter());
        // Five paper commands, each expected to stop with a box before any dialog. The hook below
        // records it if one opens anyway.
        for (const char* entry : {"N8", "N10", "N9", "N11", "N17"}) {
            bool opened = false;
            platform::driveNextModal([&](QDialog& dialog) {
                opened = true;
                dialog.reject();
            });
            boxes.answerOk();
            action(entry)->trigger();
            EXPECT_FALSE(opened) << entry << " opened a dialog";
            // Empties the hook so an unused one cannot drive a later dialog.
            platform::driveNextModal({});
        }
    }
    // One box per command, all with the same text naming the missing family.
    ASSERT_EQ(boxes.shown().size(), 5);
    for (const platform::BoxRequest& box : boxes.shown()) {
        EXPECT_EQ(box.icon, platform::BoxIcon::Critical);
        EXPECT_EQ(box.text, QStringLiteral("没有安装印情书的字体：Dedar No Such Serif"));
    }
    // Stopped before any dialog; nothing written, nothing copied.
    EXPECT_TRUE(saveDialogs.shown().isEmpty());
    EXPECT_EQ(printers.asked(), 0);
    EXPECT_EQ(scratchFiles(), before);
    // The copy command did not reach the clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("earlier"));
    EXPECT_EQ(platform::passingTipOf(form()), nullptr);
}

// The save dialog itself, driven inside its modal loop: a name typed
// without an extension gets the export's.
class MainWindowSaveDialog : public MainWindowTest {};

TEST_F(MainWindowSaveDialog, ANameTypedWithoutExtensionGetsTheExports)
{
    fillInAndGenerate();
    for (const char* entry : {"N9", "N11"}) {
        SCOPED_TRACE(entry);
        QString proposed;
        // The real file dialog is driven here. Its proposed name is kept, then replaced with
        // "brief" and confirmed with Return.
        platform::driveNextModal([&](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            ASSERT_NE(files, nullptr);
            auto* name = child<QLineEdit>(&dialog, "fileNameEdit");
            proposed = name->text();
            name->setFocus();
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, QStringLiteral("brief"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        action(entry)->trigger();
        EXPECT_EQ(proposed, entry == std::string("N9") ? QStringLiteral("wdx.pdf")
                                                       : QStringLiteral("wdx.png"));
    }
    // Both names typed without an extension got their export's suffix.
    EXPECT_EQ(scratchFiles(), (std::vector<std::string>{"brief.pdf", "brief.png", "wdx.txt"}));
    EXPECT_TRUE(pdfText(scratch() / "brief.pdf").contains(QStringLiteral("小红")));
    EXPECT_FALSE(QImage(QStringLiteral("brief.png"), "PNG").isNull());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The file always ends in the suffix of what it holds: a name chosen with
// another suffix, or with a dot, gets it added.
TEST_F(MainWindowExport, TheFileAlwaysEndsInTheSuffixOfWhatItHolds)
{
    fillInAndGenerate();
    // Worked examples: "wdx.pd" gets .pdf added, giving wdx.pd.pdf. "brief.PDF" already ends in
    // the suffix, whatever its case, and is kept. "dbx.pdf" exported as a picture becomes
    // dbx.pdf.png.
    const struct {
        const char* entry;
        QString chosen;
        const char* written;
    } cases[] = {
        {"N9", QStringLiteral("wdx.pd"), "wdx.pd.pdf"},
        {"N9", QStringLiteral("wdx."), "wdx..pdf"},
        {"N9", QStringLiteral("brief"), "brief.pdf"},
        {"N9", QStringLiteral("brief.PDF"), "brief.PDF"},
        {"N11", QStringLiteral("dbx.pdf"), "dbx.pdf.png"},
        {"N11", QStringLiteral("情书.png"), "情书.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        exportTo(inScratch(c.chosen), c.entry);
        const std::filesystem::path written = scratch() / std::filesystem::u8path(c.written);
        ASSERT_TRUE(std::filesystem::is_regular_file(written));
        if (c.entry == std::string("N9"))
            EXPECT_GT(pdfPages(written), 0);
        else
            EXPECT_FALSE(QImage(QString::fromStdString(written.string()), "PNG").isNull());
    }
    // Sorted listing: six files written, none of them overwritten, plus the generated letter.
    EXPECT_EQ(scratchFiles(),
              (std::vector<std::string>{"brief.PDF", "brief.pdf", "dbx.pdf.png", "wdx..pdf",
                                        "wdx.pd.pdf", "wdx.txt", "情书.png"}));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The dialog asked before replacing the name it was given; the name with
// its suffix added is asked about in the dialog's own words.
TEST_F(MainWindowExport, ANameGivenItsSuffixAsksBeforeReplacingAFileOfThatName)
{
    fillInAndGenerate();
    // A file already under the name with its suffix added.
    testing_support::writeFileBytes("wdx.pd.pdf", "earlier");
    boxes.answerCancel();
    exportTo(inScratch(QStringLiteral("wdx.pd")));
    ASSERT_EQ(boxes.shown().size(), 1);
    expectBox(boxes.shown()[0], platform::BoxIcon::Warning, QStringLiteral("导出为PDF"),
              QStringLiteral("wdx.pd.pdf already exists.\nDo you want to replace it?"),
              {platform::BoxButton::Ok, platform::BoxButton::Cancel}, platform::BoxButton::Cancel);
    // Cancel leaves the existing file's bytes untouched.
    EXPECT_EQ(testing_support::readFileBytes("wdx.pd.pdf"), "earlier");

    boxes.answerOk();
    exportTo(inScratch(QStringLiteral("wdx.pd")));
    EXPECT_EQ(boxes.shown().size(), 2);
    // After OK, the same name is replaced by a real PDF, the second box being that question.
    EXPECT_GT(pdfPages(scratch() / "wdx.pd.pdf"), 0);
    EXPECT_EQ(scratchFiles(), (std::vector<std::string>{"wdx.pd.pdf", "wdx.txt"}));
}

// Started in a directory removed meanwhile: neither export proposes a
// name elsewhere, and nothing is printed to a file.
TEST_F(MainWindowExport, ARemovedDirectoryStopsExportingAndPrintingToAFile)
{
    // Generates inside "gone", then removes both the letter file and the folder. The process's
    // current directory then no longer exists.
    std::filesystem::create_directory("gone");
    std::filesystem::current_path("gone");
    fillInAndGenerate();
    std::filesystem::remove(scratch() / "gone" / "wdx.txt");
    std::filesystem::remove(scratch() / "gone");

    // Printing goes to a file in scratch, so any printed output would show in the listing.
    printers.printToPdf(QString::fromStdString((scratch() / "printed.pdf").string()));
    for (const char* entry : {"N9", "N11", "N8"}) {
        boxes.answerOk();
        action(entry)->trigger();
    }
    // Back to scratch so the checks below run from a directory that exists.
    std::filesystem::current_path(scratch());

    ASSERT_EQ(boxes.shown().size(), 3);
    for (const platform::BoxRequest& box : boxes.shown())
        expectBox(box, platform::BoxIcon::Critical, QStringLiteral("dedar"),
                  QString::fromStdString(testing_support::removedDirectoryText(scratch() / "gone")),
                  {platform::BoxButton::Ok}, platform::BoxButton::Ok);
    EXPECT_TRUE(saveDialogs.shown().isEmpty());
    // The printer was asked once, yet no file appears in scratch.
    EXPECT_EQ(printers.asked(), 1);
    EXPECT_TRUE(scratchFiles().empty());
}

} // namespace
