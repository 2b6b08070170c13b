// The numbered pictures of one letter, a set the user sees as one file: a
// new export asks once before it replaces an earlier set, and leaves
// exactly its own pictures under the name, whether the new letter is
// longer, shorter or fits one picture.
#include "paper/commands/PictureSets.h"
#include "paper/commands/ExportCommands.h"
#include "paper/commands/SavedFiles.h"
#include "paper/sheets/PaperDrawing.h"
#include "paper/sheets/SheetPainting.h"
#include "paper/typesetting/EightLineGeometry.h"
#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/PageGeometry.h"
#include "paper/typesetting/Typesetter.h"

#include "tests/support/FileBytes.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/ScriptedFileDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace testing_support;
using Names = std::vector<std::string>;

// A letter of `pictures` pictures, each line different from every other.
QString letterOfPictures(int pictures)
{
    const paper::PageGeometry geometry = paper::phonePicture();
    const int most =
        static_cast<int>((paper::kMaxPictureHeight - geometry.heightFor(0)) / geometry.pitch);
    const int lines = pictures == 1 ? 12 : most * (pictures - 1) + 10;
    QStringList letter;
    for (int i = 1; i <= lines; ++i)
        letter.append(QStringLiteral("%1张中的第%2行：月亮代表我的心。").arg(pictures).arg(i));
    return letter.join(QLatin1Char('\n'));
}

class PictureSets : public InScratchDirectory {
protected:
    QString here(const QString& name) const { return QDir::current().absoluteFilePath(name); }

    // Saves a letter of `pictures` pictures as "qtx.png", as the export
    // does once the name is chosen.
    void save(int pictures)
    {
        const paper::LetterOnPaper letter{letterOfPictures(pictures), QStringLiteral("qtx.txt")};
        const auto layout = typesetter.layOut(letter.typeset(), paper::phonePicture());
        ASSERT_EQ(layout->pages(), pictures);
        ASSERT_TRUE(paper::saveLetterPictures(*layout, letter, QStringLiteral("qtx.png"), {}));
    }

    paper::Typesetter typesetter;
};

TEST_F(PictureSets, TheNumberedPicturesOfANameAreFoundByTheirNumber)
{
    for (const char* name :
         {"qtx-10.png", "qtx-2.png", "qtx-1.png", "qtx.png", "qtx-0.png", "qtx-01.png", "qtx-x.png",
          "qtx-3.PNG", "qtx-3.png.txt", "aqtx-4.png", ".qtx-5.png.Ab12Cd", "情书-1.png"})
        writeFileBytes(name, "x");
    std::filesystem::create_directory("qtx-7.png"); // a folder is no picture
    const QStringList expected = {here(QStringLiteral("qtx-1.png")),
                                  here(QStringLiteral("qtx-2.png")),
                                  here(QStringLiteral("qtx-10.png"))};
    EXPECT_EQ(paper::numberedPicturesOf(here(QStringLiteral("qtx.png"))), expected);
    EXPECT_EQ(paper::numberedPicturesOf(here(QStringLiteral("情书.png"))),
              QStringList{here(QStringLiteral("情书-1.png"))});
    // Those a new set has no place for.
    EXPECT_EQ(paper::leftoverPicturesOf(here(QStringLiteral("qtx.png")), 2),
              QStringList{here(QStringLiteral("qtx-10.png"))});
    EXPECT_EQ(paper::leftoverPicturesOf(here(QStringLiteral("qtx.png")), 1), expected);
    EXPECT_TRUE(paper::leftoverPicturesOf(here(QStringLiteral("qtx.png")), 10).isEmpty());
}

// Three pictures, then a letter of two, then one that fits: after each the
// folder holds exactly the new letter's pictures (the name chosen is left
// to a letter that fits, as the save dialog asked about it).
TEST_F(PictureSets, ANewLetterLeavesExactlyItsOwnPicturesUnderTheName)
{
    save(3);
    EXPECT_EQ(listDirectory(scratch()), (Names{"qtx-1.png", "qtx-2.png", "qtx-3.png"}));
    const std::string longerFirst = readFileBytes("qtx-1.png");

    save(2);
    EXPECT_EQ(listDirectory(scratch()), (Names{"qtx-1.png", "qtx-2.png"}));
    EXPECT_TRUE(readFileBytes("qtx-1.png") != longerFirst) << "the first picture was not replaced";
    const QImage last(QStringLiteral("qtx-2.png"), "PNG");
    ASSERT_FALSE(last.isNull());
    EXPECT_LT(last.height(), paper::kMaxPictureHeight / 2) << "the longer letter's second";

    save(1);
    EXPECT_EQ(listDirectory(scratch()), Names{"qtx.png"});
    EXPECT_FALSE(QImage(QStringLiteral("qtx.png"), "PNG").isNull());
}

// The command asks once, naming the pictures there; cancelling keeps the
// earlier set whole, and going on replaces it.
TEST_F(PictureSets, TheExportAsksOnceBeforeReplacingASetAndCancellingKeepsIt)
{
    QWidget window;
    ScriptedSaveDialogs saveDialogs;
    ScriptedBoxes boxes;
    const QString chosen = here(QStringLiteral("qtx.png"));
    const paper::LetterOnPaper letter{letterOfPictures(1), QStringLiteral("qtx.txt")};
    for (int number = 1; number <= 17; ++number)
        writeFileBytes("qtx-" + std::to_string(number) + ".png", "earlier");
    const Names before = listDirectory(scratch());

    saveDialogs.answer(chosen);
    boxes.answerCancel();
    EXPECT_TRUE(paper::exportLetterPictureToChosenFile(&window, typesetter, letter).isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1);
    const platform::BoxRequest& box = boxes.shown()[0];
    EXPECT_EQ(box.caption, QStringLiteral("导出为图片"));
    EXPECT_EQ(box.text, QStringLiteral("这里已有 17 张这个名字的图片：qtx-1.png … qtx-17.png。\n"
                                       "要换成这封信的图片吗？"));
    EXPECT_EQ(box.buttons,
              (QList<platform::BoxButton>{platform::BoxButton::Ok, platform::BoxButton::Cancel}));
    EXPECT_EQ(box.defaultButton, platform::BoxButton::Cancel);
    EXPECT_EQ(listDirectory(scratch()), before);
    for (const std::string& name : before)
        EXPECT_EQ(readFileBytes(name), "earlier") << name;

    saveDialogs.answer(chosen);
    boxes.answerOk();
    EXPECT_EQ(paper::exportLetterPictureToChosenFile(&window, typesetter, letter),
              QStringList{chosen});
    EXPECT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(listDirectory(scratch()), Names{"qtx.png"});

    // No set there: nothing to ask.
    saveDialogs.answer(chosen);
    EXPECT_EQ(paper::exportLetterPictureToChosenFile(&window, typesetter, letter),
              QStringList{chosen});
    EXPECT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.unanswered(), 0);
    EXPECT_EQ(saveDialogs.unanswered(), 0);
}

// 八行笺's sheets are stacked, as many to a picture as it holds: the
// export names exactly the pictures it wrote, whether the sheets fit one
// picture or go on numbered ones.
TEST_F(PictureSets, AnExportOfStackedSheetsNamesThePicturesItWrote)
{
    QWidget window;
    ScriptedSaveDialogs saveDialogs;
    for (int lines : {12, 120}) {
        SCOPED_TRACE(lines);
        const std::filesystem::path folder = scratch() / std::to_string(lines);
        std::filesystem::create_directory(folder);
        const QString chosen = QString::fromStdString((folder / "qtx.png").string());
        QStringList letter;
        for (int i = 1; i <= lines; ++i)
            letter.append(QStringLiteral("第%1行：月亮代表我的心。").arg(i));
        const paper::LetterOnPaper onPaper{letter.join(QLatin1Char('\n')),
                                           QStringLiteral("qtx.txt"), paper::Paper::EightLine};
        const auto layout = typesetter.layOut(onPaper.typeset(), paper::eightLinePicture());
        ASSERT_LT(paper::picturesOf(*layout), layout->pages()) << "no sheets stacked";

        saveDialogs.answer(chosen);
        const QStringList written =
            paper::exportLetterPictureToChosenFile(&window, typesetter, onPaper);
        Names names;
        for (const QString& path : written) {
            EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(chosen).absolutePath());
            names.push_back(QFileInfo(path).fileName().toStdString());
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, listDirectory(folder));
        EXPECT_EQ(written.size(), paper::picturesOf(*layout));
    }
    EXPECT_EQ(saveDialogs.unanswered(), 0);
}

} // namespace
