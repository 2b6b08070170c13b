#pragma once

#include "LetterOnPaper.h"

#include <QByteArray>
#include <QString>

// The letter as a document: what a PDF of it says of itself, and the name
// its print job goes by.
namespace paper {

// "致" and the recipient's name ("致李晓燕"); the letter file's name for a
// letter without one.
QString documentTitle(const LetterOnPaper& letter);

// Who made the document, in what is printed and exported.
inline QString documentCreator()
{
    return QStringLiteral("云笺dedar");
}

// The language the letters are written in, as the document names it.
inline QString documentLanguage()
{
    return QStringLiteral("zh-CN");
}

// The document's XMP metadata packet: its title, its author (the sender),
// its language and the program that made it.
QByteArray documentXmp(const LetterOnPaper& letter);

// `pdf`, as Qt's PDF writer wrote it, with the sender as its author in the
// document information dictionary and its language in the catalog, which
// Qt has no setters for. Added as an incremental update, so that what Qt
// wrote stays byte for byte; a document whose trailer cannot be read is
// given back as it came.
QByteArray withAuthorAndLanguage(const QByteArray& pdf, const LetterOnPaper& letter);

} // namespace paper
