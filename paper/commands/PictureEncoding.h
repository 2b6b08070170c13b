#pragma once

#include <QImage>
#include <QString>

#include <atomic>
#include <string>

// A picture encoded as PNG with libpng, in one fixed way that suits a
// sheet of paper: most rows repeat the row above, so each row is filtered
// as its difference from the one above (no row-by-row choice of filter,
// which is most of an adaptive encoder's time), and deflated at a low
// level.
namespace paper {

// The deflate level pictures are written at, of 0 to 9.
constexpr int kPictureDeflateLevel = 3;

// `picture` (RGB32) as the bytes of an 8-bit RGB PNG file with its
// resolution, counting each row encoded in `rows` when given. Raises
// PaperError naming `name` when libpng fails. Safe to call from several
// threads at once, each with its own picture.
std::string pngOf(const QImage& picture, const QString& name, std::atomic<int>* rows = nullptr);

} // namespace paper
