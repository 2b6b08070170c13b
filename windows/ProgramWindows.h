#pragma once

#include "LocalClock.h"

#include <memory>

class TForm1;

// The program's windows. The main window is made at once; it makes each of
// its dialogs the first time the user opens it.
struct ProgramWindows {
    // `clock` dates the letters put on paper and seeds the about box's
    // nickname draw; the system's when left empty.
    explicit ProgramWindows(LocalClock clock = {});
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Shows the main window and runs the message loop until it closes; an
    // open help window does not keep the program going.
    int run();

    std::unique_ptr<TForm1> Form1;
};
