#include "ClipboardCommand.h"

#include "paper/sheets/PaperGeometry.h"
#include "paper/sheets/SheetPainting.h"
#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/Typesetter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <memory>

namespace paper {

void copyLetterPicture(Typesetter& typesetter, const LetterOnPaper& letter)
{
    const std::unique_ptr<LetterLayout> layout =
        typesetter.layOut(letter.typeset(), pictureGeometryFor(letter.paper));
    // A picture that cannot be drawn raises before the clipboard is touched.
    QGuiApplication::clipboard()->setImage(letterPicture(*layout, letter.paper, 0));
}

} // namespace paper
