#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The fonts the window layouts ask for by their Windows names.
namespace platform {

// Maps "新宋体" and "MS Sans Serif" to the program's own cuts of Noto Serif
// and Noto Sans CJK SC, which hold the characters of its texts, then to
// installed families (Noto Serif CJK SC, Noto Sans CJK SC, then any CJK
// font) for every other character. Registers the cuts on the first call.
void installFontSubstitutions();

// The families of the program's own font cuts, once registered.
QStringList ownFontFamilies();

// A font of `family` at `pixelSize` pixels.
QFont pixelFont(const QString& family, int pixelSize, bool bold = false);

} // namespace platform
