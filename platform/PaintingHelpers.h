#pragma once

// Qt's raster painting hands large fills to the helper threads of its
// global pool. A window is painted in many small pieces, for which waking
// helpers costs far more than it saves, at start-up above all; a letter's
// pages and pictures, thousands of lines tall, gain from them.
namespace platform {

// From now on windows are painted with one helper, the fewest Qt allows.
void paintWithOneHelper();

// For the time it lives, Qt paints with as many helpers as it would by
// itself, for a letter's pages and pictures.
class AllPaintingHelpers {
public:
    AllPaintingHelpers();
    ~AllPaintingHelpers();
    AllPaintingHelpers(const AllPaintingHelpers&) = delete;
    AllPaintingHelpers& operator=(const AllPaintingHelpers&) = delete;

private:
    int before_;
};

} // namespace platform
