// Preloaded into the real `dedar` by the desktop-habit tests, to act as a
// user does once the main window shows and to say what it then sees. The
// steps come from DEDAR_PROBE_STEPS, the probe's own variable (the program
// reads none), separated by commas:
//   options     opens 选项 and closes it again, as a look at the menu does;
//   choose:N15  chooses that entry of the menu;
//   help        clicks 帮助, printing each box shown ("box=") before OK is
//               clicked, then the file the help window shows ("help=").
// Then it prints the entries of 选项 checked ("checked=") and whether 楷体
// can be chosen ("kai="), and closes the window.

#include "ProbeOutput.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QTimer>

namespace {

using probe_support::print;
using probe_support::shownMainWindow;

void openOptions(QWidget* window)
{
    auto* options = window->findChild<QMenu*>(QStringLiteral("N2"));
    options->popup(window->mapToGlobal(QPoint(0, 0)));
    options->close();
}

void openHelp(QWidget* window)
{
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            print("box", box->text());
            box->button(QMessageBox::Ok)->click();
        }
    });
    boxes.start(20);
    window->findChild<QAbstractButton*>(QStringLiteral("BitBtn4"))->click();
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (auto* help = qobject_cast<QTextBrowser*>(shown); help != nullptr && help->isVisible())
            print("help", help->source().toLocalFile());
    }
}

void printChoices(QWidget* window)
{
    QStringList checked;
    for (const char* name : {"N13", "N14", "N15", "N16", "N19", "N20", "N21"}) {
        if (window->findChild<QAction*>(QString::fromLatin1(name))->isChecked())
            checked.append(QString::fromLatin1(name));
    }
    print("checked", checked.join(QLatin1Char(',')));
    const bool kai = window->findChild<QAction*>(QStringLiteral("N20"))->isEnabled();
    print("kai", kai ? QStringLiteral("enabled") : QStringLiteral("disabled"));
}

void probe()
{
    QWidget* window = shownMainWindow();
    if (window == nullptr) {
        QTimer::singleShot(10, probe);
        return;
    }
    const QStringList steps =
        qEnvironmentVariable("DEDAR_PROBE_STEPS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& step : steps) {
        if (step == QLatin1String("options"))
            openOptions(window);
        else if (step == QLatin1String("help"))
            openHelp(window);
        else if (step.startsWith(QLatin1String("choose:")))
            window->findChild<QAction*>(step.mid(7))->trigger();
    }
    printChoices(window);
    window->close();
}

void startProbing()
{
    QTimer::singleShot(0, probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbing)
