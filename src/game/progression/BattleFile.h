#pragma once
// The files of the battle in progress and of the last finished battle's replay, beside the player
// record. They are written as the save copies are (a temporary file flushed to the storage, then
// renamed over the old one, with a digest beside it put in place the same way), so a kill or a
// full disk in the middle of a write leaves the previous file whole. A file whose digest does not
// match counts as damaged; it is kept aside under a name with the time, as a damaged save copy
// is, and never touches the player record. The functions take paths and know nothing of battles.
//
// Beside the battle in progress lies its journal, which is only ever appended to: the recording
// grows with the battle, so rewriting it whole at every save would cost more the longer the battle
// ran. The small document written whole vouches for the journal's first bytes (their count and
// CRC-32C), and an append is flushed to the storage before the document that vouches for it is put
// in place. A journal longer than vouched for holds an append whose document never landed; that
// tail is ignored, and cut before the next append. One shorter, or whose first bytes differ, is
// damaged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/SaveFileSystem.h"
#include "game/progression/SaveFiles.h"

class BattleFile {
public:
    static constexpr const char* kBattleInProgressFileName = "/battleInProgress.json";
    static constexpr const char* kBattleJournalFileName = "/battleInProgress.journal";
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
    static bool Write(const std::string& path, std::string_view text, std::string& error, SaveFileSystem& fileSystem);
    // The same for a file written again and again, whose names are worked out once.
    static bool Write(const SaveFiles::FileNames& names, std::string_view text, std::string& error, SaveFileSystem& fileSystem);
    // Renames a damaged file aside ("battleInProgress.json.damaged-20250131-235959") and drops its
    // digest; false, with `error`, when it cannot. `keptAs` tells where it went.
    static bool KeepAside(const std::string& path, std::string& keptAs, std::string& error, SaveFileSystem& fileSystem);
    // Removes the file, its digest and any temporary file of a write cut off.
    static void Remove(const std::string& path, SaveFileSystem& fileSystem);

    // ---- journals ----

    // What a document vouches for of its journal: the first `bytes` bytes, with this CRC-32C.
    struct JournalMark {
        uint64_t bytes = 0;
        uint32_t crc32c = 0;
        bool operator==(const JournalMark&) const = default;
    };
    // Reads the part of the journal at `path` that `mark` vouches for into `text`; `ignoredBytes`
    // tells how much lay beyond it. Damaged, with `error`, when the journal is missing, shorter or
    // not the bytes vouched for; a mark of no bytes needs no journal.
    static State ReadJournal(const std::string& path, const JournalMark& mark, std::string& text, uint64_t& ignoredBytes,
                             std::string& error, SaveFileSystem& fileSystem);
    // Cuts the journal to the bytes `mark` vouches for (a missing journal is cut to nothing).
    static bool CutJournal(const std::string& path, const JournalMark& mark, std::string& error, SaveFileSystem& fileSystem);
    // Appends `text` to the journal and flushes it to the storage. On a failure part of it may
    // have landed: the journal must be cut before the next append.
    static bool AppendToJournal(const std::string& path, std::string_view text, std::string& error,
                                SaveFileSystem& fileSystem);
    // The mark of a journal that goes on from `mark` with `text`.
    static JournalMark Extended(const JournalMark& mark, std::string_view text);
};
