/*
 * Holds the shared platform settings and falls back to the POSIX file system when none is set.
 */
#include "game/progression/GameDataPlatform.h"

#include "game/progression/PosixSaveFileSystem.h"

SaveFileSystem& GameDataPlatform::FileSystem() const {
    return fileSystem ? *fileSystem : PosixSaveFileSystem::Shared();
}

GameDataPlatform& GameDataPlatform::Current() {
    static GameDataPlatform platform;
    return platform;
}
