#pragma once

#include <functional>

// How far drawing a letter's sheets has come, told as each is drawn, so
// that whoever waits can show it and stop the work.
namespace paper {

// `done` of `total` steps, while sheet `sheet` (from 1) of `sheets` is
// drawn: a page, or one of the pictures.
struct DrawingProgress {
    int done = 0;
    int total = 0;
    int sheet = 0;
    int sheets = 0;
};

// Told after each page, or each band of a picture's rows, is drawn; false
// when the work is to stop, the user having cancelled it. An empty one
// lets the work run to its end.
using ProgressReport = std::function<bool(const DrawingProgress&)>;

} // namespace paper
