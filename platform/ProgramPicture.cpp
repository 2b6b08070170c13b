#include "ProgramPicture.h"

namespace platform {

QPixmap programPicture()
{
    // QPixmap's file loading goes through QPixmapCache; QIcon's does not.
    return QPixmap(QStringLiteral(":/dedar.png"));
}

QIcon programIcon()
{
    // A null picture gives a null icon.
    return QIcon(programPicture());
}

} // namespace platform
