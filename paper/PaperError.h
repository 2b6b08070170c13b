#pragma once

#include "platform/GbkText.h"

#include <QString>

#include <stdexcept>

// What stops printing, the preview or an export; shown by the general
// error handler, which reads error texts as GBK like the letter core's.
namespace paper {

class PaperError : public std::runtime_error {
public:
    explicit PaperError(const QString& text) : std::runtime_error(platform::toGbk(text)) {}
};

} // namespace paper
