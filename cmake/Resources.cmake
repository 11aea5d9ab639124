# The programs look for their resources in ../resources, seen from their own folder.
set(resources ${CMAKE_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${resources}/fonts)
foreach(folder art levels)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${resources}/${folder} SYMBOLIC)
endforeach()

set(font_folders /usr/share/fonts/opentype/cherrybomb /usr/share/fonts/opentype/dosis)
find_file(CRUMBLETON_TITLE_FONT CherryBomb-Regular.otf PATHS ${font_folders} REQUIRED)
find_file(CRUMBLETON_BODY_FONT Dosis-Bold.otf PATHS ${font_folders} REQUIRED)
file(CREATE_LINK ${CRUMBLETON_TITLE_FONT} ${resources}/fonts/title.otf SYMBOLIC)
file(CREATE_LINK ${CRUMBLETON_BODY_FONT} ${resources}/fonts/body.otf SYMBOLIC)

add_custom_target(resources ALL)
include(cmake/Sound.cmake)
add_dependencies(resources sounds)
