# Installing and packaging.
#
# <prefix>/lib/tovirk/   the program folder: tovirk with Beeld/, Geluid/ and Data/ beside it
# <prefix>/bin/tovirk    launcher that starts it from that folder (music and owl are found there)
# <prefix>/share/...     menu entry, icons, AppStream metainfo
#
# `cpack -G DEB` in the build folder makes tovirk_<version>_<arch>.deb for Debian 12.

set(TOVIRK_INSTALL_DIR lib/tovirk)
set(TOVIRK_APP_ID org.example.tovirk)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS tovirk RUNTIME DESTINATION ${TOVIRK_INSTALL_DIR})
include(${CMAKE_SOURCE_DIR}/cmake/Assets.cmake)
foreach(f ${TOVIRK_ASSET_NAMES})
  if(NOT f STREQUAL "Data/scores1.dat")
    get_filename_component(folder ${f} DIRECTORY)
    install(FILES ${TOVIRK_ASSETS_DIR}/${f} DESTINATION ${TOVIRK_INSTALL_DIR}/${folder})
  endif()
endforeach()
# Installing again over an install in a home folder must not wipe the top-10 played there, so the
# empty table goes in only when there is none (a package is always staged afresh, so it has one).
install(CODE "
  set(_scores \"\${CMAKE_INSTALL_PREFIX}/${TOVIRK_INSTALL_DIR}/Data/scores1.dat\")
  if(EXISTS \"\$ENV{DESTDIR}\${_scores}\")
    message(STATUS \"Kept: \$ENV{DESTDIR}\${_scores}\")
  else()
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${TOVIRK_INSTALL_DIR}/Data\" TYPE FILE
         FILES \"${TOVIRK_ASSETS_DIR}/Data/scores1.dat\")
  endif()")

install(PROGRAMS ${CMAKE_SOURCE_DIR}/packaging/tovirk.sh DESTINATION bin RENAME tovirk)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${TOVIRK_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${TOVIRK_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${TOVIRK_ASSETS_DIR}/icons/hicolor DESTINATION share/icons)

set(CPACK_PACKAGE_NAME tovirk)
set(CPACK_PACKAGE_VENDOR QUERNO)
set(CPACK_PACKAGE_CONTACT "QUERNO <tovirk@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exercises for young children: sequences of numbers and letters")
set(CPACK_PACKAGE_DESCRIPTION
    "Tovirk is a small exercise program for young children, in Dutch. A child works through
a series of exercises: nine numbers or letters in a row with one missing, to be typed
in. With music, sounds, pictures, a help text and a top 10 kept for each user.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.org/tovirk/)
# The libraries the executable links on Debian 12 (written out, so packaging needs no `file` tool),
# the audio libraries it opens by name once the splash is up (SDL2, SDL2_mixer, FluidSynth), then
# what it reads at run time: the SoundFont, the fonts its layout was made for, and Qt's Dutch button
# texts, and the Dutch voice (eSpeak NG is opened by name too). libwayland-client asks a Wayland
# compositor for its seat before Qt starts. The answers are kept through Qt SQL's SQLite driver, a
# plugin of its own. Qt's xcb and offscreen plugins come with libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1 (>= 3.0), libqt6core6 (>= 6.4.0), libqt6gui6 (>= 6.4.0), libqt6widgets6 (>= 6.4.0), libqt6sql6 (>= 6.4.0), libqt6sql6-sqlite, libsdl2-2.0-0 (>= 2.0.12), libsdl2-mixer-2.0-0 (>= 2.6.0), libfluidsynth3 (>= 2.0.5), timgm6mb-soundfont, fonts-liberation, qt6-translations-l10n, libespeak-ng1 (>= 1.50), espeak-ng-data, libwayland-client0 (>= 1.20)")
# The MBROLA Dutch voices sound far more natural and are taken when present, but they are non-free:
# a package of the main archive may only suggest them.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "mbrola-nl2 | mbrola-nl3")
# Qt's Wayland plugin lets Tovirk run as a Wayland client; without it Qt falls back to XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_GENERATOR DEB)
include(CPack)
