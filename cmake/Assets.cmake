# Generated assets: the built-in voices (espeak-ng) and the sounds (sox), made by the
# committed scripts into ${CMAKE_BINARY_DIR}/assets, the folder that
# perico::AssetFolder::generated() names. Nothing is downloaded. A missing tool stops
# the configuration; a voice that cannot be made, or a spoken item of the content that
# the voice list lacks, stops the build.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(PERICO_ESPEAK_NG espeak-ng REQUIRED)
find_program(PERICO_SOX sox REQUIRED)

set(perico_generated_assets ${CMAKE_BINARY_DIR}/assets)
set(perico_voice_list ${CMAKE_SOURCE_DIR}/Assets/voices/voces.txt)
file(GLOB perico_content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Assets/content/*.json)

# The voices are the lines of the voice list, in two variants (es-ES and es-419),
# each an Ogg Vorbis file beside the WAV master it was made from (kept in the build
# tree only, for the test that compares them). The script keeps a record of what it
# made and remakes only what changed; a file that has gone missing is made again.
set(perico_voice_masters ${CMAKE_BINARY_DIR}/voice-masters)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${perico_voice_list})
execute_process(
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/make-voices
          --list ${perico_voice_list} --out ${perico_generated_assets}/voices
          --masters ${perico_voice_masters} --print-outputs
  OUTPUT_VARIABLE perico_voices OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" perico_voices "${perico_voices}")
add_custom_command(
  OUTPUT ${perico_voices}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/make-voices
          --list ${perico_voice_list}
          --content ${CMAKE_SOURCE_DIR}/Assets/content
          --out ${perico_generated_assets}/voices
          --masters ${perico_voice_masters}
          --espeak ${PERICO_ESPEAK_NG} --sox ${PERICO_SOX}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/make-voices ${perico_voice_list} ${perico_content_files}
  COMMENT "Making the built-in voices with espeak-ng (es-ES and es-419)"
  VERBATIM)

# The sounds likewise: Ogg Vorbis in assets/sounds, their WAV masters in sound-masters.
set(perico_sound_names boton toque acierto error moneda musica)
set(perico_sound_masters ${CMAKE_BINARY_DIR}/sound-masters)
list(TRANSFORM perico_sound_names PREPEND ${perico_generated_assets}/sounds/ OUTPUT_VARIABLE perico_sounds)
list(TRANSFORM perico_sounds APPEND .ogg)
list(TRANSFORM perico_sound_names PREPEND ${perico_sound_masters}/ OUTPUT_VARIABLE perico_sound_wavs)
list(TRANSFORM perico_sound_wavs APPEND .wav)
list(APPEND perico_sounds ${perico_sound_wavs})
add_custom_command(
  OUTPUT ${perico_sounds}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/make-sounds
          --out ${perico_generated_assets}/sounds --masters ${perico_sound_masters} --sox ${PERICO_SOX}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/make-sounds
  COMMENT "Making the sounds and the soundtrack with sox"
  VERBATIM)

add_custom_target(perico_assets ALL DEPENDS ${perico_voices} ${perico_sounds})
add_dependencies(perico_platform perico_assets)
