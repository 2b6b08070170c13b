/*
 * Copies a letter to the clipboard as one picture laid out for a phone screen. A picture that
 * cannot be drawn raises PaperError naming the letter file.
 */
#include "LetterClipboard.h"

#include "LetterLayout.h"
#include "LetterPages.h"
#include "PageGeometry.h"
#include "PaperError.h"
#include "Typesetter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace paper {

void copyLetterPicture(Typesetter& typesetter, const LetterOnPaper& letter)
{
    const std::unique_ptr<LetterLayout> layout = typesetter.layOut(letter, phonePicture());
    const QImage picture = letterPicture(*layout, letter.paper);
    if (picture.isNull())
        throw PaperError(QStringLiteral("Cannot draw the picture of %1").arg(letter.fileName));
    QGuiApplication::clipboard()->setImage(picture);
}

} // namespace paper
