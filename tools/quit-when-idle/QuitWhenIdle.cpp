// Preloaded (LD_PRELOAD) into a Qt program by the start-up test and
// benchmark, so that the real program quits by itself once its first
// window is painted and the event loop has nothing left to do; the program
// carries no switch for it. At its exit it tells on standard error the
// most memory it held, which the benchmark reads, as QProcess, which runs
// it, keeps the child's own resource usage to itself.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->isVisible()) {
            // Queued behind the rest of this repaint and whatever it posted.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

// The peak of its resident memory, in the words bench/Startup.cpp reads.
void tellThePeakMemory()
{
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        std::fprintf(stderr, "dedar-quit-when-idle: peak resident memory %ld KiB\n",
                     usage.ru_maxrss);
}

// Runs when the program makes its QApplication.
void watchForTheFirstPaint()
{
    qApp->installEventFilter(new QuitAfterFirstPaint);
    std::atexit(tellThePeakMemory);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheFirstPaint)
