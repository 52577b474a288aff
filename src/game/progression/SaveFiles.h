#pragma once
// The three copies of the player record on disk. A copy that cannot be read counts as missing.
// A copy is replaced safely: the record goes into a temporary file in the same folder, is flushed
// to the storage and then renamed over the old copy, so a crash or a full disk in the middle of a
// save leaves the previous copy whole.
//
// Beside each copy lies its digest ("gameSave.dat.digest", see SaveDigest), written the same way
// and put in place right after the copy; until then the digest's temporary file vouches for the
// new copy, so a kill between the two renames leaves a copy that still loads. A copy whose digest
// does not match counts as damaged; a copy without a digest (from a build before digests) is read
// as it is. A damaged copy is never simply written over: it is first kept beside under a name with
// the time ("gameSave.dat.damaged-20250131-235959"), a few at most, so that the player's progress
// can still be recovered by hand. The functions take folder paths and know nothing of the engine.
#include <array>
#include <string>
#include <vector>

#include "game/progression/PosixSaveFileSystem.h"
#include "game/progression/SerializedGameData.h"

class SaveFiles {
public:
    static constexpr const char* kGameSaveFileName = "/gameSave.dat";
    static constexpr const char* kSpareGameSaveFileName = "/spareGameSave.dat";
    static constexpr const char* kTemporarySuffix = ".tmp";
    static constexpr const char* kDigestSuffix = ".digest";
    static constexpr const char* kKeptDamagedInfix = ".damaged-";
    static constexpr int kCopyCount = 3;
    // Damaged copies kept beside each copy; the oldest goes when another is kept.
    static constexpr int kKeptDamagedCopies = 3;
    // Far above any record the game accepts (see GameDataDefaults' bounds); a larger file is not ours.
    static constexpr size_t kMaxSaveFileBytes = 4 * 1024 * 1024;
    static constexpr size_t kMaxDigestFileBytes = 256;

    // Copy 1: persistent folder + "/gameSave.dat"; copy 2: persistent folder + "/spareGameSave.dat";
    // copy 3: application data folder + "/spareGameSave.dat". "" for an unknown (empty) folder or
    // a copy number other than 1 to 3.
    static std::string PathOfCopy(int copy, const std::string& persistentDataPath,
                                  const std::string& applicationDataPath);

    enum class CopyState {
        Loaded,   // read, checked and padded
        Missing,  // nothing at the path (or the folder is not known)
        Damaged,  // something is there but it is not a record the game accepts
    };
    // Reads the record at `path`, checks it against its digest when there is one and pads its
    // arrays to the game's sizes. `error` says why a copy is missing or damaged.
    static CopyState ReadCopy(const std::string& path, SerializedGameData& record, std::string& error,
                              SaveFileSystem& fileSystem = PosixSaveFileSystem::Shared());
    // ReadCopy that only tells whether the copy loaded.
    static bool LoadCopy(const std::string& path, SerializedGameData& record, std::string& error,
                         SaveFileSystem& fileSystem = PosixSaveFileSystem::Shared());

    // What a save did besides writing the copy.
    struct SaveNotes {
        std::string keptDamagedCopy;              // where the damaged copy it replaced now lies
        std::vector<std::string> removedKeptCopies;  // older kept copies removed to make room
    };
    // Replaces the file at `path` (and its digest) with the record. False, with `error`, when any
    // step fails or the record is beyond what the reader accepts; the copy at `path` then still
    // loads as it did before.
    static bool SaveCopy(const std::string& path, const SerializedGameData& record, std::string& error,
                         SaveFileSystem& fileSystem = PosixSaveFileSystem::Shared(), SaveNotes* notes = nullptr);

    struct LoadResult {
        int copyUsed = 0;  // 1 to 3; 0 when no copy could be read
        SerializedGameData record;
        std::array<CopyState, kCopyCount> states{CopyState::Missing, CopyState::Missing, CopyState::Missing};
        std::array<std::string, kCopyCount> errors;  // why each copy that failed did
    };
    // Tries every copy (always all three) and keeps the first one that loaded.
    static LoadResult LoadFirstReadable(const std::string& persistentDataPath,
                                        const std::string& applicationDataPath,
                                        SaveFileSystem& fileSystem = PosixSaveFileSystem::Shared());

    // The two steps of a safe save that other files of the game (the battle in progress) share:
    // bytes written to `path` and flushed to the storage (removed again on a failure), and a
    // damaged file renamed aside with the time in its name, the oldest beyond a few removed.
    static bool WriteFileFlushed(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error,
                                 SaveFileSystem& fileSystem);
    static bool KeepDamagedCopy(const std::string& path, SaveFileSystem& fileSystem, SaveNotes& notes,
                                std::string& error);

private:
    // ReadCopy that also tells whether the copy was vouched for by a digest still waiting in its
    // temporary file.
    static CopyState ReadCopy(const std::string& path, SerializedGameData& record, std::string& error,
                              SaveFileSystem& fileSystem, bool& pendingDigest);
    // Whether `bytes` and `digest` are what the copy and its digest hold, with no temporary file
    // of an unfinished save beside them.
    static bool CopyOnDiskIs(const std::string& path, const std::vector<uint8_t>& bytes,
                             const std::vector<uint8_t>& digest, SaveFileSystem& fileSystem);
};
