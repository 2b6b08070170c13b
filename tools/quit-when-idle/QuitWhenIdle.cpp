// Preloaded (LD_PRELOAD) into a Qt program by the start-up test and
// benchmark, so that the real program quits by itself once its first
// window is painted and the event loop has nothing left to do; the program
// carries no switch for it.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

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

// Runs when the program makes its QApplication.
void watchForTheFirstPaint()
{
    qApp->installEventFilter(new QuitAfterFirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheFirstPaint)
