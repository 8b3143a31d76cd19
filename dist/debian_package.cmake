# The Debian package: `cpack -G DEB` in the build folder writes tolvarenk_VERSION_ARCH.deb,
# with the dependencies worked out from the programs' shared libraries (dpkg-shlibdeps).

set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tolvarenk)

# The copyright file in the format Debian reads, from the licences as they stand in the tree
# (LICENSE, font-licence.txt): each from its first "Permission", its lines indented by one
# space and its blank lines written " .".
function(tolv_licence_for_debian file out)
  file(READ ${file} text)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  string(FIND "${text}" "Permission" start)
  string(SUBSTRING "${text}" ${start} -1 text)
  string(STRIP "${text}" text)
  string(REPLACE "\n\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  set(${out} " ${text}" PARENT_SCOPE)
endfunction()
tolv_licence_for_debian(${PROJECT_SOURCE_DIR}/LICENSE TOLV_GAME_LICENCE)
tolv_licence_for_debian(${CMAKE_CURRENT_SOURCE_DIR}/font-licence.txt TOLV_FONT_LICENCE)
configure_file(copyright.in copyright @ONLY)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/changelog > ${changelog}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/changelog)
add_custom_target(tolvarenk_changelog ALL DEPENDS ${changelog})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${changelog} DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvarenk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TOLV_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics game of vessels that split and go their own ways")
# Lines of at most 80 characters, as the package tools show them.
set(CPACK_PACKAGE_DESCRIPTION "\
Each panel on the screen is a vessel: a square field walled in, where rigid
polygon rocks drift, collide and push. In every vessel a little triangle plays
by itself, steering toward the nearest target and firing, while targets drift
in from the edges, ever faster as the score rises.
.
You play with the vessels, not the triangle: click a panel to split its vessel
into two copies that soon go their own ways, right-click to remove one, and
watch how many points the row of vessels can gather before the first game
ends.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TOLV_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL and libepoxy open the OpenGL libraries at run time, so no linked library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1")
include(CPack)
