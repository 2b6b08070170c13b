#pragma once

// Ending the program when the session asks it to (SIGTERM at logout,
// SIGHUP when its terminal goes, SIGINT for Ctrl+C): as quitting does,
// through the event loop, so that what is being written is cancelled and
// its temporary files removed as any cancelled work removes them.
namespace platform {

// From now on each of the three signals makes the application's event
// loops return, and terminationRequested() true. Call once, after the
// application is made.
void quitOnTerminationSignals();

// True once one of the signals has come: long work that lets events
// through stops at its next step, as if cancelled.
bool terminationRequested();

} // namespace platform
