/*
 * Cuts the installed face of each letter face down to the characters a letter shows, registers
 * that cut with Qt's font database under a family of its own, and lays the letter out in a
 * QRawFont of the cut. Each face keeps one Cut slot in cuts_, holding the opened installed face,
 * the registered font's id and the characters that font holds. A new cut is made, and counted in
 * cutsMade_, only when those characters change. Column sheets use the slot's ColumnCut instead,
 * and the destructor unregisters what is left.
 */
#include "Typesetter.h"

#include "LetterLayout.h"
#include "PaperError.h"
#include "RegisteredCut.h"
#include "paper/fontcut/FontCut.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>

#include <algorithm>
#include <vector>

namespace paper {

namespace {

struct FaceNames {
    QString installed;
    QString cut;
};

// Kai has its own pair; every other face gets the serif pair.
FaceNames namesOf(LetterFace face)
{
    if (face == LetterFace::Kai)
        return {QStringLiteral("LXGW WenKai"), QStringLiteral("Dedar Letter Kai")};
    return {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Dedar Letter Serif")};
}

std::size_t indexOf(LetterFace face)
{
    // Kai takes the second slot of cuts_ and every other face takes the first.
    return face == LetterFace::Kai ? 1 : 0;
}

// Every character the page shows: the letter's, its date's, and the digits
// of page numbers; each once, in order.
std::u32string charactersOf(const QString& letter, const QString& date)
{
    // Each marked off in a table of every code point as it is met, so
    // that only the few different ones of a long letter are sorted.
    std::vector<bool> seen(0x110000, false);
    std::u32string characters;
    for (const QString& text : {letter, date, QStringLiteral("0123456789")}) {
        for (char32_t character : text.toStdU32String()) {
            // The table covers every Unicode code point, so any value from 0x110000 up is skipped.
            if (character < seen.size() && !seen[character]) {
                seen[character] = true;
                characters.push_back(character);
            }
        }
    }
    // Sorting makes the string depend only on which characters appear, not on their order. For
    // example, "乙甲" and "甲乙" give the same string, which lets cut() find that a cut already holds
    // them.
    std::sort(characters.begin(), characters.end());
    return characters;
}

QRawFont rawFontOf(const QString& family, qreal size)
{
    QFont font(family);
    // QFont takes whole pixels, so an em of 15.5 opens at 15. The raw font is set back to 15.5
    // below, and NoFontMerging keeps glyphs of other families out of it.
    font.setPixelSize(static_cast<int>(size));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    QRawFont raw = QRawFont::fromFont(font);
    raw.setPixelSize(size);
    return raw;
}

} // namespace

Typesetter::Typesetter()
{
    for (LetterFace face : {LetterFace::Song, LetterFace::Kai})
        cuts_[indexOf(face)].installedFamily = namesOf(face).installed;
}

Typesetter::~Typesetter()
{
    for (const Cut& cut : cuts_) {
        // A slot still at -1 never registered a font.
        if (cut.registered >= 0)
            QFontDatabase::removeApplicationFont(cut.registered);
    }
}

void Typesetter::setInstalledFamily(LetterFace face, const QString& family)
{
    cuts_[indexOf(face)].installedFamily = family.isEmpty() ? namesOf(face).installed : family;
}

QString Typesetter::installedFamily(LetterFace face) const
{
    return cuts_[indexOf(face)].installedFamily;
}

bool Typesetter::isInstalled(LetterFace face) const
{
    return fontcut::findInstalledFace(installedFamily(face).toStdString(), "Regular").has_value();
}

QString Typesetter::cutFamily(LetterFace face)
{
    return namesOf(face).cut;
}

QString Typesetter::columnCutFamily(LetterFace face)
{
    return namesOf(face).cut + QStringLiteral(" Columns");
}

const fontcut::FaceCutter* Typesetter::installedFace(Cut& cut)
{
    // Opened once for each family asked for; the file is mapped, not read.
    if (!cut.installed || cut.installedOpened != cut.installedFamily) {
        // When the family is not found, a default InstalledFace is opened, which leaves the cutter
        // closed and makes this return nullptr. Clearing the characters makes the next cut() miss,
        // so the new family is cut afresh.
        cut.installed = std::make_unique<fontcut::FaceCutter>(
            fontcut::findInstalledFace(cut.installedFamily.toStdString(), "Regular")
                .value_or(fontcut::InstalledFace()));
        cut.installedOpened = cut.installedFamily;
        cut.characters.clear();
    }
    return cut.installed->isOpen() ? cut.installed.get() : nullptr;
}

const fontcut::FaceCutter& Typesetter::requireInstalled(Cut& cut)
{
    const fontcut::FaceCutter* installed = installedFace(cut);
    if (installed == nullptr)
        throw PaperError(QStringLiteral("没有安装印情书的字体：%1").arg(cut.installedFamily));
    return *installed;
}

void Typesetter::cut(LetterFace face, const std::u32string& characters)
{
    Cut& cut = cuts_[indexOf(face)];
    // This runs before the reuse check below, so a missing face raises even when a cut is
    // registered. A changed family has also cleared the characters by this point.
    const fontcut::FaceCutter* installed = &requireInstalled(cut);
    if (cut.registered >= 0 && cut.characters == characters)
        return;
    if (cut.registered >= 0)
        QFontDatabase::removeApplicationFont(cut.registered);
    // The slot is marked empty before registering. If registerCut throws, the destructor then
    // never removes an id that is already gone.
    cut.registered = -1;
    cut.characters.clear();
    cut.registered = registerCut(*installed, cut.installedFamily, characters, cutFamily(face));
    cut.characters = characters;
    ++cutsMade_;
}

std::unique_ptr<LetterLayout> Typesetter::layOut(const LetterText& letter,
                                                 const PageGeometry& geometry)
{
    const QString date = letterDate(letter.date);
    if (geometry.mode == WritingMode::VerticalRightToLeft) {
        // Columns are set in the cuts for columns alone.
        Cut& cut = cuts_[indexOf(letter.face)];
        // ColumnCut::cut returns true only when it made a new cut.
        if (cut.columns.cut(requireInstalled(cut), cut.installedFamily,
                            columnCutFamily(letter.face), charactersOf(letter.text, date)))
            ++cutsMade_;
        // The first column family is the main cut, and the rest are searched in order before
        // falling back.
        SizedFace face{.font = rawFontOf(cut.columns.families().front(), geometry.em),
                       .family = cut.columns.families().front(),
                       .em = geometry.em,
                       .mode = geometry.mode};
        for (qsizetype n = 1; n < cut.columns.families().size(); ++n)
            face.moreCuts.push_back(rawFontOf(cut.columns.families()[n], geometry.em));
        return std::make_unique<LetterLayout>(letter.text, date, face, geometry);
    }
    cut(letter.face, charactersOf(letter.text, date));
    const SizedFace face{rawFontOf(cutFamily(letter.face), geometry.em), cutFamily(letter.face),
                         geometry.em};
    return std::make_unique<LetterLayout>(letter.text, date, face, geometry);
}

} // namespace paper
