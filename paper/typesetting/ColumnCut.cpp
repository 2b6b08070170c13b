#include "ColumnCut.h"

#include "ColumnSetting.h"
#include "PaperError.h"
#include "paper/fontcut/FontCut.h"

#include <QByteArray>
#include <QFontDatabase>

#include <algorithm>
#include <iterator>
#include <map>

namespace paper {

ColumnCut::~ColumnCut()
{
    clear();
}

void ColumnCut::clear()
{
    for (int id : registered_)
        QFontDatabase::removeApplicationFont(id);
    registered_.clear();
    families_.clear();
    characters_.clear();
}

void ColumnCut::add(const std::string& bytes, const QString& family, const QString& installedFamily)
{
    const int id = bytes.empty() ? -1
                                 : QFontDatabase::addApplicationFontFromData(QByteArray(
                                       bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (id >= 0)
        registered_.push_back(id);
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(family)) {
        clear();
        throw PaperError(QStringLiteral("印情书的字体用不了：%1").arg(installedFamily));
    }
    families_.append(family);
}

bool ColumnCut::cut(const fontcut::FaceCutter& installed, const QString& installedFamily,
                    const QString& family, const std::u32string& characters)
{
    if (!registered_.empty() && characters_ == characters && from_ == installedFamily)
        return false;
    clear();
    std::u32string upright;
    std::copy_if(characters.begin(), characters.end(), std::back_inserter(upright),
                 uprightInColumn);
    // The characters of each vertical form, lowest first (`upright` is in
    // order): the first stays in the first cut, the n-th goes to cut n.
    const std::vector<uint32_t> glyphs = installed.topToBottomGlyphs(upright);
    std::map<uint32_t, int> seen;
    std::vector<std::u32string> later;
    std::u32string unmapped;
    for (std::size_t i = 0; i < upright.size(); ++i) {
        const int rank = glyphs[i] == 0 ? 0 : seen[glyphs[i]]++;
        if (rank == 0)
            continue;
        if (later.size() < static_cast<std::size_t>(rank))
            later.resize(static_cast<std::size_t>(rank));
        later[static_cast<std::size_t>(rank - 1)].push_back(upright[i]);
        unmapped.push_back(upright[i]);
    }
    for (std::size_t n = 0; n <= later.size(); ++n) {
        const QString name = n == 0 ? family : QStringLiteral("%1 %2").arg(family).arg(n + 1);
        const std::u16string cutFamily = name.toStdU16String();
        QString postScript = name;
        postScript.remove(QLatin1Char(' '));
        const fontcut::CutNames names = {
            cutFamily, u"Regular", cutFamily + u" Regular", cutFamily,
            (postScript + QStringLiteral("-Regular")).toStdU16String()};
        fontcut::CutOptions options;
        options.droppedFeatures = {"locl"};
        options.topToBottom = n == 0 ? upright : later[n - 1];
        if (n == 0)
            options.unmapped = unmapped;
        add(installed.cut(n == 0 ? characters : later[n - 1], names, options), name,
            installedFamily);
    }
    characters_ = characters;
    from_ = installedFamily;
    return true;
}

} // namespace paper
