# Qt's and GoogleTest's headers are most of what the windows and their tests
# compile. Each build compiles them once into a precompiled header per kind
# of target, and every target of that kind reuses it instead of parsing them
# again. GCC takes a precompiled header only where the flags match, so each
# kind links exactly what its users link.
#
# With DEDAR_PRECOMPILED_HEADERS off nothing is precompiled: each file then
# compiles with its own includes alone, as it must.

set(DEDAR_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)

# One kind's precompiled header, from the header of that name in pch/.
function(dedar_add_precompiled_headers kind header)
  if(DEDAR_PRECOMPILED_HEADERS)
    add_library(dedar_pch_${kind} OBJECT ${DEDAR_PCH_DIR}/Empty.cpp)
    target_link_libraries(dedar_pch_${kind} PRIVATE ${ARGN})
    target_precompile_headers(dedar_pch_${kind} PRIVATE ${DEDAR_PCH_DIR}/${header})
  endif()
endfunction()

# The program's own Qt code: the platform layer, the paper and the windows.
dedar_add_precompiled_headers(widgets Widgets.h Qt6::Widgets)

if(DEDAR_TESTS)
  # The letter core's plain tests.
  dedar_add_precompiled_headers(core_tests CoreTests.h GTest::gtest)
endif()

# The tests that drive widgets, Qt Test included. Its headers name the
# test's own folders, so this one is made in the folder of the tests that
# use it.
function(dedar_add_widget_tests_precompiled_headers)
  dedar_add_precompiled_headers(widget_tests WidgetTests.h Qt6::Widgets Qt6::Test GTest::gtest)
endfunction()

# Makes each target reuse the precompiled header of its kind: widgets,
# widget_tests or core_tests.
function(dedar_use_precompiled_headers kind)
  if(DEDAR_PRECOMPILED_HEADERS)
    foreach(target ${ARGN})
      target_precompile_headers(${target} REUSE_FROM dedar_pch_${kind})
    endforeach()
  endif()
endfunction()
