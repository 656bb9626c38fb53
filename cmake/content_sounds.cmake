# The sound effects: tools/sound_synth reads the definitions in
# assets/sounds/sounds.txt and writes fdat/snd/otoNN.wav for every sound number
# defined there (16-bit PCM, mono).
add_executable(cw_sound_synth ${PROJECT_SOURCE_DIR}/tools/sound_synth.cpp)

set(CW_SOUND_DEFS ${PROJECT_SOURCE_DIR}/assets/sounds/sounds.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CW_SOUND_DEFS})
file(STRINGS ${CW_SOUND_DEFS} CW_SOUND_LINES REGEX "^sound[ \t]+[0-9]+")
set(CW_SOUND_OUTPUTS)
foreach(line ${CW_SOUND_LINES})
  string(REGEX REPLACE "^sound[ \t]+([0-9]+).*" "\\1" number "${line}")
  if(number LESS 10)
    set(number 0${number})
  endif()
  list(APPEND CW_SOUND_OUTPUTS ${CW_OUT}/fdat/snd/oto${number}.wav)
endforeach()

add_custom_command(
  OUTPUT ${CW_SOUND_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CW_OUT}/fdat/snd
  COMMAND $<TARGET_FILE:cw_sound_synth> ${CW_SOUND_DEFS} ${CW_OUT}/fdat/snd
  DEPENDS cw_sound_synth ${CW_SOUND_DEFS}
  COMMENT "Synthesising the sound effects"
  VERBATIM)

add_custom_target(cw_sounds DEPENDS ${CW_SOUND_OUTPUTS})
add_dependencies(cw_content cw_sounds)
