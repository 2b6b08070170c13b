// Fixed-size windows: the client size given, no maximise button, centred.
#include "platform/FixedWindow.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Checks shared by both tests. Equal minimum and maximum sizes forbid resizing. The title bar
// keeps its minimise, close and system-menu buttons but loses maximise.
void expectFixedAndCentred(QWidget& window)
{
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));

    // Centred before it was shown, so its frame may add a few pixels.
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The window is centred by its frame, but the frame size is only known once it is shown. Each
    // axis may therefore be off by the frame's extra size plus 1 pixel. For example, a frame 16
    // pixels wider than the client allows an x offset of up to 17.
    const QPoint offset = window.frameGeometry().center() - centre;
    const QSize frame = window.frameGeometry().size() - window.size();
    EXPECT_LE(std::abs(offset.x()), frame.width() + 1) << offset.x();
    EXPECT_LE(std::abs(offset.y()), frame.height() + 1) << offset.y();

    const QSize before = window.size();
    // Asking for 200 by 100 more must leave the size unchanged.
    window.resize(before + QSize(200, 100));
    EXPECT_EQ(window.size(), before);
}

TEST(FixedWindow, AMainWindowsClientAreaIsItsCentralWidget)
{
    for (bool withStatusBar : {false, true}) {
        SCOPED_TRACE(withStatusBar ? "with a status bar" : "menu bar only");
        QMainWindow window;
        window.setCentralWidget(new QLabel(QStringLiteral("云笺dedar")));
        window.menuBar()->addMenu(QStringLiteral("文件(&F)"));
        window.menuBar()->addMenu(QStringLiteral("帮助(&H)"));
        int statusHeight = 0;
        if (withStatusBar)
            window.statusBar()->showMessage(QStringLiteral("就绪"));
        // The size given is the client area, the central widget, so the whole window grows by the
        // menu bar and by the status bar when there is one.
        platform::makeFixedSize(&window, 554, 417);
        window.show();
        // The status bar's height is read after show, once the window has been laid out.
        if (withStatusBar)
            statusHeight = window.statusBar()->height();
        EXPECT_EQ(window.centralWidget()->size(), QSize(554, 417));
        EXPECT_EQ(window.width(), 554);
        EXPECT_EQ(window.height(), 417 + window.menuBar()->height() + statusHeight);
        expectFixedAndCentred(window);
    }
}

TEST(FixedWindow, ADialogIsFixedAtTheGivenSize)
{
    const QSize sizes[] = {{466, 301}, {362, 211}, {362, 296}};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(size.width());
        QDialog dialog;
        platform::makeFixedSize(&dialog, size.width(), size.height());
        dialog.show();
        EXPECT_EQ(dialog.size(), size);
        // Fixing the size must keep the widget a dialog.
        EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::Dialog));
        expectFixedAndCentred(dialog);
    }
}

} // namespace
