// What the letter core's tests include, besides the core's headers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>
