#pragma once

// The main window's paper commands (打印, 打印预览, 导出为PDF, 导出为图片)
// driven as a user does, their dialogs answered through the seams, the
// results read back with poppler's tools.

#include "MainWindowDriver.h"

#include "paper/typesetting/PageGeometry.h"
#include "tests/support/PdfTools.h"
#include "tests/support/ScriptedFileDialogs.h"
#include "windows/widgets/GbkText.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QToolButton>

#include <algorithm>

namespace main_window_testing {

// The day every letter of these tests is put on paper.
inline QString letterDate()
{
    return QStringLiteral("2026年12月17日");
}

class MainWindowPaperTest : public MainWindowTest {
protected:
    // The windows' clock says it is that day, unless a test gives its own.
    explicit MainWindowPaperTest(LocalClock clock =
                                     [] { return QDateTime(QDate(2026, 12, 17), QTime(9, 30)); })
        : MainWindowTest(std::move(clock))
    {
    }

    using MainWindowTest::MainWindowTest;

    QString inScratch(const QString& name) { return QDir::current().absoluteFilePath(name); }

    // The letter file's lines, as the user reads them.
    QStringList letterText(const char* file)
    {
        QString text = widgets::fromGbk(letterFile(file));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return text.split(QLatin1Char('\n'));
    }

    // Exports through the menu entry `entry`, answering the save dialog
    // with `path`.
    void exportTo(const QString& path, const char* entry = "N9")
    {
        saveDialogs.answer(path);
        action(entry)->trigger();
    }

    // The letter of `page`, with both names and every answer typed,
    // generated and exported as `pdf` in the scratch folder.
    void generateAndExport(int page, const char* pdf)
    {
        typeNames(QStringLiteral("张三"), QStringLiteral("小红"));
        typeAll(kAllAnswers);
        showPage(page);
        generate();
        exportTo(inScratch(QString::fromLatin1(pdf)));
    }

    // The letter in `file` on paper, dated letterDate() unless `dated` is
    // false.
    void expectLetterOnPaper(const char* file, const std::filesystem::path& pdf, bool dated = true)
    {
        const QString text = testing_support::pdfText(pdf);
        EXPECT_EQ(testing_support::radicalsIn(text).toStdString(), "")
            << "radicals in place of ideographs";
        testing_support::expectLinesOnPaper(letterText(file) +
                                                (dated ? QStringList{letterDate()} : QStringList()),
                                            testing_support::paperLines(pdf));
        EXPECT_TRUE(testing_support::pdfInfoField(pdf, "Page size").contains("(A4)"));
    }

    // As many pages as the letter in `file` needs, whatever the version of
    // its face: its rows are the PDF's own lines and the letter's empty
    // ones; a page holds linesPerPage() rows, and the closing may take a
    // few (its own two, the body's last two and a blank) over to a new one.
    void expectPagesForItsLines(const char* file, const std::filesystem::path& pdf)
    {
        QStringList lines = letterText(file);
        while (!lines.isEmpty() && testing_support::inkLines(lines.last()).isEmpty())
            lines.removeLast();
        const auto empty = std::count_if(lines.begin(), lines.end(), [](const QString& line) {
            return testing_support::inkLines(line).isEmpty();
        });
        const auto rows = testing_support::paperLines(pdf).size() + empty;
        const int perPage = paper::a4Page().rowsPerPage;
        const int fewest = static_cast<int>((rows + perPage - 1) / perPage);
        const int pages = testing_support::pdfPages(pdf);
        EXPECT_GE(pages, fewest) << rows << " rows";
        EXPECT_LE(pages, static_cast<int>((rows + 4 + perPage - 1) / perPage)) << rows << " rows";
    }

    // The print preview's own print button, as it stands in its tool bar.
    static QToolButton* printButtonOf(QDialog& preview)
    {
        const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        for (auto* button : preview.findChildren<QToolButton*>()) {
            if (button->defaultAction() != nullptr && button->defaultAction()->text() == print)
                return button;
        }
        return nullptr;
    }

    testing_support::ScriptedSaveDialogs saveDialogs;
    testing_support::ScriptedPrinters printers;
};

} // namespace main_window_testing
