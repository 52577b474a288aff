#pragma once
// The three copies of the player record on disk. A copy that cannot be read counts as missing.
// A copy is replaced safely: the record goes into a temporary file in the same folder, is flushed
// to the storage and then renamed over the old copy, so a crash or a full disk in the middle of a
// save leaves the previous copy whole. The functions take folder paths and know nothing of the
// engine.
#include <array>
#include <string>

#include "game/progression/PosixSaveFileSystem.h"
#include "game/progression/SerializedGameData.h"

class SaveFiles {
public:
    static constexpr const char* kGameSaveFileName = "/gameSave.dat";
    static constexpr const char* kSpareGameSaveFileName = "/spareGameSave.dat";
    static constexpr const char* kTemporarySuffix = ".tmp";
    static constexpr int kCopyCount = 3;
    // Far above any real record (a few kilobytes); a larger file is not ours.
    static constexpr size_t kMaxSaveFileBytes = 4 * 1024 * 1024;

    // Copy 1: persistent folder + "/gameSave.dat"; copy 2: persistent folder + "/spareGameSave.dat";
    // copy 3: application data folder + "/spareGameSave.dat". "" for an unknown (empty) folder or
    // a copy number other than 1 to 3.
    static std::string PathOfCopy(int copy, const std::string& persistentDataPath,
                                  const std::string& applicationDataPath);

    // Reads the record at `path` and pads its arrays to the game's sizes. False, with `error`,
    // when the file is missing or is not exactly one readable record.
    static bool LoadCopy(const std::string& path, SerializedGameData& record, std::string& error,
                         SaveFileSystem& fileSystem = PosixSaveFileSystem::Shared());

    // Replaces the file at `path` with the record. False, with `error`, when any step fails;
    // the file at `path` is then as it was before.
    static bool SaveCopy(const std::string& path, const SerializedGameData& record, std::string& error,
                         SaveFileSystem& fileSystem = PosixSaveFileSystem::Shared());

    struct LoadResult {
        int copyUsed = 0;  // 1 to 3; 0 when no copy could be read
        SerializedGameData record;
        std::array<std::string, kCopyCount> errors;  // why each copy that failed did
    };
    // Tries every copy (always all three) and keeps the first one that loaded.
    static LoadResult LoadFirstReadable(const std::string& persistentDataPath,
                                        const std::string& applicationDataPath,
                                        SaveFileSystem& fileSystem = PosixSaveFileSystem::Shared());
};
