#pragma once

#include <QtGlobal>

#include <vector>

// Filling the lines of a paragraph from the widths its characters are set
// at, once they are shaped and their break opportunities found: the
// furthest break that fits ends each line, and nothing is shaped or
// measured again. Its time grows with the paragraph's length.
namespace paper {

// One character (grapheme cluster) as it is set.
struct SetCharacter {
    qreal width = 0;      // its advance, compressed where marks meet
    qreal gapBefore = 0;  // the gap between Han and Latin; none at a line's start
    qreal endTrim = 0;    // what a closing mark gives up at a line's end
    bool blank = false;   // blanks at a line's end hang, uncounted
    bool joined = false;  // to the one before, in a word, a number or "——": no space between
    bool closing = false; // a closing mark, which does not count on a paragraph's last line
    bool opening = false; // the half it gives up (shrink) is before its ink
    // What it may give up inside a line that would otherwise be too loose:
    // a mark's blank half, part of the gap between Han and Latin.
    qreal shrink = 0;
    qreal startTrim = 0; // what an opening mark gives up at a line's start, to sit flush
};

struct FilledLine {
    qsizetype first = 0;     // its first character
    qsizetype end = 0;       // one past its last, hanging blanks included
    qsizetype inkEnd = 0;    // one past its last character that is not a blank
    qreal width = 0;         // its natural width, from its first ink to its last
    bool last = false;       // the paragraph's last line
    bool hyphenated = false; // ends inside a word, with a hyphen (counted in its width)
};

// Where lines may end, in order: indexes of the characters they end
// before (positions in a text, while it is broken). Four bytes each, as a
// paragraph holds fewer than 2^31 characters: a long one has as many breaks.
using BreakIndexes = std::vector<qint32>;

struct Breaks {
    BreakIndexes good;      // Qt's line breaking with the rules on top
    BreakIndexes keepRules; // between any two characters, the rules kept
    BreakIndexes anywhere;  // between any two characters
    // Those of keepRules that split no word or number: where a line that
    // would be too loose may end instead.
    BreakIndexes closer;
    // Inside Latin words, where a hyphen may go (Hyphenation).
    BreakIndexes hyphens;
};

// What a justified paragraph's lines keep to.
struct FillRules {
    // The most a line may be spread by at each gap; 0: no limit.
    qreal loosest = 0;
    // The paragraph's last line holds at least two characters besides its
    // closing marks, where the line before can spare one.
    bool noLoneCharacter = false;
    // How wide a hyphen is at a line's end; 0: no hyphenation.
    qreal hyphen = 0;
};

// The lines of a paragraph of `characters`, the first at most `firstWidth`
// wide and the others `width`, each ending at a break before one of the
// characters named in `breaks` (indexes into `characters`). A line ends at
// the furthest good break that fits; a run too long for any good break
// falls back to the character breaks, and every line holds at least one
// character.
//
// A line spread more than `rules.loosest` at each gap ends instead at the
// furthest closer break that fits, when that is loose no more, or else at
// the furthest good break that fits with its marks compressed (标点挤压);
// a word longer than a whole line is hyphenated where the line fills (or
// cut there, when it has no hyphenation point that fits), never left to
// stretch the line before it.
std::vector<FilledLine> fillLines(const std::vector<SetCharacter>& characters, const Breaks& breaks,
                                  qreal firstWidth, qreal width, const FillRules& rules = {});

// The gaps of `line` that justification spreads: none inside a word, a
// number or "——".
qsizetype spreadGaps(const std::vector<SetCharacter>& characters, const FilledLine& line);

// What the characters of `line` may give up when it is compressed.
qreal lineShrink(const std::vector<SetCharacter>& characters, const FilledLine& line);

// Where each character of `line` starts, from the line's start, with
// `extra` spread evenly between its characters (justification), but not
// between those joined; a negative `extra` is taken from what they may
// give up, each in proportion.
std::vector<qreal> characterPositions(const std::vector<SetCharacter>& characters,
                                      const FilledLine& line, qreal extra);
// The same appended to `positions`, so that one vector serves line after
// line.
void characterPositions(const std::vector<SetCharacter>& characters, const FilledLine& line,
                        qreal extra, std::vector<qreal>& positions);

} // namespace paper
