#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own picture, its icon at 256 pixels. Decoding it is the
// dearest image work at start-up, so every window takes it from here: the
// first call decodes it and later ones find it in Qt's pixmap cache.
namespace platform {

// Null when the program was built without its pictures.
QPixmap programPicture();
QIcon programIcon();

} // namespace platform
