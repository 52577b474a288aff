#pragma once
// The files of the battle in progress and of the last finished battle's replay, beside the player
// record. They are written as the save copies are (a temporary file flushed to the storage, then
// renamed over the old one, with a digest beside it put in place the same way), so a kill or a
// full disk in the middle of a write leaves the previous file whole. A file whose digest does not
// match counts as damaged; it is kept aside under a name with the time, as a damaged save copy
// is, and never touches the player record. The functions take paths and know nothing of battles.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/progression/SaveFileSystem.h"

class BattleFile {
public:
    static constexpr const char* kBattleInProgressFileName = "/battleInProgress.json";
    static constexpr const char* kLastBattleReplayFileName = "/lastBattle.replay";
    // A long battle's recording stays far below this; a larger file is not ours.
    static constexpr size_t kMaxFileBytes = 64 * 1024 * 1024;

    // "" for an unknown (empty) folder.
    static std::string PathInFolder(const std::string& folder, const char* fileName);

    enum class State { Loaded, Missing, Damaged };
    // Reads the file and checks it against its digest (or against the digest of a write cut off
    // between its two renames). A file without any digest is damaged: these files never had none.
    static State Read(const std::string& path, std::vector<uint8_t>& bytes, std::string& error, SaveFileSystem& fileSystem);
    // Replaces the file and its digest. False, with `error`, when a step fails; the file then
    // still reads as it did before.
    static bool Write(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error,
                      SaveFileSystem& fileSystem);
    // Renames a damaged file aside ("battleInProgress.json.damaged-20250131-235959") and drops its
    // digest; false, with `error`, when it cannot. `keptAs` tells where it went.
    static bool KeepAside(const std::string& path, std::string& keptAs, std::string& error, SaveFileSystem& fileSystem);
    // Removes the file, its digest and any temporary file of a write cut off.
    static void Remove(const std::string& path, SaveFileSystem& fileSystem);
};
