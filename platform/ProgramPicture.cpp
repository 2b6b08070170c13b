#include "ProgramPicture.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

namespace platform {

namespace {

const QString kPicturePath = QStringLiteral(":/dedar.png");

// The program's icon, decoded when something first draws it: a desktop
// asks for it as the window is shown, a session with nowhere to show it
// never does. Then it is the picture itself, from Qt's pixmap cache.
class ProgramIconEngine final : public QIconEngine {
public:
    explicit ProgramIconEngine(QSize size) : size_(size) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        decoded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return decoded().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return decoded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {size_}; }
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("ProgramIconEngine"); }

private:
    const QIcon& decoded()
    {
        if (icon_.isNull())
            icon_ = QIcon(programPicture());
        return icon_;
    }

    QSize size_;
    QIcon icon_;
};

} // namespace

QPixmap programPicture()
{
    // QPixmap's file loading goes through QPixmapCache; QIcon's does not.
    return QPixmap(kPicturePath);
}

QIcon programIcon()
{
    // A missing picture gives a null icon; its size is read from its header.
    const QSize size = QImageReader(kPicturePath).size();
    if (!size.isValid())
        return {};
    return QIcon(new ProgramIconEngine(size));
}

} // namespace platform
