#pragma once

#include <memory>

class TForm1;
class TAboutBox;
class TForm4;
class Twizard;

// The program's four windows, created in their fixed order: main window,
// about box, settings dialog, wizard. They live until the program ends.
struct ProgramWindows {
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Shows the main window and runs the message loop until it closes; an
    // open help window does not keep the program going.
    int run();

    std::unique_ptr<TForm1> Form1;
    TAboutBox* AboutBox = nullptr; // owned by Form1
    TForm4* Form4 = nullptr;       // owned by Form1
    Twizard* wizard = nullptr;     // owned by Form1
};
