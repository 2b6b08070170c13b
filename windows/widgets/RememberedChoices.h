#pragma once

#include <QString>

#include <span>
#include <utility>

class QAction;

// The choices of the main window's 选项 menu that hold from run to run.
namespace widgets {

// A checkable menu entry and the word it is kept under.
using KeptEntry = std::pair<QAction*, const char*>;

// Keeps which of the exclusive `entries` is checked under `key`: the one
// kept is checked now, and each one the user chooses is kept. An entry
// checked by the program rather than the user (a face that is missing
// falls back) is not kept, so the user's choice comes back with the face.
// Returns the entry checked from what was kept, or null.
QAction* rememberChoice(const QString& key, std::span<const KeptEntry> entries);

// Keeps whether `entry` is checked under `key`, as rememberChoice() does.
void rememberCheck(const QString& key, QAction* entry);

} // namespace widgets
