# The web build (emcmake, Debian's emscripten): the C libraries come from the wasm
# builds that scripts/build-web-deps made from Debian's source packages, never
# from the machine's own libraries nor from emscripten's ports.
set(PERICO_WEB_DEPS ${CMAKE_SOURCE_DIR}/build/web-deps/prefix CACHE PATH "The wasm libraries' prefix")
if(NOT EXISTS ${PERICO_WEB_DEPS}/lib/libSDL2.a)
  message(FATAL_ERROR "no wasm libraries in ${PERICO_WEB_DEPS}: run scripts/build-web-deps (make web does)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${PERICO_WEB_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${PERICO_WEB_DEPS})
set(ENV{PKG_CONFIG_LIBDIR} ${PERICO_WEB_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(OPENSSL_ROOT_DIR ${PERICO_WEB_DEPS})
set(OPENSSL_USE_STATIC_LIBS ON)
set(ZLIB_ROOT ${PERICO_WEB_DEPS})
# stb is headers only, the same for any target: the system's copy serves wasm too
# (its own folder alone, so the system's C headers stay out of the wasm build).
set(STB_INCLUDE_DIRS /usr/include/stb)
if(NOT EXISTS ${STB_INCLUDE_DIRS}/stb_vorbis.h)
  message(FATAL_ERROR "no stb_vorbis.h in ${STB_INCLUDE_DIRS}: install libstb-dev (make deps does)")
endif()

# The engine reports errors with exceptions; emscripten turns them off unless asked.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
