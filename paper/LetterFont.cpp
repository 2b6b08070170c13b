#include "LetterFont.h"

#include "paper/fontcut/FontCut.h"

#include <QFontDatabase>
#include <QStringList>

#include <string>

namespace paper {

namespace {

const char* const kInstalledFamily = "Noto Serif CJK SC";
const QString kLetterFamily = QStringLiteral("Dedar Letter Serif");

// The installed family's regular face, opened once.
const fontcut::FaceCutter* installedFace()
{
    static const fontcut::FaceCutter face(
        fontcut::findInstalledFace(kInstalledFamily, "Regular").value_or(fontcut::InstalledFace()));
    return face.isOpen() ? &face : nullptr;
}

// The installed face cut to `text`'s characters, under our family name.
QByteArray letterCut(const fontcut::FaceCutter& installed, const QString& text)
{
    const std::u16string family = kLetterFamily.toStdU16String();
    const fontcut::CutNames names = {family, u"Regular", family + u" Regular", family,
                                     u"DedarLetterSerif-Regular"};
    // Without a language, 'locl' swaps the digits for forms that no
    // character maps to, which a PDF reader then cannot copy. The SC face
    // maps every character to its Simplified Chinese form already.
    fontcut::CutOptions options;
    options.droppedFeatures = {"locl"};
    const std::string cut = installed.cut(text.toStdU32String(), names, options);
    return QByteArray(cut.data(), static_cast<qsizetype>(cut.size()));
}

} // namespace

QString letterFontFamily(const QString& text)
{
    static int registered = -1;
    const fontcut::FaceCutter* installed = installedFace();
    const QByteArray cut = installed == nullptr ? QByteArray() : letterCut(*installed, text);
    if (registered >= 0)
        QFontDatabase::removeApplicationFont(registered);
    registered = cut.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(cut);
    if (registered < 0 ||
        !QFontDatabase::applicationFontFamilies(registered).contains(kLetterFamily))
        return QStringLiteral("新宋体");
    return kLetterFamily;
}

} // namespace paper
