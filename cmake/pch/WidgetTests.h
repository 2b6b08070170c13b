// What the tests that drive widgets include, besides the program's headers.
// Qt Test stays out: its headers name the test's own build folder, which
// differs from one folder of tests to the next.
#include "Widgets.h"

#include <gtest/gtest.h>
