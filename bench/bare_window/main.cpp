// The yardstick for the program's start-up: a bare Qt window with a menu
// bar, shown and quit the same way as dedar under DEDAR_EXIT_WHEN_IDLE.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("文件(&F)"))->addAction(QStringLiteral("退出(&Q)"));
    window.show();
    if (qEnvironmentVariable("DEDAR_EXIT_WHEN_IDLE") == QLatin1String("1"))
        QTimer::singleShot(0, [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
    return QApplication::exec();
}
