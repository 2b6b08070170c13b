// The yardstick for the program's start-up: the least any Chinese window
// of the main window's size has to do. A menu bar, a client area of
// 554 x 417 and one line of Chinese text in the installed CJK serif face.
// Started and quit the same way as dedar, from outside.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("文件(&F)"))->addAction(QStringLiteral("退出(&Q)"));
    auto* line = new QLabel(QStringLiteral("请输入你的名字和她的名字，选一种情书"));
    QFont serif(QStringLiteral("Noto Serif CJK SC"));
    serif.setPixelSize(12);
    line->setFont(serif);
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    line->setFixedSize(554, 417);
    window.setCentralWidget(line);
    window.setFixedSize(554, 417 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
