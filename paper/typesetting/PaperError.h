#pragma once

#include <QString>

#include <stdexcept>

// What stops printing, the preview or an export; shown by the general
// error handler, which reads every error's text as UTF-8.
namespace paper {

class PaperError : public std::runtime_error {
public:
    explicit PaperError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

} // namespace paper
