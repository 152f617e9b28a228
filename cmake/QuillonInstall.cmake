# Installation into the usual prefix layout and the Debian package.
#
#   bin/                                 quillon, quillon-cli
#   share/applications/                  the desktop entry
#   share/metainfo/                      the AppStream metainfo
#   share/icons/hicolor/<size>/apps/     the application icon (SVG and PNG sizes)
#   share/quillon/                       Readme.txt, whatsnew.txt
#
# The desktop program finds its text files in ../share/quillon/ next to its bin/ folder, so
# any prefix works (see ShippedFilePath).
include(GNUInstallDirs)

set(QUILLON_APP_ID io.github.quillonpro.QuillonPro)
set(QUILLON_ICON_SIZES 16 22 24 32 48 64 128 256)
set(quillon_res ${PROJECT_SOURCE_DIR}/resources)

if(TARGET quillon-cli)
  install(TARGETS quillon-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES ${quillon_res}/Readme.txt ${quillon_res}/whatsnew.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quillon)

if(TARGET quillon)
  install(TARGETS quillon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${quillon_res}/desktop/${QUILLON_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${quillon_res}/desktop/${QUILLON_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${quillon_res}/icons/${QUILLON_APP_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size IN LISTS QUILLON_ICON_SIZES)
    install(FILES ${quillon_res}/icons/quillon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${QUILLON_APP_ID}.png)
  endforeach()
endif()

# cpack -G DEB --config <build>/CPackConfig.cmake  ->  quillon-pro_<version>_<arch>.deb
set(CPACK_PACKAGE_NAME quillon-pro)
set(CPACK_PACKAGE_VENDOR "The Quillon Pro developers")
set(CPACK_PACKAGE_CONTACT "Quillon Pro maintainers <maintainers@users.noreply.c-seed-8441f5a1.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Scientific calculator with a paper trail")
set(CPACK_PACKAGE_DESCRIPTION
    "Quillon Pro is a desktop scientific calculator that writes every number, operator, "
    "function and result as a line on a paper trail that can be annotated, copied, saved "
    "and printed. Includes the command-line calculator quillon-cli.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Qt platform plugins are loaded at run time, so no library dependency names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
include(CPack)
