#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

namespace {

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
    for (const QString& family : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
        if (!result.contains(family))
            result.append(family);
    }
    return result;
}

} // namespace

void installFontSubstitutions()
{
    const QStringList serif =
        cjkFamilies({QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                     QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Zen Hei")});
    const QStringList sans =
        cjkFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei"),
                     QStringLiteral("Noto Serif CJK SC")});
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

} // namespace platform
