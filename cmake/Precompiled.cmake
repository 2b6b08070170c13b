# Qt's and GoogleTest's headers are most of what the windows and their tests
# compile. Each build compiles them once into a precompiled header per kind
# of target, and every target of that kind reuses it instead of parsing them
# again. GCC takes a precompiled header only where the flags match, so each
# kind links exactly what its users link.

set(DEDAR_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)

# The program's own Qt code: the platform layer, the paper and the windows.
add_library(dedar_pch_widgets OBJECT ${DEDAR_PCH_DIR}/Empty.cpp)
target_link_libraries(dedar_pch_widgets PRIVATE Qt6::Widgets)
target_precompile_headers(dedar_pch_widgets PRIVATE ${DEDAR_PCH_DIR}/Widgets.h)

if(DEDAR_TESTS)
  # The letter core's plain tests.
  add_library(dedar_pch_core_tests OBJECT ${DEDAR_PCH_DIR}/Empty.cpp)
  target_link_libraries(dedar_pch_core_tests PRIVATE GTest::gtest)
  target_precompile_headers(dedar_pch_core_tests PRIVATE ${DEDAR_PCH_DIR}/CoreTests.h)
endif()

# The tests that drive widgets, Qt Test included. Its headers name the
# test's own folders, so this one is made in the folder of the tests that
# use it.
function(dedar_add_widget_tests_precompiled_headers)
  add_library(dedar_pch_widget_tests OBJECT ${DEDAR_PCH_DIR}/Empty.cpp)
  target_link_libraries(dedar_pch_widget_tests PRIVATE Qt6::Widgets Qt6::Test GTest::gtest)
  target_precompile_headers(dedar_pch_widget_tests PRIVATE ${DEDAR_PCH_DIR}/WidgetTests.h)
endfunction()

# Makes each target reuse the precompiled header of its kind: widgets,
# widget_tests or core_tests.
function(dedar_use_precompiled_headers kind)
  foreach(target ${ARGN})
    target_precompile_headers(${target} REUSE_FROM dedar_pch_${kind})
  endforeach()
endfunction()
