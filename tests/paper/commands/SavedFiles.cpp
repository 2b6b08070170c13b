// Long letters on paper: pictures no taller than 16,384 pixels, a longer
// letter saved as numbered pictures that together hold every line, each a
// sheet of its own; the progress dialog of long work, whose 取消 writes
// nothing and leaves the earlier files as they were.
#include "paper/commands/SavedFiles.h"
#include "harness/LetterOnPaperFiles.h"
#include "paper/commands/ExportCommands.h"
#include "paper/commands/PrintCommands.h"
#include "paper/commands/ProgressDialog.h"
#include "paper/sheets/SheetPainting.h"
#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/PageGeometry.h"
#include "paper/typesetting/Typesetter.h"
#include "platform/QtTranslations.h"

#include "tests/support/FileBytes.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/PaperRules.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/ScriptedFileDialogs.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace testing_support;
using paper::Paper;

const QColor kRed(196, 48, 43);
const QColor kBlueGrey(120, 140, 163);

// `lines` lines of writing, each different from every other.
QString numberedLines(int lines)
{
    QStringList letter;
    for (int i = 1; i <= lines; ++i)
        letter.append(QStringLiteral("第%1行：月亮代表我的心。").arg(i));
    return letter.join(QLatin1Char('\n'));
}

// A letter of `answers` answers of `characters` characters each, set as
// paragraphs between a salutation and a closing.
QString longLetter(int answers, int characters)
{
    QString answer;
    while (answer.size() < characters)
        answer += QStringLiteral("我想你想得睡不着觉，月亮代表我的心（真的）。Hawaii 2019年！");
    answer.truncate(characters);
    QString letter = QStringLiteral("亲爱的小红：\n");
    for (int i = 0; i < answers; ++i)
        letter += QStringLiteral("    ") + answer + QLatin1Char('\n');
    return letter + QStringLiteral("  爱你的，\n张三");
}

class LetterPictures : public InScratchDirectory {
protected:
    paper::Typesetter typesetter;
};

TEST(LetterExportName, TheTxtOfTheLetterFileGivesWayToTheExtension)
{
    EXPECT_EQ(paper::exportFileName("qtx.txt", "pdf"), QStringLiteral("qtx.pdf"));
    EXPECT_EQ(paper::exportFileName(QStringLiteral("情书.TXT"), "png"), QStringLiteral("情书.png"));
    EXPECT_EQ(paper::exportFileName(QStringLiteral("情书"), "pdf"), QStringLiteral("情书.pdf"));
}

TEST(NumberedPictureNames, TheNumberGoesBeforeTheSuffixOfTheNameChosen)
{
    const struct {
        QString chosen;
        int index;
        int count;
        QString name;
    } cases[] = {
        {QStringLiteral("/d/qtx.png"), 0, 1, QStringLiteral("/d/qtx.png")},
        {QStringLiteral("/d/qtx.png"), 0, 3, QStringLiteral("/d/qtx-1.png")},
        {QStringLiteral("/d/qtx.png"), 2, 3, QStringLiteral("/d/qtx-3.png")},
        {QStringLiteral("情书.PNG"), 9, 12, QStringLiteral("情书-10.PNG")},
        {QStringLiteral("dbx.pdf.png"), 1, 2, QStringLiteral("dbx.pdf-2.png")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paper::numberedPictureName(c.chosen, c.index, c.count), c.name);
}

// Each picture is a red-ruled sheet of its own (a rule under each of its
// rows, a double rule at its top and its foot), no taller than the limit;
// together they hold each line of the letter exactly once; the cloud is
// on the last only.
TEST_F(LetterPictures, ALongLetterIsSavedAsNumberedSheetsThatTogetherHoldEveryLine)
{
    const int lines = 420;
    const paper::PageGeometry geometry = paper::phonePicture();
    ASSERT_GT(geometry.heightFor(lines), 2 * paper::kMaxPictureHeight);
    writeFileBytes("qtx.png", "the name chosen is not written over");
    const paper::LetterOnPaper letter{numberedLines(lines), "qtx.txt", Paper::RedRuled};
    const auto layout = typesetter.layOut(letter.typeset(), geometry);
    ASSERT_EQ(layout->pages(), 3);
    ASSERT_EQ(layout->rowsOn(0) + layout->rowsOn(1) + layout->rowsOn(2), lines);
    ASSERT_TRUE(paper::saveLetterPictures(*layout, letter, QStringLiteral("qtx.png"), {}));
    EXPECT_EQ(listDirectory(scratch()),
              (std::vector<std::string>{"qtx-1.png", "qtx-2.png", "qtx-3.png", "qtx.png"}));
    EXPECT_EQ(readFileBytes("qtx.png"), "the name chosen is not written over");

    QSet<QByteArray> rowsSeen;
    int rows = 0;
    const int left = static_cast<int>(geometry.at(0, 0).x()) + 2;
    const int right = static_cast<int>(geometry.at(0, 0).x() + geometry.measureWidth()) - 2;
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        const QImage picture(QStringLiteral("qtx-%1.png").arg(number), "PNG");
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), 1080);
        EXPECT_LE(picture.height(), 16384);
        const QList<qreal> rules = rulesIn(picture, kRed, left, right);
        ASSERT_GE(rules.size(), 4);
        const int held = static_cast<int>(rules.size()) - 3; // a double rule at either end
        EXPECT_EQ(picture.height(), std::lround(geometry.heightFor(held)));
        EXPECT_LT(rules[1] - rules[0], 12) << "a double rule at the top";
        EXPECT_LT(rules.back() - rules[rules.size() - 2], 12) << "a double rule at the foot";
        // Each row's writing, between its rule and the one above.
        for (int row = 0; row < held; ++row) {
            const int top = static_cast<int>(std::ceil(rules[row + 1])) + 2;
            const int bottom = static_cast<int>(std::floor(rules[row + 2])) - 2;
            const QImage band = picture.copy(left, top, right - left, bottom - top);
            int dark = 0;
            for (int y = 0; y < band.height(); ++y)
                for (int x = 0; x < band.width(); x += 3)
                    dark += qGray(band.pixel(x, y)) < 100 ? 1 : 0;
            EXPECT_GT(dark, 50) << "row " << row << " holds no line";
            rowsSeen.insert(QCryptographicHash::hash(
                QByteArray(reinterpret_cast<const char*>(band.constBits()), band.sizeInBytes()),
                QCryptographicHash::Sha1));
        }
        rows += held;
    }
    EXPECT_EQ(rows, lines);
    EXPECT_EQ(rowsSeen.size(), lines) << "a line on two pictures, or one left out";

    // On the cloud paper only the last one has the cloud under its foot.
    const paper::LetterOnPaper cloud{letter.text, "qtx.txt", Paper::Cloud};
    for (int index = 0; index < 3; ++index) {
        const QImage picture = paper::letterPicture(*layout, Paper::Cloud, index);
        const int foot =
            static_cast<int>(geometry.top + layout->rowsOn(index) * geometry.pitch + 30);
        const int cloudInk =
            inkPixels(picture, kBlueGrey, QRect(0, foot, picture.width(), picture.height() - foot));
        if (index == 2)
            EXPECT_GT(cloudInk, 500);
        else
            EXPECT_EQ(cloudInk, 0) << "a cloud on picture " << index + 1;
    }
}

TEST_F(LetterPictures, ALetterThatFitsKeepsTheNameChosenAndTheClosingGoesWithTheBody)
{
    const paper::PageGeometry geometry = paper::phonePicture();
    const int most =
        static_cast<int>((paper::kMaxPictureHeight - geometry.heightFor(0)) / geometry.pitch);
    // As many lines as fill one picture, then one more for the second.
    for (int lines : {most, most + 1}) {
        SCOPED_TRACE(lines);
        const QString text = numberedLines(lines - 2) + QStringLiteral("\n  爱你的，\n张三");
        const auto layout = typesetter.layOut({text}, geometry);
        ASSERT_EQ(static_cast<int>(layout->lines().size()), lines);
        if (lines == most) {
            ASSERT_EQ(layout->pages(), 1);
            EXPECT_EQ(layout->rowsOn(0), lines);
            continue;
        }
        ASSERT_EQ(layout->pages(), 2);
        // The closing and the signature take the body's last two lines.
        EXPECT_EQ(layout->rowsOn(1), 4);
        EXPECT_EQ(layout->rowsOn(0) + layout->rowsOn(1), lines);
        EXPECT_EQ(layout->lines()[static_cast<std::size_t>(lines - 4)].page, 1);
    }
}

// A name of 250 bytes, 82 Chinese characters and the suffix, is saved
// though its hidden temporary file, named after it, would be longer.
TEST_F(LetterPictures, ANameAsLongAsTheFolderTakesIsSaved)
{
    QString stem;
    while (stem.toUtf8().size() + 3 + 4 <= 250)
        stem += QStringLiteral("爱");
    const QString pdf = stem + QStringLiteral(".pdf");
    const QString png = stem + QStringLiteral(".png");
    ASSERT_EQ(pdf.toUtf8().size(), 250);
    const paper::LetterOnPaper letter{numberedLines(20), "qtx.txt"};
    ASSERT_TRUE(paper::saveLetterPdf(*typesetter.layOut(letter.typeset(), paper::a4Page()), letter,
                                     pdf, {}));
    ASSERT_TRUE(paper::saveLetterPictures(
        *typesetter.layOut(letter.typeset(), paper::phonePicture()), letter, png, {}));
    EXPECT_EQ(listDirectory(scratch()),
              (std::vector<std::string>{pdf.toStdString(), png.toStdString()}));
    EXPECT_EQ(readFileBytes(pdf.toStdString()).rfind("%PDF", 0), 0u);
    EXPECT_FALSE(QImage(png, "PNG").isNull());
}

// Watches for a progress dialog while a paper command runs and clicks its
// cancel button, as a user does, as soon as it is on screen.
class CancelWhenShown {
public:
    explicit CancelWhenShown(bool cancel = true) : cancel_(cancel)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start(10);
    }

    bool shown = false;
    QString caption;
    QString label;
    QString cancelText;

private:
    void look()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QProgressDialog*>(window);
            if (dialog == nullptr || !dialog->isVisible() || shown)
                continue;
            shown = true;
            caption = dialog->windowTitle();
            label = dialog->labelText();
            auto* button = dialog->findChild<QPushButton*>();
            ASSERT_NE(button, nullptr);
            cancelText = button->text();
            if (cancel_)
                QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    bool cancel_;
    QTimer timer_;
};

// Every paper command that writes a file, cancelled through its progress
// dialog: nothing is written, and the earlier files are as they were.
class CancelledCommands : public LetterPictures {
protected:
    // The dialog comes at once, so that the click to cancel it never
    // depends on how fast the machine draws.
    CancelledCommands()
    {
        paper::setProgressShownAfter(0);
        window.show();
    }
    ~CancelledCommands() override
    {
        paper::setProgressShownAfter(-1);
        platform::useQtTranslations(QLocale::c());
    }

    QWidget window;
    ScriptedSaveDialogs saveDialogs;
    ScriptedPrinters printers;
    ScriptedBoxes boxes;
};

TEST_F(CancelledCommands, CancellingWritesNothingAndKeepsTheEarlierFiles)
{
    platform::useQtTranslations(QLocale(QLocale::Chinese, QLocale::China));
    for (const char* name : {"qtx.png", "qtx-1.png", "qtx-2.png", "qtx.pdf", "printed.pdf"})
        writeFileBytes(name, std::string("earlier ") + name);
    const std::vector<std::string> before = listDirectory(scratch());
    const paper::LetterOnPaper pictures{longLetter(1, 6000), "qtx.txt", Paper::Cloud};
    // Enough pages for the dialog to report more than once.
    const paper::LetterOnPaper pages{longLetter(4, 32767), "qtx.txt", Paper::RedRuled};
    const QString here = QString::fromStdString(scratch().string()) + QLatin1Char('/');
    const struct {
        const char* command;
        std::function<void()> run;
        QString caption;
        QString label; // its start
    } cases[] = {
        {"导出为图片",
         [&] {
             saveDialogs.answer(here + QStringLiteral("qtx.png"));
             boxes.answerOk(); // to replace the earlier set
             paper::exportLetterPictureToChosenFile(&window, typesetter, pictures);
         },
         QStringLiteral("导出为图片"), QStringLiteral("第 1 张，共 ")},
        {"导出为PDF",
         [&] {
             saveDialogs.answer(here + QStringLiteral("qtx.pdf"));
             paper::exportLetterPdfToChosenFile(&window, typesetter, pages);
         },
         QStringLiteral("导出为PDF"), QStringLiteral("第 ")},
        {"打印 to a file",
         [&] {
             printers.printToPdf(here + QStringLiteral("printed.pdf"));
             paper::printLetterOnChosenPrinter(&window, typesetter, pages);
         },
         QStringLiteral("打印"), QStringLiteral("第 ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        CancelWhenShown user;
        c.run();
        EXPECT_TRUE(user.shown);
        EXPECT_EQ(user.caption, c.caption);
        EXPECT_TRUE(user.label.startsWith(c.label)) << user.label.toStdString();
        EXPECT_EQ(user.cancelText, QStringLiteral("取消"));
        EXPECT_EQ(listDirectory(scratch()), before);
        for (const std::string& name : before)
            EXPECT_TRUE(readFileBytes(name) == "earlier " + name) << name << " was written";
    }
    EXPECT_EQ(saveDialogs.unanswered(), 0);
    EXPECT_EQ(printers.unanswered(), 0);
    EXPECT_EQ(boxes.unanswered(), 0);
}

TEST_F(CancelledCommands, CancellingThePreviewClosesIt)
{
    const paper::LetterOnPaper letter{longLetter(4, 32767), "qtx.txt"};
    CancelWhenShown user;
    QElapsedTimer clock;
    clock.start();
    paper::previewLetter(&window, typesetter, letter); // returns once closed
    EXPECT_TRUE(user.shown);
    EXPECT_EQ(user.caption, QStringLiteral("打印预览"));
    EXPECT_EQ(printers.asked(), 0);
    EXPECT_TRUE(listDirectory(scratch()).empty());
}

// Quick work never shows the dialog, and a long export that runs to its end
// shows it and writes its files.
TEST_F(CancelledCommands, TheDialogComesOnlyForLongWork)
{
    paper::setProgressShownAfter(-1); // half a second, as the program does
    const QString here = QString::fromStdString(scratch().string()) + QLatin1Char('/');
    {
        CancelWhenShown user;
        saveDialogs.answer(here + QStringLiteral("short.png"));
        paper::exportLetterPictureToChosenFile(&window, typesetter, {numberedLines(20), "qtx.txt"});
        QTest::qWait(50);
        EXPECT_FALSE(user.shown);
    }
    {
        CancelWhenShown user(false);
        saveDialogs.answer(here + QStringLiteral("long.png"));
        paper::exportLetterPictureToChosenFile(&window, typesetter,
                                               {longLetter(1, 6000), "qtx.txt"});
        EXPECT_TRUE(user.shown);
    }
    const std::vector<std::string> files = listDirectory(scratch());
    ASSERT_GE(files.size(), 3u);
    EXPECT_EQ(files.front(), "long-1.png");
    EXPECT_EQ(files.back(), "short.png");
}

// The sheet a dialog names while it waits to come up is the one it shows
// when it does, in a dialog wide enough for it.
TEST(ProgressLabel, AHiddenDialogComesUpNamingTheLastSheetReported)
{
    platform::useQtTranslations(QLocale(QLocale::Chinese, QLocale::China));
    QWidget window;
    window.show();
    paper::ProgressDialog progress(&window, QStringLiteral("打印"),
                                   paper::ProgressDialog::Sheets::Pages);
    auto* dialog = window.findChild<QProgressDialog*>();
    ASSERT_NE(dialog, nullptr);
    for (int sheet = 1; sheet <= 2; ++sheet)
        ASSERT_TRUE(progress.report({sheet, 120, sheet, 120}));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->labelText(), QStringLiteral("第 2 页，共 120 页"));
    // Long work: past the half second the next report brings it up.
    QTest::qWait(600);
    ASSERT_TRUE(progress.report({100, 120, 100, 120}));
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->labelText(), QStringLiteral("第 100 页，共 120 页"));
    auto* label = dialog->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->width(), label->sizeHint().width());
    platform::useQtTranslations(QLocale::c());
}

} // namespace
