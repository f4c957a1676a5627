# The web app: build/web/ holds index.html, perico.js/perico.wasm, perico.data (the
# assets but the voices and the school letters, and the app's font, as a preloaded
# package), in packages/ one package of voices per variant (a visit loads the one it
# speaks) and one of the school letters (loaded once they are chosen), the manifest
# with the icons, and the service worker that caches it. Any static web server can serve it.

set(PERICO_WEB_OUT ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the web app is written")
set(perico_web ${CMAKE_SOURCE_DIR}/web)

file(GLOB web_app_sources CONFIGURE_DEPENDS app/web/*.cpp)
add_executable(perico ${web_app_sources})
target_compile_options(perico PRIVATE ${PERICO_WARNINGS})
target_link_libraries(perico PRIVATE perico_tree)
set_target_properties(perico PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PERICO_WEB_OUT} SUFFIX ".js")

# The files the app reads, at the places it looks for them: an installed copy's
# share/perico (beside the "/" that SDL gives as the program's folder) and the font
# package's own path.
set(perico_font_dir /usr/share/fonts/opentype/comic-neue)
set(perico_reader_font_dir /usr/share/fonts/truetype/andika)
set(perico_packaged
  ${CMAKE_SOURCE_DIR}/Assets/content@/share/perico/content
  ${CMAKE_SOURCE_DIR}/Assets/art@/share/perico/art
  ${perico_generated_assets}/sounds@/share/perico/sounds)
set(perico_reader_fonts "")
foreach(style Regular Bold Italic BoldItalic)
  list(APPEND perico_packaged ${perico_font_dir}/ComicNeue-${style}.otf@${perico_font_dir}/ComicNeue-${style}.otf)
  list(APPEND perico_reader_fonts ${perico_reader_font_dir}/Andika-${style}.ttf@${perico_reader_font_dir}/Andika-${style}.ttf)
endforeach()
list(TRANSFORM perico_packaged PREPEND "--preload-file=")

target_link_options(perico PRIVATE
  ${perico_packaged} --exclude-file=*.made.json --exclude-file=*README.md
  --pre-js=${perico_web}/perico-pre.js
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=8388608
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sINVOKE_RUN=0 -sEXIT_RUNTIME=0
  "-sEXPORTED_RUNTIME_METHODS=['callMain','ccall','FS']"
  # SDL's audio calls these from its JavaScript (a file: "$" would reach the shell).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${perico_web}/library-functions.json)
set_property(TARGET perico APPEND PROPERTY LINK_DEPENDS ${perico_web}/perico-pre.js)
add_dependencies(perico perico_assets)

# The packages a visit loads only when the app asks for them (web/perico-pre.js):
# packages/<name>.data and the list of its files (.json), placed at the same paths in
# the virtual folders as an installed copy has them.
set(perico_web_packages "")
function(perico_web_package name)
  set(package ${PERICO_WEB_OUT}/packages/${name})
  set(packager_js ${CMAKE_BINARY_DIR}/packages/${name}.js)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PRELOAD;DEPENDS")
  add_custom_command(
    OUTPUT ${package}.data ${package}.json
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PERICO_WEB_OUT}/packages ${CMAKE_BINARY_DIR}/packages
    COMMAND ${Python3_EXECUTABLE} ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${package}.data
            --preload ${arg_PRELOAD} --separate-metadata --js-output=${packager_js}
    COMMAND ${CMAKE_COMMAND} -E copy ${packager_js}.metadata ${package}.json
    DEPENDS ${arg_DEPENDS}
    COMMENT "Packing ${name} for the web"
    VERBATIM)
  set(perico_web_packages ${perico_web_packages} ${package}.data ${package}.json PARENT_SCOPE)
endfunction()
# The voices, one package per variant, at share/perico/voices/<variant>.
foreach(variant es-ES es-419)
  perico_web_package(voces-${variant} PRELOAD ${perico_generated_assets}/voices/${variant}@/share/perico/voices/${variant}
                     DEPENDS ${perico_voices})
endforeach()
# The school letters (Andika, 2.8 MB), fetched once a parent chooses them.
string(REGEX REPLACE "@[^;]*" "" perico_reader_font_files "${perico_reader_fonts}")
perico_web_package(letra-andika PRELOAD ${perico_reader_fonts} DEPENDS ${perico_reader_font_files})

# The manifest's and the home screen's PNG icons, drawn from the app's SVG by the
# engine as the desktop's are (tools/render-icon, built here to run in node): 192
# and 512 px as the app shows its icon, and full-bleed squares (the rounded corners
# filled) where the system cuts its own shape: the maskable icon and iOS's 180 px.
add_executable(perico_render_icon ${CMAKE_SOURCE_DIR}/tools/render-icon/main.cpp)
target_compile_options(perico_render_icon PRIVATE ${PERICO_WARNINGS})
target_link_libraries(perico_render_icon PRIVATE perico_platform)
set_target_properties(perico_render_icon PROPERTIES OUTPUT_NAME render-icon SUFFIX ".js")
# One file: the wasm inside the script, since this toolchain fetches a wasm file with
# node's fetch, which takes no file paths.
target_link_options(perico_render_icon PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1
                    -sEXIT_RUNTIME=1)
find_program(PERICO_NODE NAMES node nodejs REQUIRED)
set(perico_icon_svg ${CMAKE_SOURCE_DIR}/Assets/art/icono.svg)
set(perico_square_icon_svg ${CMAKE_BINARY_DIR}/icons/icono-cuadrado.svg)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${perico_icon_svg})
file(READ ${perico_icon_svg} perico_icon_text)
set(perico_rounded_background "rx=\"110\" fill=\"url(#gFondo)\"")
string(FIND "${perico_icon_text}" "${perico_rounded_background}" perico_background_at)
if(perico_background_at EQUAL -1)
  message(FATAL_ERROR "${perico_icon_svg} has no rounded background (${perico_rounded_background}) to square")
endif()
string(REPLACE "${perico_rounded_background}" "fill=\"url(#gFondo)\"" perico_icon_text "${perico_icon_text}")
file(WRITE ${perico_square_icon_svg}.new "${perico_icon_text}")
file(COPY_FILE ${perico_square_icon_svg}.new ${perico_square_icon_svg} ONLY_IF_DIFFERENT)
set(perico_web_icons ${PERICO_WEB_OUT}/icono-192.png ${PERICO_WEB_OUT}/icono-512.png
    ${PERICO_WEB_OUT}/icono-maskable-512.png ${PERICO_WEB_OUT}/apple-touch-icon.png)
add_custom_command(
  OUTPUT ${perico_web_icons}
  COMMAND ${PERICO_NODE} $<TARGET_FILE:perico_render_icon> ${perico_icon_svg}
          ${CMAKE_BINARY_DIR}/icons/redondo 192 512
  COMMAND ${PERICO_NODE} $<TARGET_FILE:perico_render_icon> ${perico_square_icon_svg}
          ${CMAKE_BINARY_DIR}/icons/cuadrado 180 512
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/icons/redondo/192x192/apps/perico.png ${PERICO_WEB_OUT}/icono-192.png
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/icons/redondo/512x512/apps/perico.png ${PERICO_WEB_OUT}/icono-512.png
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/icons/cuadrado/512x512/apps/perico.png
          ${PERICO_WEB_OUT}/icono-maskable-512.png
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/icons/cuadrado/180x180/apps/perico.png
          ${PERICO_WEB_OUT}/apple-touch-icon.png
  DEPENDS perico_render_icon ${perico_icon_svg} ${perico_square_icon_svg}
  COMMENT "Drawing the web app's icons"
  VERBATIM)

# The page, the manifest and the pictures beside the program, then the service worker
# with the list of files and a version made from their contents.
file(GLOB perico_web_pages CONFIGURE_DEPENDS ${perico_web}/*.html ${perico_web}/*.webmanifest)
set(perico_web_pictures ${CMAKE_SOURCE_DIR}/Assets/art/icono.svg ${CMAKE_SOURCE_DIR}/Assets/art/perico/perico.svg)
file(GLOB perico_privacy_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Assets/privacidad/*)
set(perico_font_licences ${CMAKE_CURRENT_BINARY_DIR}/licencias/fonts-comic-neue.txt
    ${CMAKE_CURRENT_BINARY_DIR}/licencias/fonts-sil-andika.txt)
foreach(package fonts-comic-neue fonts-sil-andika)
  configure_file(/usr/share/doc/${package}/copyright ${CMAKE_CURRENT_BINARY_DIR}/licencias/${package}.txt COPYONLY)
endforeach()
add_custom_command(
  OUTPUT ${PERICO_WEB_OUT}/sw.js
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${perico_web_pages} ${perico_web_pictures} ${PERICO_WEB_OUT}
  # The privacy page, which the app opens in a tab of its own: the desktop's, saying
  # where a browser keeps the data and what it fetches.
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PERICO_WEB_OUT}/privacidad
  COMMAND ${CMAKE_COMMAND} -DPAGE=${CMAKE_SOURCE_DIR}/Assets/privacidad/politica.html
          -DSECTIONS=${perico_web}/privacidad/secciones-del-navegador.html -DOUT=${PERICO_WEB_OUT}/privacidad/politica.html
          -P ${CMAKE_SOURCE_DIR}/cmake/WebPrivacyPage.cmake
  # The fonts travel with the app: their licences go with them.
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PERICO_WEB_OUT}/licencias
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${perico_font_licences} ${PERICO_WEB_OUT}/licencias
  COMMAND ${CMAKE_COMMAND} -DOUT=${PERICO_WEB_OUT} -DTEMPLATE=${perico_web}/sw.js.in
          -P ${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake
  DEPENDS perico ${perico_web_pages} ${perico_web_pictures} ${perico_web}/sw.js.in ${perico_privacy_files}
          ${perico_web_packages} ${perico_web_icons} ${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake
          ${perico_web}/privacidad/secciones-del-navegador.html ${CMAKE_SOURCE_DIR}/cmake/WebPrivacyPage.cmake
          ${perico_font_licences}
  COMMENT "Writing the web app's page and service worker"
  VERBATIM)
add_custom_target(perico_web ALL DEPENDS ${PERICO_WEB_OUT}/sw.js)

# The web benchmarks' floor (bench/web): a bare SDL2 page, in build/web-bench/.
set(PERICO_WEB_BENCH_OUT ${CMAKE_SOURCE_DIR}/build/web-bench)
add_executable(perico_bare_page EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/web/bare_page.cpp)
target_compile_options(perico_bare_page PRIVATE ${PERICO_WARNINGS})
target_link_libraries(perico_bare_page PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_TTF PkgConfig::SDL2_IMAGE ZLIB::ZLIB)
set_target_properties(perico_bare_page PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PERICO_WEB_BENCH_OUT}
                      OUTPUT_NAME bare SUFFIX ".js")
target_link_options(perico_bare_page PRIVATE
  --preload-file=${CMAKE_SOURCE_DIR}/Assets/art/perico/perico.svg@/perico.svg
  --preload-file=${perico_font_dir}/ComicNeue-Regular.otf@/font.otf
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINVOKE_RUN=0 "-sEXPORTED_RUNTIME_METHODS=['callMain']"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${perico_web}/library-functions.json)
add_custom_command(TARGET perico_bare_page POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/bench/web/bare.html ${PERICO_WEB_BENCH_OUT}
  VERBATIM)
