// 选项 → 字体(&T): 宋体 or 楷体, 宋体 at start; the face chosen holds for
// printing, the preview and both exports for the run, and 楷体 is offered
// only while its face is installed.
#include "MainWindowPaperDriver.h"

#include "platform/ModalWindows.h"

#include <QDialog>
#include <QImage>
#include <QMenu>

using namespace main_window_testing;
using testing_support::pdfFonts;

namespace {

class MainWindowFaceChoice : public MainWindowPaperTest {
protected:
    // Opens 选项 as a click on the menu bar does, and closes it again.
    void openOptionsMenu()
    {
        auto* options = form()->findChild<QMenu*>(QStringLiteral("N2"));
        ASSERT_NE(options, nullptr);
        options->popup(form()->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
        options->close();
    }

    // The families of the fonts `pdf` embeds.
    static QStringList fontsOf(const std::filesystem::path& pdf)
    {
        return pdfFonts(pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    }
};

TEST_F(MainWindowFaceChoice, TheTwoFacesAreExclusiveWithSongAtStart)
{
    QAction* song = action("N19");
    QAction* kai = action("N20");
    EXPECT_EQ(song->text(), QStringLiteral("宋体"));
    EXPECT_EQ(kai->text(), QStringLiteral("楷体"));
    auto* faces = form()->findChild<QMenu*>(QStringLiteral("N18"));
    ASSERT_NE(faces, nullptr);
    EXPECT_EQ(faces->title(), QStringLiteral("字体(&T)"));
    // After 信纸(&L) in 选项.
    const QList<QAction*> options = form()->findChild<QMenu*>(QStringLiteral("N2"))->actions();
    const auto paper =
        options.indexOf(form()->findChild<QMenu*>(QStringLiteral("N12"))->menuAction());
    ASSERT_GE(paper, 0);
    EXPECT_EQ(options.value(paper + 1), faces->menuAction());

    EXPECT_TRUE(song->isChecked());
    EXPECT_FALSE(kai->isChecked());
    kai->trigger();
    EXPECT_TRUE(kai->isChecked());
    EXPECT_FALSE(song->isChecked());
    song->trigger();
    EXPECT_TRUE(song->isChecked());
    EXPECT_FALSE(kai->isChecked());
}

TEST_F(MainWindowFaceChoice, TheChosenFaceHoldsForTheExportsAndPrinting)
{
    fillInAndGenerate();
    exportTo(inScratch(QStringLiteral("song.pdf")));
    action("N20")->trigger();
    generate(); // another letter keeps the face
    exportTo(inScratch(QStringLiteral("kai.pdf")));
    exportTo(inScratch(QStringLiteral("kai.png")), "N11");
    printers.printToPdf(inScratch(QStringLiteral("printed.pdf")));
    action("N8")->trigger();

    for (const char* pdf : {"kai.pdf", "printed.pdf"}) {
        SCOPED_TRACE(pdf);
        const QStringList fonts = fontsOf(scratch() / pdf);
        ASSERT_EQ(fonts.size(), 1) << pdfFonts(scratch() / pdf).toStdString();
        EXPECT_TRUE(fonts[0].contains(QStringLiteral("DedarLetterKai")));
        expectLetterOnPaper("wdx.txt", scratch() / pdf);
    }
    const QStringList song = fontsOf(scratch() / "song.pdf");
    ASSERT_EQ(song.size(), 1);
    EXPECT_TRUE(song[0].contains(QStringLiteral("DedarLetterSerif")));
    // The picture is drawn in it too: not the same ink as in 宋体.
    action("N19")->trigger();
    exportTo(inScratch(QStringLiteral("song.png")), "N11");
    const QImage kaiPicture(QStringLiteral("kai.png"));
    const QImage songPicture(QStringLiteral("song.png"));
    ASSERT_FALSE(kaiPicture.isNull());
    EXPECT_NE(kaiPicture, songPicture);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(MainWindowFaceChoice, KaiIsGreyedOutWithTheNameOfItsPackageWhileItsFaceIsMissing)
{
    QAction* kai = action("N20");
    EXPECT_TRUE(kai->isEnabled());
    kai->trigger();
    form()->typesetter().setInstalledFamily(paper::LetterFace::Kai,
                                            QStringLiteral("Dedar No Such Kai"));
    openOptionsMenu();
    EXPECT_FALSE(kai->isEnabled());
    EXPECT_TRUE(kai->toolTip().contains(QStringLiteral("fonts-lxgw-wenkai")))
        << kai->toolTip().toStdString();
    EXPECT_TRUE(action("N19")->isChecked()) << "a missing face stays chosen";

    form()->typesetter().setInstalledFamily(paper::LetterFace::Kai, QString());
    openOptionsMenu();
    EXPECT_TRUE(kai->isEnabled());
    EXPECT_FALSE(kai->toolTip().contains(QStringLiteral("fonts-lxgw-wenkai")));
}

} // namespace
