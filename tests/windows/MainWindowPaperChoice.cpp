// 选项 → 信纸(&L): four papers to choose one from, 素笺 at the first start;
// the one chosen holds for printing, the preview and both exports, and for
// the runs after. 选项 → 落款日期(&D): the date under the signature, on at
// the first start, and on or off as the last run left it.
#include "MainWindowPaperDriver.h"

#include "paper/typesetting/EightLineGeometry.h"
#include "paper/typesetting/PageGeometry.h"
#include "platform/ModalWindows.h"
#include "tests/support/PaperRules.h"
#include "tests/support/PdfChars.h"

#include <QDialog>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>

#include <cmath>

using namespace main_window_testing;
using testing_support::pdfPageImage;
using testing_support::rulesIn;

namespace {

const QColor kRed(196, 48, 43);
const QColor kBlueGrey(120, 140, 163);

class MainWindowPaperChoice : public MainWindowPaperTest {
protected:
    // Which of the three entries are checked, in menu order.
    std::vector<bool> checked()
    {
        return {action("N13")->isChecked(), action("N14")->isChecked(), action("N15")->isChecked()};
    }

    // The pages of the print preview as it shows them, one under the other.
    static QImage previewedPages(QDialog& preview)
    {
        auto* pages = preview.findChild<QPrintPreviewWidget*>();
        auto* view = pages == nullptr ? nullptr : pages->findChild<QGraphicsView*>();
        EXPECT_NE(view, nullptr) << "no pages in the preview";
        if (view == nullptr)
            return {};
        const QRectF shown = view->scene()->itemsBoundingRect();
        QImage picture(1000, static_cast<int>(1000 * shown.height() / shown.width()),
                       QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        view->scene()->render(&painter, QRectF(picture.rect()), shown);
        return picture;
    }

    // The rules of each colour across the middle of a page's picture.
    static std::pair<qsizetype, qsizetype> rulesOf(const QImage& page)
    {
        const int left = page.width() / 3;
        const int right = 2 * page.width() / 3;
        return {rulesIn(page, kRed, left, right).size(),
                rulesIn(page, kBlueGrey, left, right).size()};
    }
};

TEST_F(MainWindowPaperChoice, ThreeExclusiveEntriesWithPlainPaperCheckedAtFirst)
{
    for (const char* entry : {"N13", "N14", "N15"}) {
        EXPECT_TRUE(action(entry)->isCheckable()) << entry;
        EXPECT_TRUE(action(entry)->isEnabled()) << entry; // with no letter yet too
    }
    EXPECT_EQ(checked(), (std::vector<bool>{true, false, false}));
    action("N14")->trigger();
    EXPECT_EQ(checked(), (std::vector<bool>{false, true, false}));
    action("N15")->trigger();
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, true}));
    action("N15")->trigger(); // choosing it again keeps it
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, true}));
    action("N13")->trigger();
    EXPECT_EQ(checked(), (std::vector<bool>{true, false, false}));

    // The next run starts on the paper last chosen.
    action("N14")->trigger();
    ProgramWindows another;
    EXPECT_FALSE(another.Form1->findChild<QAction*>(QStringLiteral("N13"))->isChecked());
    EXPECT_TRUE(another.Form1->findChild<QAction*>(QStringLiteral("N14"))->isChecked());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(MainWindowPaperChoice, TheChosenPaperHoldsForEveryWayOntoPaper)
{
    fillInAndGenerate();
    const qsizetype ruled = paper::a4Page().rowsPerPage + 3;
    struct PaperCase {
        const char* entry;
        qsizetype red;
        qsizetype blueGrey;
    };
    for (const PaperCase& c :
         {PaperCase{"N14", ruled, 0}, PaperCase{"N15", 0, ruled}, PaperCase{"N13", 0, 0}}) {
        SCOPED_TRACE(c.entry);
        action(c.entry)->trigger();
        // Generating another letter keeps the paper.
        generate();
        exportTo(inScratch(QStringLiteral("wdx.pdf")));
        exportTo(inScratch(QStringLiteral("wdx.png")), "N11");
        printers.printToPdf(inScratch(QStringLiteral("printed.pdf")));
        action("N8")->trigger();
        printers.printToPdf(inScratch(QStringLiteral("previewed.pdf")));
        QImage previewed;
        platform::driveNextModal([&](QDialog& dialog) {
            previewed = previewedPages(dialog);
            QToolButton* print = printButtonOf(dialog);
            ASSERT_NE(print, nullptr);
            testing_support::click(print);
        });
        action("N10")->trigger();

        const std::pair expected{c.red, c.blueGrey};
        // Every page of the preview, its double rules in the margins too.
        const qsizetype pages = testing_support::pdfPages(scratch() / "wdx.pdf");
        EXPECT_EQ(rulesOf(previewed), std::pair(pages * c.red, pages * c.blueGrey));
        for (const char* pdf : {"wdx.pdf", "printed.pdf", "previewed.pdf"})
            EXPECT_EQ(rulesOf(pdfPageImage(scratch() / pdf, 1, 100)), expected) << pdf;
        const QImage picture(QStringLiteral("wdx.png"), "PNG");
        ASSERT_FALSE(picture.isNull());
        // One sheet with a rule under each of its lines, closed by double rules.
        const std::pair pictured = rulesOf(picture);
        EXPECT_EQ(pictured.first > 0, c.red > 0);
        EXPECT_EQ(pictured.second > 0, c.blueGrey > 0);
        EXPECT_TRUE(pictured.first == 0 || pictured.second == 0);
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(MainWindowPaperChoice, EightLinePaperSetsTheLetterInColumnsForEveryWayOntoPaper)
{
    QAction* eightLine = action("N21");
    EXPECT_EQ(eightLine->text(), QStringLiteral("八行笺（竖排）"));
    EXPECT_TRUE(eightLine->isCheckable());
    fillInAndGenerate();
    eightLine->trigger();
    EXPECT_TRUE(eightLine->isChecked());
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, false}));
    generate(); // another letter keeps it
    exportTo(inScratch(QStringLiteral("wdx.pdf")));
    exportTo(inScratch(QStringLiteral("wdx.png")), "N11");
    printers.printToPdf(inScratch(QStringLiteral("printed.pdf")));
    action("N8")->trigger();

    const paper::PageGeometry sheet = paper::eightLinePage();
    QString letter = letterText("wdx.txt").join(QString()) + letterDate();
    letter.remove(QRegularExpression(QStringLiteral("\\s")));
    for (const char* pdf : {"wdx.pdf", "printed.pdf"}) {
        SCOPED_TRACE(pdf);
        // Read in the order it is drawn, column by column, it is the letter.
        EXPECT_EQ(testing_support::pdfRawText(scratch() / pdf)
                      .remove(QRegularExpression(QStringLiteral("\\s"))),
                  letter);
        // The first sheet's characters stand in its eight columns, the
        // salutation's down the rightmost.
        QSet<int> columns;
        for (const testing_support::PdfChar& c : testing_support::pdfChars(scratch() / pdf)) {
            if (c.page != 1 || QChar::script(c.text[0].unicode()) != QChar::Script_Han)
                continue;
            const qreal fromRight = sheet.sheetWidth - sheet.top - c.box.center().x();
            const int column = static_cast<int>(std::floor(fromRight / sheet.pitch));
            EXPECT_NEAR(fromRight, (column + 0.5) * sheet.pitch, 1) << c.text.toStdString();
            columns.insert(column);
        }
        EXPECT_TRUE(columns.contains(0));
        EXPECT_GE(columns.size(), 6);
        EXPECT_LE(columns.size(), 8);
    }
    // The picture: the sheets one under the other, 1080 pixels wide.
    const QImage picture(QStringLiteral("wdx.png"), "PNG");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 1080);
    const qreal sheetHeight = 1080 * sheet.sheetHeight / sheet.sheetWidth;
    const qsizetype pages = testing_support::pdfPages(scratch() / "wdx.pdf");
    EXPECT_NEAR(picture.height(), pages * sheetHeight, 1);
    EXPECT_EQ(rulesIn(picture, kRed, 400, 680).size(), 2 * pages) << "a head and a foot a sheet";
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The windows' clock fixed, and each reading of it counted.
class MainWindowLetterDate : public MainWindowPaperTest {
protected:
    MainWindowLetterDate()
        : MainWindowPaperTest([this] {
              ++clockReadings;
              return QDateTime(QDate(2026, 12, 17), QTime(21, 30));
          })
    {
    }

    int clockReadings = 0;
};

TEST_F(MainWindowLetterDate, IsCheckedAtFirstAndOnceUncheckedLeavesTheDateOff)
{
    QAction* date = action("N16");
    EXPECT_TRUE(date->isCheckable());
    EXPECT_TRUE(date->isChecked());
    EXPECT_TRUE(date->isEnabled()); // with no letter yet too

    // Dated from the windows' clock, read as the letter goes on paper.
    fillInAndGenerate();
    EXPECT_EQ(clockReadings, 0);
    exportTo(inScratch(QStringLiteral("dated.pdf")));
    EXPECT_EQ(clockReadings, 1);

    date->trigger();
    EXPECT_FALSE(date->isChecked());
    generate(); // another letter keeps it off
    exportTo(inScratch(QStringLiteral("undated.pdf")));
    printers.printToPdf(inScratch(QStringLiteral("printed.pdf")));
    action("N8")->trigger();
    EXPECT_FALSE(date->isChecked());
    EXPECT_EQ(clockReadings, 1) << "an undated letter read the date";
    expectLetterOnPaper("wdx.txt", scratch() / "dated.pdf");
    expectLetterOnPaper("wdx.txt", scratch() / "undated.pdf", false);
    expectLetterOnPaper("wdx.txt", scratch() / "printed.pdf", false);

    // The next run leaves its letters undated too.
    ProgramWindows another;
    EXPECT_FALSE(another.Form1->findChild<QAction*>(QStringLiteral("N16"))->isChecked());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

} // namespace
