#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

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

// pixelFont() for the program's own texts, which the cuts hold: it never
// looks beyond them, so no list of installed fonts is built for it.
QFont ownTextFont(const QString& family, int pixelSize, bool bold = false);

// `widget` shows text the user typed: it draws the characters its font
// lacks from the installed faces. Call it once its font is set.
void drawAnyCharacter(QWidget* widget);

// drawAnyCharacter() for every field of `window` a user types into or
// whose text he typed (line edits, editable lists, text boxes).
void drawAnyCharacterInFields(QWidget* window);

} // namespace platform
