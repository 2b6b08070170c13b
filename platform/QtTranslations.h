#pragma once

class QLocale;

namespace platform {

// Makes what Qt itself draws (the standard buttons of message boxes, the
// context menus of fields and text boxes) speak the first of `locale`'s UI
// languages that Qt has a translation for, from Qt's own translations
// folder. A locale without one, such as C, gets Qt's English texts. Calling
// it again replaces the translation loaded before. The program's own texts
// are never touched. Needs the QApplication; true when one was loaded.
bool useQtTranslations(const QLocale& locale);

} // namespace platform
