#include "ClipboardCommand.h"

#include "paper/sheets/PaperGeometry.h"
#include "paper/sheets/SheetPainting.h"
#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/PaperError.h"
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
    const QImage picture = letterPicture(*layout, letter.paper, 0);
    if (picture.isNull())
        throw PaperError(QStringLiteral("图片画不出来：%1").arg(letter.fileName));
    QGuiApplication::clipboard()->setImage(picture);
}

} // namespace paper
