#include "ProgramPicture.h"

namespace platform {

QPixmap programPicture()
{
    // QPixmap's file loading goes through QPixmapCache; QIcon's does not.
    return QPixmap(QStringLiteral(":/dedar.png"));
}

QIcon programIcon()
{
    const QPixmap picture = programPicture();
    return picture.isNull() ? QIcon() : QIcon(picture);
}

} // namespace platform
