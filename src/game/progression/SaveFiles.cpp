/*
 * Loads and saves the copies of the player record, reaching the disk only through the
 * SaveFileSystem it is given. Loading runs ReadCopy on each path, which checks the bytes against
 * the digest before decoding them. SaveCopy first looks at what is on disk: an identical copy ends
 * the save early, a damaged one is moved aside, and a digest left waiting is put in place. Then
 * both temporary files are written and flushed, the copy is renamed before its digest, and the
 * folder is flushed. That order is what lets ReadCopy recognise a save that was cut off.
 */
#include "game/progression/SaveFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "game/progression/GameDataDefaults.h"
#include "game/progression/SaveDigest.h"

namespace {

// "/data/gameSave.dat" gives "/data", and a bare "gameSave.dat" gives ".", the current folder.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// KeepDamagedCopy compares this with the names from List, which carry no folder either.
std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "20250131-235959", in UTC so that the names sort by time whatever the time zone did.
std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    // Fixed-width fields from year down to second make text order equal time order.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// Takes the bytes by count, so a zero byte in a damaged digest file does not cut the text short
// and let the rest go unnoticed.
std::string AsText(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

std::string SaveFiles::PathOfCopy(int copy, const std::string& persistentDataPath,
                                  const std::string& applicationDataPath) {
    // The file names begin with a slash, so an empty folder must give "" or the path would point
    // into the root folder.
    switch (copy) {
        case 1:
            return persistentDataPath.empty() ? "" : persistentDataPath + kGameSaveFileName;
        case 2:
            return persistentDataPath.empty() ? "" : persistentDataPath + kSpareGameSaveFileName;
        case 3:
            return applicationDataPath.empty() ? "" : applicationDataPath + kSpareGameSaveFileName;
        default:
            return "";
    }
}

SaveFiles::CopyState SaveFiles::ReadCopy(const std::string& path, SerializedGameData& record, std::string& error,
                                         SaveFileSystem& fileSystem) {
    bool pendingDigest = false;
    return ReadCopy(path, record, error, fileSystem, pendingDigest);
}

SaveFiles::CopyState SaveFiles::ReadCopy(const std::string& path, SerializedGameData& record, std::string& error,
                                         SaveFileSystem& fileSystem, bool& pendingDigest) {
    pendingDigest = false;
    if (path.empty()) {
        error = "the save folder is not known";
        return CopyState::Missing;
    }
    std::vector<uint8_t> bytes;
    // ReadFile returns false both when nothing is there and when the file cannot be used, so
    // Exists tells the two apart.
    if (!fileSystem.ReadFile(path, kMaxSaveFileBytes, bytes, error))
        return fileSystem.Exists(path) ? CopyState::Damaged : CopyState::Missing;

    const std::string digestPath = path + kDigestSuffix;
    std::vector<uint8_t> digest;
    // Kept apart from `error`, because having no digest file is not a failure of the copy.
    std::string digestError;
    if (fileSystem.ReadFile(digestPath, kMaxDigestFileBytes, digest, digestError)) {
        if (!SaveDigest::Matches(AsText(digest), bytes)) {
            // A save killed between putting the copy and its digest in place left the new digest
            // in its temporary file.
            std::vector<uint8_t> pending;
            std::string ignored;
            const bool pendingMatches =
                fileSystem.ReadFile(digestPath + kTemporarySuffix, kMaxDigestFileBytes, pending, ignored) &&
                SaveDigest::Matches(AsText(pending), bytes);
            if (!pendingMatches) {
                // The first 15 characters are "crc32c " (7) and the checksum (8); for the bytes
                // "123456789" that is "crc32c E3069283".
                error = path + " does not match its digest (the copy has " + std::to_string(bytes.size()) +
                        " bytes, " + SaveDigest::Text(bytes).substr(0, 15) + ")";
                return CopyState::Damaged;
            }
            pendingDigest = true;
        }
    } else if (fileSystem.Exists(digestPath)) {
        // Only a digest that is absent lets the copy through unchecked; one that exists but cannot
        // be read counts against it.
        error = path + ": its digest cannot be read: " + digestError;
        return CopyState::Damaged;
    }

    // Decoded into a local record, so the caller's `record` stays untouched unless the whole copy
    // is accepted.
    SerializedGameData read;
    if (!SerializedGameData::Deserialize(bytes, read, error)) {
        error = path + ": " + error;
        return CopyState::Damaged;
    }
    GameDataDefaults::PadArraysToGameSizes(read);
    record = std::move(read);
    return CopyState::Loaded;
}

bool SaveFiles::LoadCopy(const std::string& path, SerializedGameData& record, std::string& error,
                         SaveFileSystem& fileSystem) {
    return ReadCopy(path, record, error, fileSystem) == CopyState::Loaded;
}

// Leaves either a complete, flushed and closed file or a false return after asking for the partial
// file to be removed. SaveCopy relies on this before it renames anything.
bool SaveFiles::WriteFileFlushed(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error,
                                 SaveFileSystem& fileSystem) {
    int handle = -1;
    if (!fileSystem.CreateFile(path, handle, error)) return false;
    std::string closeError;
    if (!fileSystem.WriteAll(handle, bytes.data(), bytes.size(), error) || !fileSystem.Flush(handle, error)) {
        // The close error goes into its own string so that `error` keeps the reason the write or
        // flush failed.
        fileSystem.Close(handle, closeError);
        fileSystem.Remove(path);
        return false;
    }
    // A close can still report a failed write, so the file is not accepted until it succeeds.
    if (!fileSystem.Close(handle, error)) {
        fileSystem.Remove(path);
        return false;
    }
    return true;
}

// Moves the copy aside by renaming it, so no bytes are copied and `path` is free for the new file.
// The digest file is not moved; SaveCopy later renames the new digest over it.
bool SaveFiles::KeepDamagedCopy(const std::string& path, SaveFileSystem& fileSystem, SaveNotes& notes,
                                std::string& error) {
    const std::string folder = FolderOf(path);
    const std::string prefix = NameOf(path) + kKeptDamagedInfix;
    const std::string stamp = prefix + TimeStamp();
    // Several in one second take the next number after the highest already there, so that
    // names keep sorting in the order the copies were kept even after the oldest were removed.
    int highest = 0;
    for (const std::string& name : fileSystem.List(folder)) {
        // The bare stamp counts as number 1, so the next name in that second ends in "-02"; with
        // "-02" and "-05" present, the next is "-06".
        if (name == stamp) highest = std::max(highest, 1);
        if (name.size() == stamp.size() + 3 && name.rfind(stamp + "-", 0) == 0)
            highest = std::max(highest, std::atoi(name.c_str() + stamp.size() + 1));
    }
    // Numbers have two digits: a "-100" would sort before "-99" and fail the length test above.
    if (highest >= 99) {
        error = "cannot find a free name to keep the damaged copy " + path + " under";
        return false;
    }
    std::string kept = folder + "/" + stamp;
    if (highest > 0) {
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, "-%02d", highest + 1);
        kept += suffix;
    }
    std::string why;
    if (!fileSystem.Rename(path, kept, why)) {
        error = "cannot keep the damaged copy before writing over it: " + why;
        return false;
    }
    notes.keptDamagedCopy = kept;

    // The names end in the time, so in name order the oldest comes first.
    std::vector<std::string> keptNames;
    // Listed again after the rename so that the copy just kept is counted. The prefix contains the
    // file name, so the main and spare copies in one folder are counted separately.
    for (const std::string& name : fileSystem.List(folder))
        if (name.rfind(prefix, 0) == 0) keptNames.push_back(name);
    std::sort(keptNames.begin(), keptNames.end());
    // With five kept copies and a limit of three, i = 0 and 1 pass and the two oldest go. Adding
    // to `i` instead of subtracting from the unsigned size avoids wrapping round when there are
    // fewer than three.
    for (size_t i = 0; i + kKeptDamagedCopies < keptNames.size(); ++i) {
        const std::string old = folder + "/" + keptNames[i];
        fileSystem.Remove(old);
        notes.removedKeptCopies.push_back(old);
    }
    return true;
}

bool SaveFiles::CopyOnDiskIs(const std::string& path, const std::vector<uint8_t>& bytes,
                             const std::vector<uint8_t>& digest, SaveFileSystem& fileSystem) {
    const std::string digestPath = path + kDigestSuffix;
    // A leftover temporary file means an unfinished save, so the full save has to run and deal
    // with it even if the copy itself is identical.
    if (fileSystem.Exists(path + kTemporarySuffix) || fileSystem.Exists(digestPath + kTemporarySuffix)) return false;
    std::vector<uint8_t> onDisk;
    std::string ignored;
    if (!fileSystem.ReadFile(path, kMaxSaveFileBytes, onDisk, ignored) || onDisk != bytes) return false;
    return fileSystem.ReadFile(digestPath, kMaxDigestFileBytes, onDisk, ignored) && onDisk == digest;
}

bool SaveFiles::SaveCopy(const std::string& path, const SerializedGameData& record, std::string& error,
                         SaveFileSystem& fileSystem, SaveNotes* notes) {
    SaveNotes ignoredNotes;
    // Lets the code below record notes without testing for null each time.
    SaveNotes& noted = notes ? *notes : ignoredNotes;
    if (path.empty()) {
        error = "the save folder is not known";
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!record.Serialize(bytes, error)) {
        error = "the record cannot be written: " + error;
        return false;
    }
    // ReadCopy refuses anything larger, so such a copy could be written but never loaded again.
    if (bytes.size() > kMaxSaveFileBytes) {
        error = "the record would take " + std::to_string(bytes.size()) + " bytes, more than a save file may";
        return false;
    }
    const std::string text = SaveDigest::Text(bytes);
    const std::vector<uint8_t> digest(text.begin(), text.end());

    const std::string temporary = path + kTemporarySuffix;
    const std::string digestPath = path + kDigestSuffix;
    const std::string digestTemporary = digestPath + kTemporarySuffix;
    if (fileSystem.IsRegularFile(path)) {
        // Most saves (every screen switch makes one) change nothing: a copy and digest already on
        // disk byte for byte, with no half-done save beside them, are left as they are.
        if (CopyOnDiskIs(path, bytes, digest, fileSystem)) return true;
        // The old record is read only to learn its state; its contents are not used.
        SerializedGameData previous;
        std::string why;
        bool pendingDigest = false;
        const CopyState state = ReadCopy(path, previous, why, fileSystem, pendingDigest);
        // If the damaged copy cannot be kept, the save stops here, before anything is written over
        // it.
        if (state == CopyState::Damaged && !KeepDamagedCopy(path, fileSystem, noted, error)) return false;
        // The last save was cut off before its digest was in place. Finish it first: the pending
        // digest is all that vouches for the copy, and this save is about to write over it.
        if (state == CopyState::Loaded && pendingDigest && !fileSystem.Rename(digestTemporary, digestPath, error)) {
            error = "cannot put the digest of the previous save in place: " + error;
            return false;
        }
    }
    // Both temporary files are complete and flushed before either rename, so running out of space
    // while writing them cannot touch the copy in place.
    if (!WriteFileFlushed(temporary, bytes, error, fileSystem)) return false;
    if (!WriteFileFlushed(digestTemporary, digest, error, fileSystem)) {
        fileSystem.Remove(temporary);
        return false;
    }
    if (!fileSystem.Rename(temporary, path, error)) {
        // The old copy and its digest still stand, and the temporary files describe a save that
        // did not happen, so both go.
        fileSystem.Remove(temporary);
        fileSystem.Remove(digestTemporary);
        return false;
    }
    // From here the new copy is in place; until its digest is too, the digest's temporary file
    // vouches for it, so it must stay if the rename fails.
    if (!fileSystem.Rename(digestTemporary, digestPath, error)) {
        error = "the copy was written but its digest could not be put in place: " + error;
        return false;
    }
    // Comes after both renames so that one flush covers them. It gives no result, so the save
    // counts as done either way.
    fileSystem.FlushFolder(FolderOf(path));
    return true;
}

SaveFiles::LoadResult SaveFiles::LoadFirstReadable(const std::string& persistentDataPath,
                                                   const std::string& applicationDataPath,
                                                   SaveFileSystem& fileSystem) {
    LoadResult result;
    // Copies are numbered from 1 and the arrays from 0, hence `copy - 1`.
    for (int copy = 1; copy <= kCopyCount; ++copy) {
        SerializedGameData record;
        std::string& error = result.errors[copy - 1];
        result.states[copy - 1] =
            ReadCopy(PathOfCopy(copy, persistentDataPath, applicationDataPath), record, error, fileSystem);
        if (result.states[copy - 1] != CopyState::Loaded) continue;
        // Only the first copy that loads is kept; later ones just fill in their state. If copy 1
        // is damaged and copies 2 and 3 load, copyUsed is 2 and the record is copy 2's. If none
        // loads, copyUsed stays 0.
        if (result.copyUsed == 0) {
            result.copyUsed = copy;
            result.record = std::move(record);
        }
    }
    return result;
}
