#include "PaperGeometry.h"

#include "paper/typesetting/EightLineGeometry.h"

namespace paper {

PageGeometry pageGeometryFor(Paper paper)
{
    return paper == Paper::EightLine ? eightLinePage() : a4Page();
}

PageGeometry pictureGeometryFor(Paper paper)
{
    return paper == Paper::EightLine ? eightLinePicture() : phonePicture();
}

} // namespace paper
