#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace fontcut {
class FaceCutter;
}

// The cuts of a face for columns: each character's glyph in the cut's
// character map is the one top-to-bottom shaping gives it, so that Qt's
// PDF writer, which maps a glyph back through the character map, gives
// back "，" for the vertical comma. A PDF reader takes a glyph for the
// lowest character pointing at it: characters whose vertical forms are
// one glyph (“ and 『, ‘ and 「) go into cuts of their own, one cut for
// each of them after the first.
namespace paper {

class ColumnCut {
public:
    ColumnCut() = default;
    ~ColumnCut();
    ColumnCut(const ColumnCut&) = delete;
    ColumnCut& operator=(const ColumnCut&) = delete;

    // Registers the cuts of `installed` (opened for `installedFamily`)
    // holding `characters`, under families named after `family`, unless
    // they hold just those already; true when it cut. Raises PaperError
    // when a cut fails.
    bool cut(const fontcut::FaceCutter& installed, const QString& installedFamily,
             const QString& family, const std::u32string& characters);

    // The families registered, the cut holding every character first.
    const QStringList& families() const { return families_; }

private:
    void clear();

    std::vector<int> registered_;
    QStringList families_;
    std::u32string characters_;
    QString from_;
};

} // namespace paper
