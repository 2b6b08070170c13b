#pragma once

#include "ColumnCut.h"
#include "LetterText.h"
#include "PageGeometry.h"

#include <QString>

#include <array>
#include <memory>

namespace fontcut {
class FaceCutter;
}

// The typesetter: it cuts the letter's face to the letter's characters and
// lays the letter out in that cut. Whoever puts letters on paper owns one;
// the cuts it registers live as long as it does.
namespace paper {

class LetterLayout;

class Typesetter {
public:
    Typesetter();
    ~Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    // `letter` set on `geometry` in its face, dated when it carries a date.
    // Raises PaperError naming the installed face when it is missing.
    std::unique_ptr<LetterLayout> layOut(const LetterText& letter, const PageGeometry& geometry);

    // The installed family each face is cut from: Noto Serif CJK SC for
    // 宋体, LXGW WenKai for 楷体. Tests name one that is not installed; an
    // empty name restores the face's own.
    void setInstalledFamily(LetterFace face, const QString& family);
    QString installedFamily(LetterFace face) const;
    bool isInstalled(LetterFace face) const;

    // The family the cut of `face` is registered under: a name of its own,
    // so that it never passes for the installed face.
    static QString cutFamily(LetterFace face);
    // The family of the first cut of `face` for columns; further ones are
    // named after it.
    static QString columnCutFamily(LetterFace face);

    // How many cuts have been made, for the tests that check reuse.
    int cutsMade() const { return cutsMade_; }

private:
    struct Cut {
        QString installedFamily;
        std::unique_ptr<fontcut::FaceCutter> installed;
        QString installedOpened;   // the family `installed` was opened for
        std::u32string characters; // what the registered cut holds
        int registered = -1;
        ColumnCut columns; // for vertical sheets
    };

    const fontcut::FaceCutter* installedFace(Cut& cut);
    // The installed face, or PaperError naming it when it is missing.
    const fontcut::FaceCutter& requireInstalled(Cut& cut);
    // Registers the cut of `face` holding `characters`, unless it already
    // holds just those.
    void cut(LetterFace face, const std::u32string& characters);

    std::array<Cut, 2> cuts_;
    int cutsMade_ = 0;
};

} // namespace paper
