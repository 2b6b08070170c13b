# The program's version is written once, in project(VERSION): major.minor
# and the build number. Everything that shows it takes it from here: the
# about box and dedar-letter --version through ProgramVersion.h, the
# AppStream release, the manual pages and the package.

# The stage of this release, named beside the version number.
set(DEDAR_RELEASE_STAGE Alpha)

# The release date is that of the changelog's newest entry, whose trailer
# line ends in an RFC 5322 date ("Wed, 16 Dec 2026 12:00:00 +0800").
set(DEDAR_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DEDAR_CHANGELOG})
file(STRINGS ${DEDAR_CHANGELOG} trailers ENCODING UTF-8 REGEX "^ -- ")
list(GET trailers 0 newest_trailer)
if(NOT newest_trailer MATCHES ", ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "No date in the changelog's newest entry: ${newest_trailer}")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
if(month LESS 10)
  set(month 0${month})
endif()
if(day LESS 10)
  string(PREPEND day 0)
endif()
set(DEDAR_RELEASE_DATE ${year}-${month}-${day})

configure_file(${CMAKE_CURRENT_LIST_DIR}/ProgramVersion.h.in
               ${PROJECT_BINARY_DIR}/generated/ProgramVersion.h @ONLY)
add_library(program_version INTERFACE)
target_include_directories(program_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
