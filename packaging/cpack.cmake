# The Debian package: `cpack -G DEB` in the build directory.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numbrio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Numbrio developers")
set(CPACK_PACKAGE_CONTACT "The Numbrio developers <numbrio@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "timed mental arithmetic practice for primary-school pupils")
# Debian's control file wants the long description wrapped below 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "Numbrio gives a primary-school pupil a set of arithmetic questions to
answer against the clock, grades the answers, shows a short report and
lists the wrong answers for review. Its interface is in simplified Chinese.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_NUMBRIO_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_like_debian.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Numbrio developers <numbrio@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps (from dpkg-dev) finds the Qt and C++ runtime libraries; the
# xcb platform plugin ships in libqt6gui6, which that list already holds.
# The fonts are loaded by name at run time, so no library link shows them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-liberation")

include(CPack)
