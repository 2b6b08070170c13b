#include "LetterFont.h"

#include "PaperError.h"
#include "paper/fontcut/FontCut.h"

#include <QFontDatabase>
#include <QStringList>

#include <memory>
#include <string>

namespace paper {

namespace {

const QString kLetterFamily = QStringLiteral("Dedar Letter Serif");
const QString kServingFamily = QStringLiteral("Noto Serif CJK SC");

QString& installedFamily()
{
    static QString family = kServingFamily;
    return family;
}

// The installed family's regular face, opened once for each family asked
// for; the file is mapped, not read.
const fontcut::FaceCutter* installedFace()
{
    static QString openedFamily;
    static std::unique_ptr<fontcut::FaceCutter> face;
    if (!face || openedFamily != installedFamily()) {
        face = std::make_unique<fontcut::FaceCutter>(
            fontcut::findInstalledFace(installedFamily().toStdString(), "Regular")
                .value_or(fontcut::InstalledFace()));
        openedFamily = installedFamily();
    }
    return face->isOpen() ? face.get() : nullptr;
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
    if (installed == nullptr)
        throw PaperError(QStringLiteral("Font not installed: %1, the face letters are printed in")
                             .arg(installedFamily()));
    const QByteArray cut = letterCut(*installed, text);
    if (registered >= 0)
        QFontDatabase::removeApplicationFont(registered);
    registered = cut.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(cut);
    if (registered < 0 ||
        !QFontDatabase::applicationFontFamilies(registered).contains(kLetterFamily))
        throw PaperError(
            QStringLiteral("Cannot cut the letter's face from %1").arg(installedFamily()));
    return kLetterFamily;
}

void setInstalledLetterFamily(const QString& family)
{
    installedFamily() = family.isEmpty() ? kServingFamily : family;
}

} // namespace paper
