# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it builds the package: the package's maintainer, or a clear
# refusal. Debian requires one, and an invented address would be a false one.
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER AND DEFINED ENV{DEBEMAIL})
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
endif()
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")
  message(FATAL_ERROR
    "The Debian package needs its maintainer, \"Name <address>\" (now: \"${CPACK_DEBIAN_PACKAGE_MAINTAINER}\"). "
    "Name yourself with cmake -DTESSELLINO_PACKAGER=\"Name <address>\" build, or "
    "cpack -D CPACK_DEBIAN_PACKAGE_MAINTAINER=\"Name <address>\", or set DEBFULLNAME and DEBEMAIL.")
endif()
