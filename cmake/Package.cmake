# A Debian package of the installed tree (cpack -G DEB in a build tree, or
# scripts/package.sh). The shared libraries' packages are found by
# dpkg-shlibdeps; the fonts are read from their Debian locations at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plenkor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Plenkor developers")
set(CPACK_PACKAGE_CONTACT "The Plenkor developers <developers@plenkor.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "isometric puzzle game in a supermarket")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A shopper pushes a trolley through a supermarket.
 Each swipe sets it sliding cell by cell until the way ahead is blocked.
 Collect the shopping list, dodge the hazards and walk into the open till.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Latin languages draw with DejaVu Sans, Chinese with WenQuanYi Micro Hei.
# The picture, text and sound libraries are opened at run time (dlopen),
# where dpkg-shlibdeps cannot see them: 2.6 is the first picture library that
# rasterises SVG at a size and the first mixer with a master volume, 2.20 the
# first text library with wrapped alignment, script and direction.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-wqy-microhei, libsdl2-image-2.0-0 (>= 2.6.0), libsdl2-ttf-2.0-0 (>= 2.20.0), libsdl2-mixer-2.0-0 (>= 2.6.0)")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
include(CPack)
