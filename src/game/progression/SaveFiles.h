#pragma once
// The three copies of the player record on disk. A copy is replaced safely: the record goes into a
// temporary file in the same folder, is flushed to the storage and then renamed over the old copy,
// so a crash or a full disk in the middle of a save leaves the previous copy whole.
//
// Beside each copy lies its digest ("gameSave.dat.digest", see SaveDigest), written the same way
// and put in place right after the copy; until then the digest's temporary file vouches for the
// new copy, so a kill between the two renames leaves a copy that still loads. A copy whose
// well-formed digest does not match counts as damaged; a digest file without the digest's form
// (empty, cut short, garbled, a folder) says nothing, so its copy counts as one without a digest,
// as a copy from a build before digests is. A copy whose fields hold values the game cannot use
// counts as damaged too.
//
// At start-up a copy that verifies against its digest is preferred; only when none does, the
// newest copy that reads is taken (two copies that agree byte for byte first), so that progress is
// never given up while any copy can still be read. A damaged copy is never simply written over: it
// is first kept beside under a name with a number the game counts up and the time
// ("gameSave.dat.damaged-0007-20250131-235959"), the newest few at most, so that the player's
// progress can still be recovered by hand. The functions take paths and know nothing of the
// engine; the writing, digest and keeping-aside parts serve any file kept this way.
#include <array>
#include <span>
#include <string>
#include <string_view>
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
    // Damaged copies kept beside each file; the oldest go when another is kept and at start-up.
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
    // What the digest beside a file says of its bytes.
    enum class DigestCheck {
        Verified,  // the digest matches
        Pending,   // the digest's temporary file of a save cut off before its last rename matches
        None,      // no digest, or a file that is not a digest at all
        Mismatch,  // a well-formed digest of other bytes: the file (or the digest) changed
    };
    // Reads the record at `path`, checks it against its digest when there is one, checks its
    // fields and pads its arrays to the game's sizes. `error` says why a copy is missing or damaged.
    static CopyState ReadCopy(const std::string& path, SerializedGameData& record, std::string& error,
                              SaveFileSystem& fileSystem = PosixSaveFileSystem::Shared());
    // ReadCopy that only tells whether the copy loaded.
    static bool LoadCopy(const std::string& path, SerializedGameData& record, std::string& error,
                         SaveFileSystem& fileSystem = PosixSaveFileSystem::Shared());

    // What a save or a tidy-up did besides writing the file.
    struct SaveNotes {
        std::string keptDamagedCopy;                 // where the damaged copy it replaced now lies
        std::string keptDamagedDigest;               // where something in place of the digest now lies
        std::vector<std::string> removedKeptCopies;  // older kept copies removed to make room
        std::vector<std::string> removedTemporaryFiles;  // left by saves cut off earlier
        std::string finishedDigest;                  // a digest put in place for a save cut off earlier
    };
    // Replaces the file at `path` (and its digest) with the record. False, with `error`, when any
    // step fails or the record is beyond what the reader accepts; the copy at `path` then still
    // loads as it did before.
    static bool SaveCopy(const std::string& path, const SerializedGameData& record, std::string& error,
                         SaveFileSystem& fileSystem = PosixSaveFileSystem::Shared(), SaveNotes* notes = nullptr);

    // A record made ready for its copies: checked, turned into the file's bytes and its digest's
    // text once, for as many copies as it goes into. Only Prepare makes one.
    class PreparedRecord {
    public:
        const std::vector<uint8_t>& bytes() const { return bytes_; }
        const std::string& digest() const { return digest_; }

    private:
        friend class SaveFiles;
        std::vector<uint8_t> bytes_;
        std::string digest_;
    };
    // False, with `error`, for a record SaveCopy refuses (a value the reader would refuse, or too large).
    static bool Prepare(const SerializedGameData& record, PreparedRecord& prepared, std::string& error);
    // SaveCopy of a prepared record. `before` is one this game prepared earlier, most likely what
    // the copy holds now: when the copy and its digest are exactly that, the copy is known to read
    // and is replaced without reading and checking it first.
    static bool SaveCopy(const std::string& path, const PreparedRecord& prepared, std::string& error,
                         SaveFileSystem& fileSystem, SaveNotes* notes = nullptr,
                         const PreparedRecord* before = nullptr);

    struct LoadResult {
        int copyUsed = 0;       // 1 to 3; 0 when no copy could be read
        bool verified = false;  // the copy used matched its digest
        SerializedGameData record;
        std::array<CopyState, kCopyCount> states{CopyState::Missing, CopyState::Missing, CopyState::Missing};
        std::array<std::string, kCopyCount> errors;  // why each copy that failed did
        // Copies to keep aside before anything writes over them: when no copy verified, every
        // other file at a copy's place that does not hold the very bytes of the copy used.
        std::vector<int> toKeepAside;
    };
    // Tries every copy (always all three) and chooses: the first that verifies against its digest;
    // else, of those that read and hold only usable values, two that agree byte for byte, else the
    // newest (the lower copy number on a tie). Changes nothing on disk.
    static LoadResult LoadFirstReadable(const std::string& persistentDataPath,
                                        const std::string& applicationDataPath,
                                        SaveFileSystem& fileSystem = PosixSaveFileSystem::Shared());

    // ---- for every file kept this way ----

    // Whether anything of a save stands at `path`: the file, its digest or a kept damaged copy.
    static bool AnyTraceOfASave(const std::string& path, SaveFileSystem& fileSystem);

    // What the digest beside `path` says of `bytes` (what the file holds). `why` tells, for None
    // and Mismatch, what was found.
    static DigestCheck CheckDigest(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why,
                                   SaveFileSystem& fileSystem);
    // The names a file kept this way goes by while it is replaced, worked out once for a file
    // written again and again (the battle in progress, at every turn's end).
    struct FileNames {
        explicit FileNames(const std::string& path);
        std::string file, temporary, digest, digestTemporary, folder;
    };
    // Puts `bytes` at `path` and their digest beside, each through a flushed temporary file and a
    // rename. Something other than a file in place of the digest is kept aside first.
    static bool WriteWithDigest(const std::string& path, std::span<const uint8_t> bytes, std::string& error,
                                SaveFileSystem& fileSystem, SaveNotes& notes);
    static bool WriteWithDigest(const FileNames& names, std::span<const uint8_t> bytes, std::string& error,
                                SaveFileSystem& fileSystem, SaveNotes& notes);
    // Bytes written to `path` and flushed to the storage (removed again on a failure).
    static bool WriteFileFlushed(const std::string& path, std::span<const uint8_t> bytes, std::string& error,
                                 SaveFileSystem& fileSystem);
    // Moves the file at `path` aside as the newest kept damaged copy (notes.keptDamagedCopy), then
    // removes the oldest kept copies beyond kKeptDamagedCopies, never the one just kept.
    static bool KeepDamagedCopy(const std::string& path, SaveFileSystem& fileSystem, SaveNotes& notes,
                                std::string& error);
    // At start-up, before `path` is read: finishes a digest left in its temporary file when it
    // vouches for the file, removes other temporary files of saves cut off earlier and prunes the
    // kept damaged copies of the file and of its digest to the newest kKeptDamagedCopies.
    static void TidyAfterEarlierSaves(const std::string& path, SaveFileSystem& fileSystem, SaveNotes& notes);

private:
    // A copy read as far as it goes: whether it deserialises with usable values, and what its
    // digest says, kept apart so that the choice at start-up can weigh them.
    struct Inspection {
        CopyState state = CopyState::Missing;  // Loaded: the record reads and its values are usable
        DigestCheck digest = DigestCheck::None;
        std::vector<uint8_t> bytes;
        SerializedGameData record;
        std::string error;
    };
    static Inspection Inspect(const std::string& path, SaveFileSystem& fileSystem);
    // Whether `bytes` and `digest` are what the copy and its digest hold, with no temporary file
    // of an unfinished save beside them.
    static bool CopyOnDiskIs(const std::string& path, const std::vector<uint8_t>& bytes, const std::string& digest,
                             SaveFileSystem& fileSystem);
    // WriteWithDigest with the digest's text (of `bytes`) already made.
    static bool WriteWithDigest(const FileNames& names, std::span<const uint8_t> bytes, std::string_view digest,
                                std::string& error, SaveFileSystem& fileSystem, SaveNotes& notes);
    static void PruneKeptCopies(const std::string& path, const std::string& justKept, SaveFileSystem& fileSystem,
                                SaveNotes& notes);
};
