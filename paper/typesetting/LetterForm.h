#pragma once

#include "LineBreaking.h"

#include "letters/LetterFrame.h"

#include <QString>

#include <vector>

// The letter's form (书信格式): what each of its lines is, and how it
// stands on the page. The salutation is flush left; a body line that
// begins with blanks starts a paragraph indented two characters, whatever
// the number of blanks, one without starts flush left, and a paragraph's
// later lines start flush left; the closing stands two characters in; the
// signature, and the date under it, stand flush right two characters in
// from the measure's end.
namespace paper {

enum class Alignment { Justified, Left, Right };

struct FormParagraph {
    letters::LineRole role = letters::LineRole::Body;
    QString text;         // without the leading blanks the form replaces
    qreal indent = 0;     // of the first line, in characters
    qreal rightInset = 0; // of a line set flush right, in characters
    Alignment alignment = Alignment::Justified;
    BreakStyle breaks = BreakStyle::Prose;
    // Set solid, without the gaps between Han and Latin: the date, which
    // readers copy as one word.
    bool solid = false;
};

// The paragraphs of `letter` (lines split at "\n"; blank lines at its end
// dropped, those inside kept as empty paragraphs), with `date` under the
// signature unless it is empty.
std::vector<FormParagraph> letterForm(const QString& letter, const QString& date);

} // namespace paper
