#pragma once

#include "paper/fontcut/FontCut.h"

#include <QString>

#include <string>

// A cut of an installed face, registered with Qt under a family of its own.
namespace paper {

// Cuts `installed` (opened for `installedFamily`) to `characters` under
// `family`, every name of the cut made from it, and registers the cut;
// returns its id. Raises PaperError naming `installedFamily` when the cut
// cannot be used.
int registerCut(const fontcut::FaceCutter& installed, const QString& installedFamily,
                const std::u32string& characters, const QString& family,
                fontcut::CutOptions options = {});

} // namespace paper
