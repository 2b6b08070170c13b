#pragma once

#include <QImage>
#include <QString>

#include <atomic>
#include <string>

// A picture encoded as PNG with libpng, in one fixed way that suits a
// sheet of paper: its rows are left unfiltered (PNG's filter None) and
// deflated at a low level. A sheet's rows mostly repeat the paper, which
// deflate finds as matches on its own; the other filters only break up the
// antialiased text, and choosing one for each row is most of an adaptive
// encoder's time. On the longest letter's sheets this is a third of Qt's
// encoder's time, in nine tenths of its bytes.
namespace paper {

// The deflate level pictures are written at, of 0 to 9.
constexpr int kPictureDeflateLevel = 2;

// `picture` (RGB32) as the bytes of an 8-bit RGB PNG file with its
// resolution, counting each row encoded in `rows` when given. Raises
// PaperError naming `name` when libpng fails. Safe to call from several
// threads at once, each with its own picture.
std::string pngOf(const QImage& picture, const QString& name, std::atomic<int>* rows = nullptr);

} // namespace paper
