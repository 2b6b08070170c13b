/*
 * Cuts an installed face down to the given characters under a new family name and registers the
 * resulting bytes with Qt's font database, returning the id. If the cut comes back empty, Qt
 * rejects it, or the font is not listed under `family`, registration is undone and a PaperError
 * naming the installed family is raised.
 */
#include "RegisteredCut.h"

#include "PaperError.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QLatin1Char>
#include <QStringList>

namespace paper {

int registerCut(const fontcut::FaceCutter& installed, const QString& installedFamily,
                const std::u32string& characters, const QString& family,
                fontcut::CutOptions options)
{
    const std::u16string cutFamily = family.toStdU16String();
    // Spaces are removed, since a PostScript name holds none.
    QString postScript = family;
    postScript.remove(QLatin1Char(' '));
    const fontcut::CutNames names = {cutFamily, u"Regular", cutFamily + u" Regular", cutFamily,
                                     (postScript + QStringLiteral("-Regular")).toStdU16String()};
    // Without a language, 'locl' swaps the digits for forms that no
    // character maps to, which a PDF reader then cannot copy.
    options.droppedFeatures = {"locl"};
    const std::string bytes = installed.cut(characters, names, options);
    // Empty bytes skip Qt altogether and count as a failed registration.
    const int id = bytes.empty() ? -1
                                 : QFontDatabase::addApplicationFontFromData(QByteArray(
                                       bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(family))
        return id;
    // A font registered under another family is removed again, so it does not linger in the
    // database.
    if (id >= 0)
        QFontDatabase::removeApplicationFont(id);
    throw PaperError(QStringLiteral("印情书的字体用不了：%1").arg(installedFamily));
}

} // namespace paper
