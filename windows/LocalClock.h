#pragma once

#include <QDateTime>

#include <functional>

// The local date and time as the windows read them: the date a letter is
// dated with, and the time of day that seeds the about box's nickname
// draw. Tests fix it; an empty clock is the system's.
using LocalClock = std::function<QDateTime()>;
