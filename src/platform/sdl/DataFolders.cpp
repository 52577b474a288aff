/*
 * Works out the game's three storage paths. The environment is tidied before SDL is asked for its
 * folder, since SDL reads those variables, and the other two paths are derived from the first.
 */
#include "platform/sdl/DataFolders.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"

void DataFolders::ForgetEmptyFolderVariables() {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
        const char* value = std::getenv(name);
        if (value && !*value) unsetenv(name);
    }
}

DataFolders DataFolders::Choose() {
    ForgetEmptyFolderVariables();
    DataFolders folders;
    std::filesystem::path persistent;
    if (char* pref = SDL_GetPrefPath("Gloamvat", "Gloamvat")) {
        persistent = pref;
        SDL_free(pref);
    } else {
        const std::string why = SDL_GetError();
        std::error_code ignored;
        persistent = std::filesystem::current_path(ignored) / "GloamvatData" / "Gloamvat";
        Log::Write("WARNING! no user data folder (" + why + "); saving under " + persistent.string());
    }
    // The game appends "/file" to these, so they end without a separator.
    persistent = persistent.lexically_normal();
    // A path such as "a/b/" has an empty file name, and its parent is "a/b". Without this step the
    // application folder would land inside the persistent one instead of beside it.
    if (!persistent.has_filename()) persistent = persistent.parent_path();
    folders.persistent = persistent.string();
    folders.application = (persistent.parent_path() / "ApplicationData").string();
    folders.preferences = (persistent / "preferences.txt").string();
    return folders;
}
