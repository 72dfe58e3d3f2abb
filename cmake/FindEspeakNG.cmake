# SPDX-License-Identifier: GPL-3.0-or-later
# Finds espeak-ng through its pkg-config file, as a package the feature summary lists.
#   EspeakNG_FOUND, EspeakNG_VERSION
#   PkgConfig::ESPEAK_NG   the imported library
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(ESPEAK_NG QUIET IMPORTED_TARGET espeak-ng)
endif()
set(EspeakNG_VERSION "${ESPEAK_NG_VERSION}")
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(EspeakNG REQUIRED_VARS ESPEAK_NG_LINK_LIBRARIES VERSION_VAR EspeakNG_VERSION)
