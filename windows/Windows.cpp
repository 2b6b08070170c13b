#include "Windows.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

#include <QApplication>

ProgramWindows::ProgramWindows() : Form1(std::make_unique<TForm1>())
{
    // Parented to the main window, the dialogs live as long as it does.
    AboutBox = new TAboutBox(Form1.get());
    Form4 = new TForm4(Form1->fileTable(), Form1.get());
    wizard = new Twizard(Form1.get());
    Form1->attachDialogs(AboutBox, Form4, wizard);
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
