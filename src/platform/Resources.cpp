/*
 * Builds resource paths from the program's own folder and reads the files as text.
 */
#include "platform/Resources.h"

#include <SDL.h>

#include "platform/storage/Files.h"

std::string Resources::path(std::string_view name) {
    static const std::string folder = [] {
        char* programFolder = SDL_GetBasePath();
        // SDL's folder ends with a separator. If SDL returns null, the path becomes relative to
        // the working directory.
        std::string result = std::string(programFolder ? programFolder : "") + "../resources/";
        SDL_free(programFolder);
        return result;
    }();
    return folder + std::string(name);
}

std::optional<std::string> Resources::text(std::string_view name) {
    return Files::read(path(name));
}
