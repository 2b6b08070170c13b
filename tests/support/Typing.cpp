#include "Typing.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace testing_support {

void typeText(QWidget* widget, const QString& text)
{
    widget->setFocus();
    QString ascii;
    auto flushAscii = [&] {
        if (!ascii.isEmpty())
            QTest::keyClicks(widget, ascii);
        ascii.clear();
    };
    QString other;
    auto flushOther = [&] {
        if (!other.isEmpty()) {
            QInputMethodEvent event;
            event.setCommitString(other);
            QApplication::sendEvent(widget, &event);
        }
        other.clear();
    };
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            flushOther();
            ascii.append(c);
        } else {
            flushAscii();
            other.append(c);
        }
    }
    flushAscii();
    flushOther();
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

} // namespace testing_support
