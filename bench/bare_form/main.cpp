// The second yardstick for start-up: the main window's own form as uic
// builds it, in Qt's default fonts, with nothing else of the program's: what
// the same window costs Qt itself. Started and quit the same way as dedar.
#include "ui_Unit1.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    Ui::TForm1 form;
    form.setupUi(&window);
    window.show();
    return QApplication::exec();
}
