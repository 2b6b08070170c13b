// What the tests that drive widgets include, besides the program's headers.
#include "Widgets.h"

#include <QtTest>

#include <gtest/gtest.h>
