#include "ProgramWindows.h"

#include "Unit1.h"

#include <QApplication>

ProgramWindows::ProgramWindows(LocalClock clock)
    : Form1(std::make_unique<TForm1>(nullptr, std::move(clock)))
{
}

ProgramWindows::~ProgramWindows() = default;

int ProgramWindows::run()
{
    // Queued, so the main window finishes closing before the loop ends.
    const QMetaObject::Connection ending = QObject::connect(
        Form1.get(), &TForm1::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    Form1->show();
    const int status = QApplication::exec();
    QObject::disconnect(ending);
    return status;
}
