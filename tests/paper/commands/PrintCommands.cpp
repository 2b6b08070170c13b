// Printing to a file, as the exports write theirs: the print dialog
// proposes the letter's PDF name here; a full disk, a file-size limit, a
// missing folder or a name too long gives an error with its reason, and
// an earlier file of that name stays byte for byte.
#include "paper/commands/PrintCommands.h"
#include "paper/typesetting/Typesetter.h"

#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/PdfTools.h"
#include "tests/support/ScriptedFileDialogs.h"

#include <QDir>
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

} // namespace
