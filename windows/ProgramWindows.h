#pragma once

#include "Unit2.h"

#include <memory>

class TForm1;

// The program's windows. The main window is made at once; it makes each of
// its dialogs the first time the user opens it.
struct ProgramWindows {
    // `aboutClock` seeds the about box's nickname draw; the time of day
    // when left empty.
    explicit ProgramWindows(TAboutBox::Clock aboutClock = {});
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Shows the main window and runs the message loop until it closes; an
    // open help window does not keep the program going.
    int run();

    std::unique_ptr<TForm1> Form1;
};
