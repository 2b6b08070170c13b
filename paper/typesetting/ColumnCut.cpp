/*
 * Builds and registers with Qt the font cuts used for text in columns, and forgets them again.
 * cut() keeps only the characters that stand upright and ranks each one by how many earlier
 * characters share its top-to-bottom glyph. Rank 0 stays in the first cut, which holds every
 * character; rank n goes into cut n + 1. clear() is the single place where the registrations are
 * undone: on destruction, before each new set, and after a failed cut.
 */
#include "ColumnCut.h"

#include "ColumnSetting.h"
#include "PaperError.h"
#include "RegisteredCut.h"
#include "paper/fontcut/FontCut.h"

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

bool ColumnCut::cut(const fontcut::FaceCutter& installed, const QString& installedFamily,
                    const QString& family, const std::u32string& characters)
{
    // Nothing is redone when the same characters from the same installed face are already
    // registered.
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
        // A character with no glyph (0) always keeps rank 0. Otherwise, if “ and 『 map to one
        // glyph, the first gets rank 0 and the second rank 1, which sends it to cut "family 2".
        const int rank = glyphs[i] == 0 ? 0 : seen[glyphs[i]]++;
        if (rank == 0)
            continue;
        if (later.size() < static_cast<std::size_t>(rank))
            later.resize(static_cast<std::size_t>(rank));
        later[static_cast<std::size_t>(rank - 1)].push_back(upright[i]);
        unmapped.push_back(upright[i]);
    }
    for (std::size_t n = 0; n <= later.size(); ++n) {
        // The first cut takes `family` itself; later ones are numbered from 2, for example "family
        // 2" and "family 3".
        const QString name = n == 0 ? family : QStringLiteral("%1 %2").arg(family).arg(n + 1);
        fontcut::CutOptions options;
        options.topToBottom = n == 0 ? upright : later[n - 1];
        if (n == 0)
            options.unmapped = unmapped;
        try {
            registered_.push_back(registerCut(installed, installedFamily,
                                              n == 0 ? characters : later[n - 1], name, options));
        } catch (const PaperError&) {
            // If any cut fails, every cut already registered is removed as well, so no partial set
            // is left behind.
            clear();
            throw;
        }
        families_.append(name);
    }
    // These are recorded only after every cut succeeded, so the early return above never matches a
    // failed set.
    characters_ = characters;
    from_ = installedFamily;
    return true;
}

} // namespace paper
