// Printing to a file, as the exports write theirs: the print dialog
// proposes the letter's PDF name here; a full disk, a file-size limit, a
// missing folder or a name too long gives an error with its reason, and
// an earlier file of that name stays byte for byte. Printing on the paper
// chosen in the print dialog: the page is that paper, and the letter is
// set on a grid of whole characters made for it.
#include "paper/commands/PrintCommands.h"
#include "paper/typesetting/PageGeometry.h"
#include "paper/typesetting/Typesetter.h"
#include "platform/ModalWindows.h"

#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/PdfChars.h"
#include "tests/support/PdfTools.h"
#include "tests/support/ScriptedFileDialogs.h"

#include <QDialog>
#include <QDir>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace testing_support;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// A small file system of its own, unmounted at the end; unmounted() when
// this process may not mount one.
class SmallTmpfs {
public:
    SmallTmpfs(const fs::path& where, const char* size) : where_(where)
    {
        fs::create_directory(where_);
        const std::string options = std::string("size=") + size;
        if (::mount("tmpfs", where_.c_str(), "tmpfs", 0, options.c_str()) == 0)
            mounted_ = true;
        else
            why_ = std::strerror(errno);
    }
    ~SmallTmpfs()
    {
        if (mounted_)
            ::umount2(where_.c_str(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }

    // Fills it up but for `free` bytes.
    void fillLeaving(unsigned long long free) const
    {
        struct statvfs space {};
        ASSERT_EQ(::statvfs(where_.c_str(), &space), 0);
        const unsigned long long available =
            static_cast<unsigned long long>(space.f_bavail) * space.f_frsize;
        ASSERT_GT(available, free);
        writeFileBytes(where_ / "filler", std::string(available - free, 'f'));
    }

private:
    fs::path where_;
    bool mounted_ = false;
    std::string why_;
};

class PrintToFile : public InScratchDirectory {
protected:
    QString here(const QString& name) const { return QDir::current().absoluteFilePath(name); }

    // Prints `letter` through the print command to `path`; the error's
    // text, or "" when it printed.
    std::string printTo(const QString& path, const paper::LetterOnPaper& letter)
    {
        printers.printToPdf(path);
        printed.clear();
        try {
            printed = paper::printLetterOnChosenPrinter(&window, typesetter, letter);
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }

    QWidget window;
    ScriptedPrinters printers;
    paper::Typesetter typesetter;
    QString printed;
    const paper::LetterOnPaper earlierLetter{
        QStringLiteral("亲爱的小红：\n  我想你。\n  爱你的，\n张三"), QStringLiteral("qtx.txt")};
    // Another letter on other paper: other bytes.
    const paper::LetterOnPaper laterLetter{
        QStringLiteral("亲爱的小红：\n  我想你，想得睡不着觉。\n  爱你的，\n张三"),
        QStringLiteral("qtx.txt"), paper::Paper::Cloud};
};

TEST_F(PrintToFile, TheDialogProposesTheLettersPdfHereAndThePrintSaysWhereItWent)
{
    EXPECT_EQ(printTo(here(QStringLiteral("printed.pdf")), earlierLetter), "");
    EXPECT_EQ(printed, here(QStringLiteral("printed.pdf")));
    EXPECT_EQ(pdfPages(scratch() / "printed.pdf"), 1);
    EXPECT_EQ(pdfInfoField(scratch() / "printed.pdf", "Title"), QStringLiteral("qtx.txt"));

    paper::LetterOnPaper chinese = earlierLetter;
    chinese.fileName = QStringLiteral("情书.txt");
    EXPECT_EQ(printTo(here(QStringLiteral("printed.pdf")), chinese), "");
    EXPECT_EQ(printers.proposed(),
              (QStringList{here(QStringLiteral("qtx.pdf")), here(QStringLiteral("情书.pdf"))}));
    EXPECT_EQ(listDirectory(scratch()), Names{"printed.pdf"});

    printers.answerCancel();
    EXPECT_TRUE(paper::printLetterOnChosenPrinter(&window, typesetter, earlierLetter).isEmpty());
}

TEST_F(PrintToFile, AWriteThatFailsSaysWhyAndLeavesTheEarlierFileByteForByte)
{
    EXPECT_EQ(printTo(here(QStringLiteral("p.pdf")), earlierLetter), "");
    const std::string earlier = readFileBytes("p.pdf");
    const Names before = listDirectory(scratch());
    const std::string tooLong = std::string(252, 'n') + ".pdf";
    const struct {
        const char* label;
        QString path;
        std::function<std::string()> print;
        std::string error;
    } cases[] = {
        {"past the file-size limit", here(QStringLiteral("p.pdf")),
         [&] {
             FileSizeLimit limit(earlier.size() / 2);
             return printTo(here(QStringLiteral("p.pdf")), laterLetter);
         },
         "Disk full: p.pdf (File too large)"},
        {"into a missing folder",
         {},
         [&] { return printTo(here(QStringLiteral("no-such-folder/p.pdf")), laterLetter); },
         "I/O error 2: p.pdf (No such file or directory)"},
        {"under a name too long",
         {},
         [&] { return printTo(here(QString::fromStdString(tooLong)), laterLetter); },
         "I/O error 36: " + tooLong + " (File name too long)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.print(), c.error);
        EXPECT_TRUE(readFileBytes("p.pdf") == earlier) << "the earlier PDF was replaced";
        EXPECT_EQ(listDirectory(scratch()), before);
    }
}

// Printing a second time with a page's room left on the disk.
TEST_F(PrintToFile, AFullDiskSaysSoAndLeavesTheEarlierFileByteForByte)
{
    SmallTmpfs disk(scratch() / "small", "8m");
    if (!disk.mounted())
        GTEST_SKIP() << "this process may not mount a tmpfs: " << disk.why();
    const QString target = here(QStringLiteral("small/p.pdf"));
    ASSERT_EQ(printTo(target, earlierLetter), "");
    const std::string earlier = readFileBytes("small/p.pdf");
    // Less room than the later letter's PDF takes.
    disk.fillLeaving(4096);
    ASSERT_GT(earlier.size(), 4096u);

    EXPECT_EQ(printTo(target, laterLetter), "Disk full: p.pdf (No space left on device)");
    EXPECT_TRUE(readFileBytes("small/p.pdf") == earlier) << "the earlier PDF was replaced";
    EXPECT_EQ(listDirectory(scratch() / "small"), (Names{"filler", "p.pdf"}));
    EXPECT_TRUE(printed.isEmpty());
}

class PrintCommands : public InScratchDirectory {
protected:
    paper::Typesetter typesetter;
    ScriptedPrinters printers;
    QWidget window;
};

TEST_F(PrintCommands, TheLetterIsSetOnThePaperChosenInThePrintDialog)
{
    QString body = QStringLiteral("    ");
    for (int i = 0; i < 12; ++i)
        body +=
            QStringLiteral("我想你想得睡不着觉，月亮代表我的心（真的），“你”；在海边看到了海。");
    const paper::LetterOnPaper letter{QStringLiteral("亲爱的小红：\n") + body +
                                          QStringLiteral("\n  爱你的，\n            张三"),
                                      QStringLiteral("qtx.txt"), paper::Paper::Cloud};
    const struct {
        QPageSize::PageSizeId chosen;
        paper::PrintedPaper paper;
        const char* size; // as pdfinfo gives it, rounded as Qt writes it
        int measure;
    } cases[] = {
        {QPageSize::A5, paper::PrintedPaper::A5, "420 x 595 pts (A5)", 22},
        {QPageSize::B5, paper::PrintedPaper::B5, "499 x 709 pts", 27},
        {QPageSize::Letter, paper::PrintedPaper::Letter, "612 x 792 pts (letter)", 32},
        {QPageSize::A4, paper::PrintedPaper::A4, "595 x 842 pts (A4)", 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const QString file = QString::fromStdString((scratch() / "printed.pdf").string());
        printers.printToPdf(file, c.chosen);
        paper::printLetterOnChosenPrinter(&window, typesetter, letter);
        const std::filesystem::path pdf = scratch() / "printed.pdf";
        EXPECT_EQ(pdfInfoField(pdf, QStringLiteral("Page size")).toStdString(), c.size);

        const paper::PageGeometry page = paper::printedPage(c.paper);
        EXPECT_EQ(page.measure, c.measure);
        const qreal em = page.em;
        const qreal left = (page.sheetWidth - page.measureWidth()) / 2;
        const qreal right = left + page.measureWidth();
        std::vector<PdfCharLine> writing;
        for (const PdfCharLine& line : pdfCharLines(pdf)) {
            if (line.box().top() < page.sheetHeight - page.top)
                writing.push_back(line); // not the page number
        }
        ASSERT_GT(writing.size(), 4u);
        int justified = 0;
        for (std::size_t i = 0; i < writing.size(); ++i) {
            const PdfCharLine& line = writing[i];
            const QRectF box = line.box();
            SCOPED_TRACE(line.text().toStdString());
            // An opening mark at the start stands flush, its blank half out.
            const bool flush = QStringLiteral("（“《").contains(line.chars.front().text);
            EXPECT_GE(box.left() + (flush ? 0.49 * em : 0), left - 0.05 * em);
            // A closing mark at the end may stand at half width.
            EXPECT_LE(box.right(), right + 0.55 * em);
            // More only where marks are compressed.
            EXPECT_LE(line.chars.size(), c.measure + 4);
            // The body's lines, but its last, are justified to the measure.
            if (i == 0 || i + 3 >= writing.size())
                continue;
            ++justified;
            const bool trimmed = QStringLiteral("，。；：？！）”").contains(line.chars.back().text);
            EXPECT_NEAR(box.right() - (trimmed ? 0.49 * em : 0), right, 0.05 * em)
                << "not to the measure";
        }
        EXPECT_GT(justified, 10);
    }
}

// The preview shows the paper last chosen in the print dialog: a letter of
// 40 lines is two pages of A4 (26 rows) and three of A5 (18 rows).
TEST_F(PrintCommands, ThePreviewFollowsThePaperChosenForPrinting)
{
    QStringList lines = {QStringLiteral("亲爱的小红：")};
    for (int i = 1; i <= 40; ++i)
        lines.append(QStringLiteral("第%1行：月亮代表我的心。").arg(i));
    lines << QStringLiteral("  爱你的，") << QStringLiteral("            张三");
    const paper::LetterOnPaper letter{lines.join(QLatin1Char('\n')), QStringLiteral("qtx.txt")};
    const auto previewedPages = [&] {
        int pages = -1;
        platform::driveNextModal([&](QDialog& dialog) {
            if (auto* preview = dialog.findChild<QPrintPreviewWidget*>())
                pages = preview->pageCount();
            dialog.reject();
        });
        paper::previewLetter(&window, typesetter, letter);
        return pages;
    };
    const QString file = QString::fromStdString((scratch() / "printed.pdf").string());
    for (const auto& [chosen, pages] :
         {std::pair{QPageSize::A4, 2}, std::pair{QPageSize::A5, 3}, std::pair{QPageSize::A4, 2}}) {
        printers.printToPdf(file, chosen);
        paper::printLetterOnChosenPrinter(&window, typesetter, letter);
        EXPECT_EQ(pdfPages(scratch() / "printed.pdf"), pages);
        EXPECT_EQ(previewedPages(), pages);
    }
}

} // namespace
