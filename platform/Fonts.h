#pragma once

#include <QFont>
#include <QString>

// The fonts the window layouts ask for by their Windows names.
namespace platform {

// Maps "新宋体" and "MS Sans Serif" to installed families (Noto Serif
// CJK SC, Noto Sans CJK SC, then any CJK font).
void installFontSubstitutions();

// A font of `family` at `pixelSize` pixels.
QFont pixelFont(const QString& family, int pixelSize, bool bold = false);

} // namespace platform
