# Installing like a desktop app: `cmake --install` (or `make install PREFIX=...`) puts
# the two programs in bin/, the content, pictures, voices and sounds in
# share/perico/ (where perico::AssetFolder finds them beside bin/), the menu entry,
# icons, AppStream metadata and manual pages where a desktop looks for them.
# `make package` makes a Debian package of the same tree through CPack.

include(GNUInstallDirs)

# The maker's identity and pages; the addresses are stand-ins on a reserved domain,
# like those of the app's outside services.
set(PERICO_APP_ID "example.perico.Perico")
set(PERICO_HOMEPAGE "https://perico.example/")
set(PERICO_CONTACT "The Perico developers <hola@perico.example>")
set(PERICO_RELEASE_DATE "2026-12-24")
set(PERICO_CHANGELOG_DATE "Thu, 24 Dec 2026 12:00:00 +0000")
set(PERICO_SUMMARY "Learn to read Spanish by syllables with a talking parrot")

set(perico_share ${CMAKE_INSTALL_DATADIR}/perico)
set(perico_packaging ${CMAKE_SOURCE_DIR}/packaging)
set(perico_staged ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS perico perico-store RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Assets/content ${CMAKE_SOURCE_DIR}/Assets/art ${CMAKE_SOURCE_DIR}/Assets/privacidad
        DESTINATION ${perico_share} PATTERN "README.md" EXCLUDE)
install(DIRECTORY ${perico_generated_assets}/voices ${perico_generated_assets}/sounds
        DESTINATION ${perico_share} PATTERN ".made.json" EXCLUDE)

# The menu entry and the metadata, with the id and version filled in.
configure_file(${perico_packaging}/linux/perico.desktop.in ${perico_staged}/${PERICO_APP_ID}.desktop @ONLY)
configure_file(${perico_packaging}/linux/perico.metainfo.xml.in
               ${perico_staged}/${PERICO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${perico_staged}/${PERICO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${perico_staged}/${PERICO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons at the theme's standard sizes, drawn from the app's own SVG by the engine.
set(perico_icon_sizes 16 24 32 48 64 128 256 512)
set(perico_icon_svg ${CMAKE_SOURCE_DIR}/Assets/art/icono.svg)
set(perico_icons)
foreach(size ${perico_icon_sizes})
  list(APPEND perico_icons ${perico_staged}/icons/${size}x${size}/apps/perico.png)
endforeach()
add_custom_command(
  OUTPUT ${perico_icons}
  COMMAND render-icon ${perico_icon_svg} ${perico_staged}/icons ${perico_icon_sizes}
  DEPENDS render-icon ${perico_icon_svg}
  COMMENT "Drawing the app icon at the theme's sizes"
  VERBATIM)
install(DIRECTORY ${perico_staged}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${perico_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME perico.svg)

# Manual pages and the package's changelog, compressed as Debian wants them
# (gzip -n: no name or time stamp, so the files are the same on every build).
find_program(PERICO_GZIP gzip REQUIRED)
set(perico_compressed)
function(perico_gzipped template output)
  configure_file(${template} ${perico_staged}/${output} @ONLY)
  add_custom_command(
    OUTPUT ${perico_staged}/${output}.gz
    COMMAND ${PERICO_GZIP} -9 -n -f -k ${perico_staged}/${output}
    DEPENDS ${template}
    VERBATIM)
  set(perico_compressed ${perico_compressed} ${perico_staged}/${output}.gz PARENT_SCOPE)
endfunction()
perico_gzipped(${perico_packaging}/man/perico.1.in perico.1)
perico_gzipped(${perico_packaging}/man/perico-store.1.in perico-store.1)
perico_gzipped(${perico_packaging}/debian/changelog.in changelog)
install(FILES ${perico_staged}/perico.1.gz ${perico_staged}/perico-store.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${perico_staged}/changelog.gz ${perico_packaging}/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

add_custom_target(perico_install_files ALL DEPENDS ${perico_icons} ${perico_compressed})

# The Debian package: perico_<version>_<arch>.deb, its library dependencies found by
# dpkg-shlibdeps, plus the fonts the app draws its text with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME perico)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${PERICO_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PERICO_SUMMARY})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PERICO_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-dejavu-core, fonts-sil-andika")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The extended description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Perico teaches young Spanish-speaking children to read, one syllable at a
time. A talking parrot guides the child through forty lessons under the eight
planets, each with a Listen, an Order and a Write test. There is letter
tracing, the multiplication tables, four mini games earned with coins, and a
lesson editor in which a parent records the lessons in their own voice.
Everything stays on the computer: no account, no network.")
include(CPack)
