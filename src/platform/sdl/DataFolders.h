#pragma once
// Where the game keeps its files on a desktop: SDL's per-user folder for the saves
// (~/.local/share/Gloamvat/Gloamvat on Linux), the application folder with the spare save next to
// it, so losing one keeps the other, and the preferences file inside the first.
#include <string>

class DataFolders {
public:
    std::string persistent;
    std::string application;
    std::string preferences;

    // An empty XDG_DATA_HOME or HOME counts as unset, as the desktop's folder rules say; SDL would
    // otherwise build its folder from the root ("/Gloamvat/Gloamvat"). Without either, the files go
    // under the current folder, and the log says so.
    static DataFolders Choose();
    // Unsets XDG_DATA_HOME and HOME where they are set but empty.
    static void ForgetEmptyFolderVariables();
};
