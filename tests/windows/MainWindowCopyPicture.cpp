// "复制为图片(&C)": the picture "导出为图片" saves, put on the clipboard to
// be pasted into a chat, and a tip that says so for a moment.
#include "MainWindowPaperDriver.h"

#include "platform/PassingTip.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

using namespace main_window_testing;

namespace {

class MainWindowCopyPicture : public MainWindowPaperTest {
protected:
    // The window active, so that its shortcuts reach it.
    void activate()
    {
        form()->activateWindow();
        testing_support::require(QTest::qWaitForWindowActive(form()),
                                 "the main window did not become active");
    }

    static QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }
};

// On each paper and in each face, the shortcut copies the very picture the
// export saved: its size and every pixel.
TEST_F(MainWindowCopyPicture, TheShortcutCopiesThePictureTheExportSaves)
{
    fillInAndGenerate();
    activate();
    std::vector<QImage> copies;
    const std::pair<const char*, const char*> choices[] = {{"N13", "N19"}, {"N15", "N20"}};
    for (const auto& [paper, face] : choices) {
        SCOPED_TRACE(paper);
        action(paper)->trigger();
        action(face)->trigger();
        ASSERT_TRUE(action(face)->isChecked());
        exportTo(inScratch(QStringLiteral("wdx.png")), "N11");
        const QImage exported(inScratch(QStringLiteral("wdx.png")), "PNG");
        ASSERT_FALSE(exported.isNull());
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));

        // A slow export's progress dialog may have taken the focus a moment.
        activate();
        QTest::keyClick(form(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

        const QImage copied = QGuiApplication::clipboard()->image();
        ASSERT_FALSE(copied.isNull());
        EXPECT_EQ(copied.size(), exported.size());
        EXPECT_TRUE(rgb(copied) == rgb(exported));
        copies.push_back(rgb(copied));
    }
    // The copy follows the choices: in 楷体 on the cloud it is another picture.
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_FALSE(copies[0] == copies[1]);
    EXPECT_EQ(saveDialogs.shown().size(), 2);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The copy says so in a tip, not a box: it is there after the keys are
// let go, stands by the preview box and goes by itself.
TEST_F(MainWindowCopyPicture, ATipSaysTheLetterIsCopiedAndGoesByItself)
{
    fillInAndGenerate();
    activate();
    EXPECT_EQ(platform::passingTipOf(form()), nullptr);

    QTest::keyClick(form(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(form(), Qt::Key_Shift);
    QApplication::processEvents();

    QLabel* tip = platform::passingTipOf(form());
    ASSERT_NE(tip, nullptr);
    QElapsedTimer shown;
    shown.start();
    EXPECT_EQ(tip->text(), QStringLiteral("已复制，可粘贴到聊天窗口"));
    const QRect memo(preview()->mapToGlobal(QPoint(0, 0)), preview()->size());
    EXPECT_LE(std::abs(tip->geometry().center().x() - memo.center().x()), 2);
    EXPECT_LE(std::abs(tip->geometry().top() - memo.bottom()), 8);
    EXPECT_FALSE(tip->isActiveWindow());
    EXPECT_TRUE(form()->isActiveWindow());
    EXPECT_TRUE(boxes.shown().isEmpty());
    // Long enough to read, then gone: still there at 2.5 s, gone by 3.5 s.
    QTest::qWait(static_cast<int>(std::max<qint64>(0, 2500 - shown.elapsed())));
    EXPECT_NE(platform::passingTipOf(form()), nullptr) << "gone after " << shown.elapsed() << " ms";
    EXPECT_TRUE(QTest::qWaitFor([this] { return platform::passingTipOf(form()) == nullptr; },
                                static_cast<int>(std::max<qint64>(0, 3500 - shown.elapsed()))))
        << "still there after " << shown.elapsed() << " ms";
}

} // namespace
