#pragma once
// What the player data takes from the platform: the two save folders, the application's version
// text, the locale settings and the file system. The application fills it in before the scene is
// built; tests point it at their own folders.
#include <string>

#include "game/localisation/SystemLanguage.h"
#include "game/progression/SaveFileSystem.h"

class GameDataPlatform {
public:
    std::string persistentDataPath;           // copies 1 and 2; "" when unknown (those copies then fail)
    std::string applicationDataPath;          // copy 3; "" when unknown
    std::string versionText;                  // the application's version text
    SystemLanguage::Environment environment;  // empty: the process's own environment
    SaveFileSystem* fileSystem = nullptr;     // null: the real file system

    SaveFileSystem& FileSystem() const;

    // The settings the game runs with.
    static GameDataPlatform& Current();
};
