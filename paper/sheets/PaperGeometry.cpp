#include "PaperGeometry.h"

#include "paper/typesetting/EightLineGeometry.h"

namespace paper {

PageGeometry pageGeometryFor(Paper paper, PrintedPaper printed)
{
    return paper == Paper::EightLine ? eightLinePage() : printedPage(printed);
}

PageGeometry pictureGeometryFor(Paper paper)
{
    return paper == Paper::EightLine ? eightLinePicture() : phonePicture();
}

} // namespace paper
