# Install layout and the Debian package. `cmake --install` puts the binary in bin/ and the
# game's data in share/fiverooms/; FIVEROOMS_GAMES_LAYOUT switches to games/ and
# share/games/fiverooms/ as Debian does for games.

set(FR_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS fiverooms RUNTIME DESTINATION ${FR_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${FR_INSTALL_DATADIR})
install(FILES ${FR_PACKAGING}/fiverooms.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${FR_PACKAGING}/io.github.fiverooms.FiveRooms.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES assets/pictures/icon/fiverooms.svg DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
foreach(size 48 128 256)
  install(FILES assets/pictures/icon/fiverooms-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps RENAME fiverooms.png)
endforeach()

# Manual page and changelog go in compressed, as Debian wants them (-n: no time stamp, so the
# package is reproducible).
find_program(FR_GZIP gzip REQUIRED)
set(FR_MAN_GZ ${CMAKE_BINARY_DIR}/packaging/fiverooms.6.gz)
set(FR_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${FR_MAN_GZ}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
                   COMMAND ${FR_GZIP} -9nc ${FR_PACKAGING}/fiverooms.6 > ${FR_MAN_GZ}
                   DEPENDS ${FR_PACKAGING}/fiverooms.6 VERBATIM)
add_custom_command(OUTPUT ${FR_CHANGELOG_GZ}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
                   COMMAND ${FR_GZIP} -9nc ${FR_PACKAGING}/changelog > ${FR_CHANGELOG_GZ}
                   DEPENDS ${FR_PACKAGING}/changelog VERBATIM)
add_custom_target(fr_packaging_files ALL DEPENDS ${FR_MAN_GZ} ${FR_CHANGELOG_GZ})
install(FILES ${FR_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${FR_PACKAGING}/copyright ${FR_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/fiverooms)

# --- Debian package: cpack -G DEB in a release build folder ----------------------------------
set(FIVEROOMS_MAINTAINER "The Five Rooms developers <fiverooms@users.noreply.github.com>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGE_NAME fiverooms)
set(CPACK_PACKAGE_VENDOR "The Five Rooms developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "room-escape game in five rooms of an apartment")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/fiverooms/fiverooms")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${FIVEROOMS_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game draws every text in Japanese: any Japanese gothic font will do.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-japanese-gothic")
# The extended description; CPack indents it and turns the empty line into " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "You wake up locked in a five-room apartment. Jump between fixed viewpoints
with the Left, Right and Back buttons or the arrow keys, look closer at
things, turn puzzle dials, pick up and combine items, and escape through the
exit door. Progress is saved as you play.

Every text in the game is Japanese. This build shows no advertisements.")
include(CPack)
