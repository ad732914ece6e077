# Installs the game into a standard prefix: the executable in bin/, its
# content in share/plenkor/ (the game looks there, relative to its own file,
# so the tree can be moved), and the desktop's entry, icons, metadata and
# manual. The layout is fixed rather than taken from GNUInstallDirs because
# the executable finds its content by this relative path.
set(PLENKOR_APP_ID org.plenkor.Plenkor)
set(PLENKOR_DIST_DIR ${PROJECT_SOURCE_DIR}/dist)

configure_file(${PLENKOR_DIST_DIR}/${PLENKOR_APP_ID}.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/dist/${PLENKOR_APP_ID}.metainfo.xml @ONLY)
configure_file(${PLENKOR_DIST_DIR}/plenkor.6.in ${PROJECT_BINARY_DIR}/dist/plenkor.6 @ONLY)

install(TARGETS plenkor RUNTIME DESTINATION bin)
install(DIRECTORY ${PLENKOR_CONTENT_DIR}/ DESTINATION share/plenkor
  PATTERN "replays" EXCLUDE)
install(FILES ${PLENKOR_DIST_DIR}/${PLENKOR_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/dist/${PLENKOR_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${PLENKOR_DIST_DIR}/icons/hicolor DESTINATION share/icons)
install(FILES ${PROJECT_BINARY_DIR}/dist/plenkor.6 DESTINATION share/man/man6)
