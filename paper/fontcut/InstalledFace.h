#pragma once

#include <optional>
#include <string>

// Where an installed face lives, as fontconfig knows it.
namespace fontcut {

struct InstalledFace {
    std::string file;
    unsigned int index = 0; // the face's place in a collection file
};

// The installed face of `family` in `style` ("Regular", "Bold"), or nothing
// when fontconfig lists none.
std::optional<InstalledFace> findInstalledFace(const std::string& family, const std::string& style);

} // namespace fontcut
