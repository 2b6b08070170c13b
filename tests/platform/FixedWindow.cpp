// Fixed-size windows: the client size given, no maximise button, centred.
#include "platform/FixedWindow.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

void expectFixedAndCentred(QWidget& window)
{
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));

    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QPoint windowCentre = window.frameGeometry().center();
    EXPECT_LE((windowCentre - centre).manhattanLength(), 2)
        << windowCentre.x() << "," << windowCentre.y();

    const QSize before = window.size();
    window.resize(before + QSize(200, 100));
    EXPECT_EQ(window.size(), before);
}

TEST(FixedWindow, AMainWindowsClientAreaIsItsCentralWidget)
{
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("云笺dedar")));
    window.menuBar()->addMenu(QStringLiteral("文件(&F)"));
    window.menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    platform::makeFixedSize(&window, 554, 417);
    window.show();
    EXPECT_EQ(window.centralWidget()->size(), QSize(554, 417));
    EXPECT_EQ(window.width(), 554);
    EXPECT_EQ(window.height(), 417 + window.menuBar()->height());
    expectFixedAndCentred(window);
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
        EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::Dialog));
        expectFixedAndCentred(dialog);
    }
}

} // namespace
