/*
 * Registers four font files compiled into the resources as application fonts, reading them in
 * place, and maps two Windows family names first to those fonts and then to the installed CJK
 * families. The registration is cached, so the files are added to the font database only on the
 * first call of either public function. ownTextFont turns font merging off so that text is drawn
 * only from the named family, and drawAnyCharacter turns it back on for widgets that show what the
 * user typed.
 */
#include "Fonts.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QResource>
#include <QTextEdit>
#include <QWidget>

namespace platform {

namespace {

const QString kOwnSerif = QStringLiteral("Dedar UI Serif");
const QString kOwnSans = QStringLiteral("Dedar UI Sans");

// Compiled in uncompressed, so the fonts are read in place: only the
// pages of the characters drawn are ever touched.
QByteArray resourceBytes(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    // A compressed resource has no bytes to read in place, so a decompressed copy is returned
    // instead.
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    // fromRawData wraps the resource's own memory without copying it.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   static_cast<qsizetype>(resource.size()));
}

const QStringList& registeredOwnFamilies()
{
    // The lambda runs once, on the first call; later calls return the same list.
    static const QStringList families = [] {
        QStringList found;
        for (const char* name : {"dedar-ui-sans.otf", "dedar-ui-sans-bold.otf",
                                 "dedar-ui-serif.otf", "dedar-ui-serif-bold.otf"}) {
            const QByteArray bytes =
                resourceBytes(QStringLiteral(":/fonts/") + QLatin1String(name));
            // A missing or empty resource gets the id -1 and is not passed to the database, so
            // that file adds no family.
            const int id = bytes.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(bytes);
            for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
                // A family that appears in both the regular and the bold file is listed only once.
                if (!found.contains(family))
                    found.append(family);
            }
        }
        return found;
    }();
    return families;
}

void appendInstalled(QStringList& list, const QStringList& installed, const QString& family)
{
    if (installed.contains(family) && !list.contains(family))
        list.append(family);
}

// Installed families, the preferred ones first, then any other CJK family.
QStringList cjkFamilies(const QStringList& preferred)
{
    const QStringList installed = QFontDatabase::families();
    QStringList result;
    for (const QString& family : preferred)
        appendInstalled(result, installed, family);
    // Every other installed family that supports Simplified Chinese follows the preferred ones,
    // with no family listed twice.
    for (const QString& family : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
        if (!result.contains(family))
            result.append(family);
    }
    return result;
}

} // namespace

QStringList ownFontFamilies()
{
    return registeredOwnFamilies();
}

void installFontSubstitutions()
{
    // The fonts are registered before the installed families are listed, so the program's own
    // families can be found and placed first.
    registeredOwnFamilies();
    const QStringList serif = cjkFamilies(
        {kOwnSerif, QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
         QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Zen Hei")});
    const QStringList sans =
        cjkFamilies({kOwnSans, QStringLiteral("Noto Sans CJK SC"),
                     QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Serif CJK SC")});
    // When a list is empty, no substitution is added for that name.
    if (!serif.isEmpty())
        QFont::insertSubstitutions(QStringLiteral("新宋体"), serif);
    if (!sans.isEmpty())
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
}

QFont pixelFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont ownTextFont(const QString& family, int pixelSize, bool bold)
{
    QFont font = pixelFont(family, pixelSize, bold);
    // Characters missing from the family are not taken from other fonts.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void drawAnyCharacter(QWidget* widget)
{
    QFont merging = widget->font();
    // PreferDefault turns font merging back on, undoing the NoFontMerging set by ownTextFont.
    merging.setStyleStrategy(QFont::PreferDefault);
    widget->setFont(merging);
}

void drawAnyCharacterInFields(QWidget* window)
{
    // An editable list's text is its line edit's.
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        drawAnyCharacter(field);
    // QPlainTextEdit does not derive from QTextEdit, so each class is gathered separately.
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
        drawAnyCharacter(box);
    for (QTextEdit* box : window->findChildren<QTextEdit*>())
        drawAnyCharacter(box);
}

} // namespace platform
