set(platform_only_headers SDL2/SDL.h SDL.h sqlite3.h curl/curl.h pugixml.hpp sodium.h)

# Nearly every source includes these; parsed once, they make the build much shorter.
set(common_headers <algorithm> <any> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <string> <vector>
    <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/trigonometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

# add_layer(<target> FOLDERS <folders under src>... FORBID <folders under src, or library headers>...)
#
# A library of the sources in those folders. Each forbidden header is shadowed by one that only holds an error, so a
# layer that reaches upward, or past the platform, does not compile.
function(add_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;FORBID")
    list(TRANSFORM layer_FOLDERS REPLACE "(.+)" "src/\\1/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${layer_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_precompile_headers(${target} PRIVATE ${common_headers})

    set(shadows ${CMAKE_BINARY_DIR}/forbidden/${target})
    foreach(forbidden ${layer_FORBID})
        if(forbidden MATCHES "\\.")
            set(headers ${forbidden})
        else()
            file(GLOB_RECURSE headers RELATIVE ${CMAKE_SOURCE_DIR}/src src/${forbidden}/*.h)
        endif()
        foreach(header ${headers})
            file(CONFIGURE OUTPUT ${shadows}/${header} CONTENT "#error \"The ${target} layer may not include ${header}\"\n")
        endforeach()
    endforeach()
    target_include_directories(${target} BEFORE PRIVATE ${shadows})
endfunction()
