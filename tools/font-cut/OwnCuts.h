#pragma once

#include <filesystem>
#include <string>

// The program's own cuts of the Noto CJK SC faces for its windows.
namespace font_cut {

// Cuts dedar-ui-{sans,serif}{,-bold}.otf into `folder`, each holding
// `characters`, as families "Dedar UI Sans" and "Dedar UI Serif". Throws
// when a face is not installed or cannot be cut.
void cutOwnFonts(const std::filesystem::path& folder, const std::u32string& characters);

} // namespace font_cut
