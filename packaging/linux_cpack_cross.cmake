# CPack's settings for a Debian package of a cross build: dpkg-shlibdeps, which CPack runs, reads
# the architecture whose libraries it looks up from the environment.
set(ENV{DEB_HOST_ARCH} "${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}")
