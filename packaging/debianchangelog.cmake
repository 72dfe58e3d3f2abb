# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack while it installs the package's files: Debian's changelog, signed by
# the package's maintainer, compressed as Debian wants it (gzip -9n: no name, no time).
set(PACKAGER "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
set(RELEASE_DATE "${CPACK_TESSELLINO_RELEASE_DATE}")
set(VERSION "${CPACK_PACKAGE_VERSION}")
set(doc "$ENV{DESTDIR}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_TESSELLINO_DOCDIR}")
file(MAKE_DIRECTORY "${doc}")
configure_file("${CPACK_TESSELLINO_CHANGELOG}" "${doc}/changelog" @ONLY)
execute_process(COMMAND gzip -9nf "${doc}/changelog" RESULT_VARIABLE gzipped)
if(NOT gzipped EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${doc}/changelog")
endif()
