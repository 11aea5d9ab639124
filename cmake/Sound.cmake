# The `sounds` target renders every score in assets/sound to resources/sound/NAME.wav.

find_program(ABC2MIDI_PROGRAM abc2midi REQUIRED)
find_program(FLUIDSYNTH_PROGRAM fluidsynth REQUIRED)
find_program(SOX_PROGRAM sox REQUIRED)
find_file(CRUMBLETON_SOUNDFONT TimGM6mb.sf2
    PATHS /usr/share /usr/local/share
    PATH_SUFFIXES sounds/sf2 soundfonts
    DOC "The General MIDI instruments that play the scores"
    REQUIRED)

set(score_folder ${PROJECT_SOURCE_DIR}/assets/sound)
set(sound_folder ${CMAKE_BINARY_DIR}/resources/sound)
set(render_script ${PROJECT_SOURCE_DIR}/tools/sound/render.sh)

file(GLOB scores CONFIGURE_DEPENDS ${score_folder}/*.abc)
set(rendered_sounds)
foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    add_custom_command(
        OUTPUT ${sound_folder}/${name}.wav
        COMMAND ${render_script} ${score} ${CRUMBLETON_SOUNDFONT} ${sound_folder}/${name}.wav
        DEPENDS ${score} ${render_script}
        COMMENT "Rendering ${name}.wav"
        VERBATIM)
    list(APPEND rendered_sounds ${sound_folder}/${name}.wav)
endforeach()
add_custom_target(sounds ALL DEPENDS ${rendered_sounds})
