# SPDX-License-Identifier: GPL-3.0-or-later
# Finds libpulse through its pkg-config file, as a package the feature summary lists.
#   PulseAudio_FOUND, PulseAudio_VERSION
#   PkgConfig::PULSE   the imported library
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(PULSE QUIET IMPORTED_TARGET libpulse)
endif()
set(PulseAudio_VERSION "${PULSE_VERSION}")
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(PulseAudio REQUIRED_VARS PULSE_LINK_LIBRARIES VERSION_VAR PulseAudio_VERSION)
