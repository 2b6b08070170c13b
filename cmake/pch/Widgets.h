// The standard and Qt headers that the program's own widget code includes.
#include <QtWidgets>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
