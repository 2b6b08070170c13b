#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own picture, its icon at 256 pixels. Decoding it is the
// dearest image work at start-up, so every window takes it from here: the
// first use decodes it and later ones find it in Qt's pixmap cache. The
// icon decodes it only once something draws it.
namespace platform {

// Null when the program was built without its pictures.
QPixmap programPicture();
QIcon programIcon();

} // namespace platform
