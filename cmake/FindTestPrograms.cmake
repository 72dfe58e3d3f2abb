# SPDX-License-Identifier: GPL-3.0-or-later
# Finds the programs the tests run, each a component:
#   find_package(TestPrograms COMPONENTS djpeg xvfb-run ...)
#   TestPrograms_FOUND, TestPrograms_<program>_FOUND, and the cache variable
#   <PROGRAM>_EXECUTABLE (upper case, "-" as "_"), e.g. XVFB_RUN_EXECUTABLE.
# A missing one is named in the "missing:" list of the summary.
foreach(program IN LISTS TestPrograms_FIND_COMPONENTS)
  string(TOUPPER "${program}" variable)
  string(REPLACE "-" "_" variable "${variable}")
  find_program(${variable}_EXECUTABLE ${program})
  mark_as_advanced(${variable}_EXECUTABLE)
  if(${variable}_EXECUTABLE)
    set(TestPrograms_${program}_FOUND TRUE)
  else()
    set(TestPrograms_${program}_FOUND FALSE)
  endif()
endforeach()
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(TestPrograms HANDLE_COMPONENTS REQUIRED_VARS TestPrograms_FIND_COMPONENTS)
