# Installation the Linux way and the Debian package (cpack -G DEB, or scripts/package).
include(GNUInstallDirs)

set(docs_dir ${CMAKE_BINARY_DIR}/share)
# The manual page and the completion are written by the program from its own command tree.
add_custom_command(
  OUTPUT ${docs_dir}/swissteams-cli.1 ${docs_dir}/swissteams-cli.bash
  COMMAND ${CMAKE_COMMAND} -E make_directory ${docs_dir}
  COMMAND sh -c "\"$1\" --man-page > \"$2\" && \"$1\" --bash-completion > \"$3\"" sh
          $<TARGET_FILE:swissteams-cli> ${docs_dir}/swissteams-cli.1 ${docs_dir}/swissteams-cli.bash
  DEPENDS swissteams-cli
  VERBATIM)
add_custom_target(cli_docs ALL DEPENDS ${docs_dir}/swissteams-cli.1 ${docs_dir}/swissteams-cli.bash)
configure_file(data/org.swissteams.SwissTeams.metainfo.xml
               ${docs_dir}/org.swissteams.SwissTeams.metainfo.xml @ONLY)

install(TARGETS swissteams-cli swissteams-scorer-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(SWISSTEAMS_BUILD_GUI)
  install(TARGETS swissteams RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES data/org.swissteams.SwissTeams.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${docs_dir}/org.swissteams.SwissTeams.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/icons/swissteams.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES data/icons/swissteams-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME swissteams.png)
endforeach()
install(FILES ${docs_dir}/swissteams-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${docs_dir}/swissteams-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME swissteams-cli)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME swissteams)
set(CPACK_PACKAGE_VENDOR "SwissTeams")
set(CPACK_PACKAGE_CONTACT "SwissTeams maintainers <maintainers@swissteams.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Scoring of duplicate-bridge Swiss teams events")
set(CPACK_PACKAGE_DESCRIPTION
    "SwissTeams runs a duplicate-bridge Swiss teams event from the first draw to the published\n"
    "results: set-up, squads, the Swiss draw, scores, IMPs and VPs, ranking and reports.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The runtime dependencies come from the libraries the programs link (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
