/*
 * Reads, judges and replaces the copies of the save, each with a digest file beside it and with
 * temporary and set-aside files named after it. Reading goes through Inspect, which checks the
 * digest, parses the bytes and tests the values; LoadFirstReadable weighs the copies' results
 * against each other. Writing goes from Prepare, which makes bytes and digest text, through
 * SaveCopy, which settles what happens to the copy already there, to WriteWithDigest, which
 * renames flushed temporary files into place, data before digest. No state is held in memory
 * between calls: it lies in the files, reached through the SaveFileSystem passed in.
 */
#include "game/progression/SaveFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <tuple>

#include "game/progression/GameDataDefaults.h"
#include "game/progression/SaveDigest.h"

namespace {

// "a/b/save" gives "a/b"; a bare name gives ".", so there is still a folder to list and flush.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "20250131-235959", in UTC, for the person who looks through the kept copies.
std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    // Writes 15 characters, the exact width KeptNumber looks for after the number's dash, so the
    // two must change together.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

std::string AsText(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

bool AllDigits(const std::string& text, size_t from, size_t count) {
    // A range past the end counts as not digits, so callers may ask before they know how long the
    // text is.
    if (from + count > text.size()) return false;
    for (size_t i = from; i < from + count; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// The number in a kept copy's name after the prefix: "0007-20250131-235959" gives 7. Names of
// older builds ("20250131-235959", "20250131-235959-02") and names made by hand give 0, so that
// they count as older than every copy the game numbers.
long KeptNumber(const std::string& rest) {
    const size_t dash = rest.find('-');
    // At most nine digits, so the value fits even a 32-bit long and atol cannot overflow.
    if (dash == std::string::npos || dash == 0 || dash > 9 || !AllDigits(rest, 0, dash)) return 0;
    // "0007-20250131-235959" has its dash at 4 and 4 + 16 = 20 characters. A bare
    // "20250131-235959" has its dash at 8 but 15 characters instead of 24, so its date is not
    // taken for a number.
    const bool stamped = rest.size() == dash + 16 && AllDigits(rest, dash + 1, 8) && rest[dash + 9] == '-' &&
                         AllDigits(rest, dash + 10, 6);
    return stamped ? std::atol(rest.substr(0, dash).c_str()) : 0;
}

// The kept copies of the file named `name` in `names`, oldest first: by their number, then by name.
std::vector<std::string> KeptCopiesOldestFirst(const std::vector<std::string>& names, const std::string& name) {
    const std::string prefix = name + SaveFiles::kKeptDamagedInfix;
    // Pairs sort by number, then by name. Comparing numbers rather than text puts 10000 after
    // 9999; names without a number share 0 and fall back on their text.
    std::vector<std::pair<long, std::string>> kept;
    for (const std::string& entry : names)
        if (entry.size() > prefix.size() && entry.compare(0, prefix.size(), prefix) == 0)
            kept.emplace_back(KeptNumber(entry.substr(prefix.size())), entry);
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> ordered;
    for (auto& entry : kept) ordered.push_back(std::move(entry.second));
    return ordered;
}

}  // namespace

// Nothing is put between folder and file name, so the strings joined must bring the separator
// themselves. An unknown folder gives an empty path rather than a bare file name, and the callers
// test for that.
std::string SaveFiles::PathOfCopy(int copy, const std::string& persistentDataPath,
                                  const std::string& applicationDataPath) {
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

// None means the digest tells nothing about the copy, Mismatch that a well-formed digest speaks
// against it; only the latter makes callers treat a readable copy as damaged. `why` is filled for
// these two results and left alone for the others.
SaveFiles::DigestCheck SaveFiles::CheckDigest(const std::string& path, const std::vector<uint8_t>& bytes,
                                              std::string& why, SaveFileSystem& fileSystem) {
    const std::string digestPath = path + kDigestSuffix;
    std::vector<uint8_t> digest;
    std::string readError;
    if (!fileSystem.ReadFile(digestPath, kMaxDigestFileBytes, digest, readError)) {
        why = fileSystem.Exists(digestPath) ? "its digest cannot be read (" + readError + ")" : "it has no digest";
        return DigestCheck::None;
    }
    const std::string text = AsText(digest);
    if (SaveDigest::Matches(text, bytes)) return DigestCheck::Verified;
    // A save killed between putting the file and its digest in place left the new digest in its
    // temporary file.
    std::vector<uint8_t> pending;
    std::string ignored;
    if (fileSystem.ReadFile(digestPath + kTemporarySuffix, kMaxDigestFileBytes, pending, ignored) &&
        SaveDigest::Matches(AsText(pending), bytes))
        return DigestCheck::Pending;
    if (!SaveDigest::IsWellFormed(text)) {
        why = "its digest file is not a digest (" + std::to_string(digest.size()) + " bytes)";
        return DigestCheck::None;
    }
    // The first 15 characters of the digest text are "crc32c " and the eight hex digits; the
    // length is left off because the message has just given it.
    why = path + " does not match its digest (the file has " + std::to_string(bytes.size()) + " bytes, " +
          SaveDigest::Text(bytes).substr(0, 15) + ")";
    return DigestCheck::Mismatch;
}

// Reports what it finds and leaves the verdict to the caller: a copy that parses but contradicts
// its digest comes back as Loaded with Mismatch and an error text, so that LoadFirstReadable can
// still fall back on it. The bytes stay in the result even when parsing fails, for comparison with
// other copies.
SaveFiles::Inspection SaveFiles::Inspect(const std::string& path, SaveFileSystem& fileSystem) {
    Inspection seen;
    if (path.empty()) {
        seen.error = "the save folder is not known";
        return seen;
    }
    if (!fileSystem.ReadFile(path, kMaxSaveFileBytes, seen.bytes, seen.error)) {
        // Something that stands there but cannot be read, such as a folder or a file over the size
        // limit, is Damaged; Missing is kept for a path with nothing at it.
        seen.state = fileSystem.Exists(path) ? CopyState::Damaged : CopyState::Missing;
        return seen;
    }
    std::string digestWhy;
    seen.digest = CheckDigest(path, seen.bytes, digestWhy, fileSystem);
    SerializedGameData read;
    std::string why;
    if (!SerializedGameData::Deserialize(seen.bytes, read, why)) {
        seen.state = CopyState::Damaged;
        // When the digest already shows that the bytes changed, that is the cause worth telling;
        // the parser's complaint would only be its consequence.
        seen.error = seen.digest == DigestCheck::Mismatch ? digestWhy : path + ": " + why;
        return seen;
    }
    // Padding comes before the range check, so that the check sees the record as the game will get
    // it. Only the parsed record is padded; seen.bytes stays as read from disk.
    GameDataDefaults::PadArraysToGameSizes(read);
    const std::string outOfRange = GameDataDefaults::FieldOutOfRange(read);
    if (!outOfRange.empty()) {
        seen.state = CopyState::Damaged;
        seen.error = path + ": " + outOfRange;
        return seen;
    }
    seen.state = CopyState::Loaded;
    if (seen.digest == DigestCheck::Mismatch) seen.error = digestWhy;
    seen.record = std::move(read);
    return seen;
}

// Stricter than Inspect: a digest mismatch counts as Damaged here even if the record parses.
// `record` is written only on Loaded and `error` only otherwise, so a failed read leaves the
// caller's record as it was.
SaveFiles::CopyState SaveFiles::ReadCopy(const std::string& path, SerializedGameData& record, std::string& error,
                                         SaveFileSystem& fileSystem) {
    Inspection seen = Inspect(path, fileSystem);
    if (seen.state == CopyState::Loaded && seen.digest == DigestCheck::Mismatch) seen.state = CopyState::Damaged;
    if (seen.state != CopyState::Loaded) {
        error = seen.error;
        return seen.state;
    }
    record = std::move(seen.record);
    return CopyState::Loaded;
}

bool SaveFiles::LoadCopy(const std::string& path, SerializedGameData& record, std::string& error,
                         SaveFileSystem& fileSystem) {
    return ReadCopy(path, record, error, fileSystem) == CopyState::Loaded;
}

// On failure the partly written file is removed, so a true result is the only one after which the
// caller may rename the file into place.
bool SaveFiles::WriteFileFlushed(const std::string& path, std::span<const uint8_t> bytes, std::string& error,
                                 SaveFileSystem& fileSystem) {
    int handle = -1;
    if (!fileSystem.CreateFile(path, handle, error)) return false;
    std::string closeError;
    if (!fileSystem.WriteAll(handle, bytes.data(), bytes.size(), error) || !fileSystem.Flush(handle, error)) {
        // The handle must be closed on this way out too. Its error goes into a separate string so
        // that it does not replace the write's or flush's own.
        fileSystem.Close(handle, closeError);
        fileSystem.Remove(path);
        return false;
    }
    // Some file systems report a failed write only on close, so a failing close spoils the file
    // just as a failing write does.
    if (!fileSystem.Close(handle, error)) {
        fileSystem.Remove(path);
        return false;
    }
    return true;
}

// Moves the file aside by renaming it, so after success nothing stands at `path`. On failure it
// stays where it was, and callers give up their save rather than write over it.
bool SaveFiles::KeepDamagedCopy(const std::string& path, SaveFileSystem& fileSystem, SaveNotes& notes,
                                std::string& error) {
    const std::string folder = FolderOf(path);
    const std::string name = NameOf(path);
    const std::string prefix = name + kKeptDamagedInfix;
    // The next number after the highest already there, whatever the clock says.
    long highest = 0;
    for (const std::string& entry : fileSystem.List(folder))
        if (entry.size() > prefix.size() && entry.compare(0, prefix.size(), prefix) == 0)
            highest = std::max(highest, KeptNumber(entry.substr(prefix.size())));
    // Numbers written stay within eight digits, which KeptNumber, taking up to nine, can read
    // back.
    if (highest >= 99999999) {
        error = "cannot find a free name to keep the damaged file " + path + " under";
        return false;
    }
    char number[24];
    // With 7 as the highest number this gives "0008"; the width is a minimum, so 10000 is written
    // in full.
    std::snprintf(number, sizeof number, "%04ld", highest + 1);
    const std::string target = folder + "/" + prefix + number + "-" + TimeStamp();
    std::string why;
    if (!fileSystem.Rename(path, target, why)) {
        error = "cannot keep the damaged file before writing over it: " + why;
        return false;
    }
    notes.keptDamagedCopy = target;
    PruneKeptCopies(path, NameOf(target), fileSystem, notes);
    return true;
}

void SaveFiles::PruneKeptCopies(const std::string& path, const std::string& justKept, SaveFileSystem& fileSystem,
                                SaveNotes& notes) {
    const std::string folder = FolderOf(path);
    std::vector<std::string> kept = KeptCopiesOldestFirst(fileSystem.List(folder), NameOf(path));
    // The one just kept stays whatever the others are called.
    kept.erase(std::remove(kept.begin(), kept.end(), justKept), kept.end());
    // The copy just kept was taken out of the list above but still fills one of the allowed
    // places.
    const size_t room = justKept.empty() ? kKeptDamagedCopies : kKeptDamagedCopies - 1;
    // With 6 copies and room for 4, the oldest two go: 0 + 4 and 1 + 4 are below 6, 2 + 4 is not.
    // Adding on the left avoids size - room, which would wrap around when there are fewer copies
    // than room.
    for (size_t i = 0; i + room < kept.size(); ++i) {
        const std::string old = folder + "/" + kept[i];
        fileSystem.Remove(old);
        notes.removedKeptCopies.push_back(old);
    }
}

// True also when the save itself is gone but its digest, or a set-aside copy of either, remains.
// Leftover temporary files do not count.
bool SaveFiles::AnyTraceOfASave(const std::string& path, SaveFileSystem& fileSystem) {
    if (path.empty()) return false;
    if (fileSystem.Exists(path) || fileSystem.Exists(path + kDigestSuffix)) return true;
    const std::vector<std::string> names = fileSystem.List(FolderOf(path));
    return !KeptCopiesOldestFirst(names, NameOf(path)).empty() ||
           !KeptCopiesOldestFirst(names, NameOf(path) + kDigestSuffix).empty();
}

// Must not run while a save to the same path is under way, as it would remove the temporary files
// that save is about to rename.
void SaveFiles::TidyAfterEarlierSaves(const std::string& path, SaveFileSystem& fileSystem, SaveNotes& notes) {
    if (path.empty()) return;
    const std::string digestPath = path + kDigestSuffix;
    const std::string digestTemporary = digestPath + kTemporarySuffix;
    // A pending digest that vouches for the copy in place finishes the save it belongs to.
    std::vector<uint8_t> bytes;
    std::string ignored;
    if (fileSystem.IsRegularFile(digestTemporary) && fileSystem.ReadFile(path, kMaxSaveFileBytes, bytes, ignored) &&
        CheckDigest(path, bytes, ignored, fileSystem) == DigestCheck::Pending &&
        (!fileSystem.Exists(digestPath) || fileSystem.IsRegularFile(digestPath)) &&
        fileSystem.Rename(digestTemporary, digestPath, ignored)) {
        notes.finishedDigest = digestPath;
        fileSystem.FlushFolder(FolderOf(path));
    }
    // This comes after the step above because the digest's temporary file may be the one that
    // vouches for the copy. Once renamed it no longer stands here and is passed over.
    for (const std::string& temporary : {path + kTemporarySuffix, digestTemporary}) {
        if (!fileSystem.IsRegularFile(temporary)) continue;
        fileSystem.Remove(temporary);
        notes.removedTemporaryFiles.push_back(temporary);
    }
    // The empty name means nothing was just set aside, so the full allowance applies. The save and
    // its digest each have an allowance of their own.
    PruneKeptCopies(path, "", fileSystem, notes);
    PruneKeptCopies(digestPath, "", fileSystem, notes);
}

// Temporary files beside the copy make this false even when the bytes agree, so that SaveCopy does
// not skip a save while a half-done one lies there.
bool SaveFiles::CopyOnDiskIs(const std::string& path, const std::vector<uint8_t>& bytes, const std::string& digest,
                             SaveFileSystem& fileSystem) {
    const std::string digestPath = path + kDigestSuffix;
    if (fileSystem.Exists(path + kTemporarySuffix) || fileSystem.Exists(digestPath + kTemporarySuffix)) return false;
    std::vector<uint8_t> onDisk;
    std::string ignored;
    if (!fileSystem.ReadFile(path, kMaxSaveFileBytes, onDisk, ignored) || onDisk != bytes) return false;
    // The form of std::equal with both ends compares the lengths too, so a digest cut short does
    // not pass as equal.
    return fileSystem.ReadFile(digestPath, kMaxDigestFileBytes, onDisk, ignored) &&
           std::equal(onDisk.begin(), onDisk.end(), digest.begin(), digest.end());
}

// digestTemporary is built from the member digest, and members are initialised in the order the
// class declares them, so digest must stay declared before it. The temporary names share the
// target's folder because a rename replaces in one step only within one file system.
SaveFiles::FileNames::FileNames(const std::string& path)
    : file(path),
      temporary(path + kTemporarySuffix),
      digest(path + kDigestSuffix),
      digestTemporary(digest + kTemporarySuffix),
      folder(FolderOf(path)) {}

bool SaveFiles::WriteWithDigest(const std::string& path, std::span<const uint8_t> bytes, std::string& error,
                                SaveFileSystem& fileSystem, SaveNotes& notes) {
    return WriteWithDigest(FileNames(path), bytes, error, fileSystem, notes);
}

bool SaveFiles::WriteWithDigest(const FileNames& names, std::span<const uint8_t> bytes, std::string& error,
                                SaveFileSystem& fileSystem, SaveNotes& notes) {
    SaveDigest::TextRoom room;
    // The text is a view into `room`, which lives until this call returns, so the callee must not
    // keep it.
    return WriteWithDigest(names, bytes, SaveDigest::TextInto(room, bytes), error, fileSystem, notes);
}

bool SaveFiles::WriteWithDigest(const FileNames& names, std::span<const uint8_t> bytes, std::string_view text,
                                std::string& error, SaveFileSystem& fileSystem, SaveNotes& notes) {
    const std::span<const uint8_t> digest(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    // A folder (or anything else that is not a file) in place of the digest would fail every save.
    if (!fileSystem.IsRegularFile(names.digest) && fileSystem.Exists(names.digest)) {
        // KeepDamagedCopy reports under keptDamagedCopy, which in the caller's notes stands for
        // the save itself; separate notes let the digest go into its own field.
        SaveNotes digestNotes;
        std::string why;
        if (!KeepDamagedCopy(names.digest, fileSystem, digestNotes, why)) {
            error = "something that is not a digest stands in its place and cannot be moved aside: " + why;
            return false;
        }
        notes.keptDamagedDigest = digestNotes.keptDamagedCopy;
        notes.removedKeptCopies.insert(notes.removedKeptCopies.end(), digestNotes.removedKeptCopies.begin(),
                                       digestNotes.removedKeptCopies.end());
    }
    // Both temporary files are written and flushed before the first rename, so a failure up to
    // there leaves the old file and its digest untouched.
    if (!WriteFileFlushed(names.temporary, bytes, error, fileSystem)) return false;
    if (!WriteFileFlushed(names.digestTemporary, digest, error, fileSystem)) {
        fileSystem.Remove(names.temporary);
        return false;
    }
    if (!fileSystem.Rename(names.temporary, names.file, error)) {
        fileSystem.Remove(names.temporary);
        fileSystem.Remove(names.digestTemporary);
        return false;
    }
    // From here the new file is in place; until its digest is too, the digest's temporary file
    // vouches for it, so it must stay if the rename fails.
    if (!fileSystem.Rename(names.digestTemporary, names.digest, error)) {
        // False here does not mean the old file is still there: the new bytes are already in place
        // and only their digest is not.
        error = "the file was written but its digest could not be put in place: " + error;
        return false;
    }
    // One flush after both renames covers the two of them. It reports nothing, so it cannot turn
    // the save into a failure.
    fileSystem.FlushFolder(names.folder);
    return true;
}

// `prepared` is changed only on success. Bytes and digest are set together, so a prepared record
// can be written to several copies without being serialized again.
bool SaveFiles::Prepare(const SerializedGameData& record, PreparedRecord& prepared, std::string& error) {
    // A record the reader would refuse must not take the place of one it accepts.
    const std::string outOfRange = GameDataDefaults::FieldOutOfRange(record);
    if (!outOfRange.empty()) {
        error = "the record holds a value the game cannot use: " + outOfRange;
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!record.Serialize(bytes, error)) {
        error = "the record cannot be written: " + error;
        return false;
    }
    // Inspect reads with this same limit, so a larger file could be written but would never load.
    if (bytes.size() > kMaxSaveFileBytes) {
        error = "the record would take " + std::to_string(bytes.size()) + " bytes, more than a save file may";
        return false;
    }
    // The digest has to be taken before the next line moves the bytes away.
    prepared.digest_ = SaveDigest::Text(bytes);
    prepared.bytes_ = std::move(bytes);
    return true;
}

bool SaveFiles::SaveCopy(const std::string& path, const SerializedGameData& record, std::string& error,
                         SaveFileSystem& fileSystem, SaveNotes* notes) {
    // Tested here as well as in the overload below, to spare the work of preparing a record that
    // has nowhere to go.
    if (path.empty()) {
        error = "the save folder is not known";
        return false;
    }
    PreparedRecord prepared;
    if (!Prepare(record, prepared, error)) return false;
    return SaveCopy(path, prepared, error, fileSystem, notes);
}

// `before` is the record the caller expects on disk, or null. It is compared with the disk first,
// so a stale one does no harm beyond taking the longer way through Inspect. `notes` may be null
// too.
bool SaveFiles::SaveCopy(const std::string& path, const PreparedRecord& prepared, std::string& error,
                         SaveFileSystem& fileSystem, SaveNotes* notes, const PreparedRecord* before) {
    SaveNotes ignoredNotes;
    SaveNotes& noted = notes ? *notes : ignoredNotes;
    if (path.empty()) {
        error = "the save folder is not known";
        return false;
    }
    auto holds = [&](const PreparedRecord& record) { return CopyOnDiskIs(path, record.bytes_, record.digest_, fileSystem); };
    if (fileSystem.IsRegularFile(path)) {
        // Most saves (every screen switch makes one) change nothing: a copy and digest already on
        // disk byte for byte, with no half-done save beside them, are left as they are.
        if (holds(prepared)) return true;
        // A record this game prepared itself reads back whole, with its digest in place and no
        // save pending: nothing to keep aside or finish.
        if (!(before && before != &prepared && holds(*before))) {
            const Inspection previous = Inspect(path, fileSystem);
            // A copy that parses but contradicts its digest is set aside like an unreadable one,
            // so its bytes outlive this save.
            const bool damaged = previous.state == CopyState::Damaged || previous.digest == DigestCheck::Mismatch;
            if (damaged && !KeepDamagedCopy(path, fileSystem, noted, error)) return false;
            // The last save was cut off before its digest was in place. Finish it first: the
            // pending digest is all that vouches for the copy, and this save is about to write over it.
            const std::string digestPath = path + kDigestSuffix;
            // WriteWithDigest creates the digest's temporary file anew, which would empty the
            // pending one. If the rename fails, the save stops while copy and pending digest are
            // both still there. A damaged copy has already been moved away, so its digest is not
            // finished.
            if (!damaged && previous.digest == DigestCheck::Pending &&
                !fileSystem.Rename(digestPath + kTemporarySuffix, digestPath, error)) {
                error = "cannot put the digest of the previous save in place: " + error;
                return false;
            }
        }
    }
    return WriteWithDigest(FileNames(path), prepared.bytes_, prepared.digest_, error, fileSystem, noted);
}

// The lowest-numbered copy whose digest verifies wins. Without one, the choice falls to agreement
// between copies and then to age, and `verified` is not set. copyUsed 0 means nothing could be
// loaded.
SaveFiles::LoadResult SaveFiles::LoadFirstReadable(const std::string& persistentDataPath,
                                                   const std::string& applicationDataPath,
                                                   SaveFileSystem& fileSystem) {
    LoadResult result;
    std::array<Inspection, kCopyCount> seen;
    // The loop goes on after a verified copy is found, so that states and errors describe each
    // copy and not just those up to the chosen one.
    for (int copy = 1; copy <= kCopyCount; ++copy) {
        Inspection& one = seen[copy - 1];
        one = Inspect(PathOfCopy(copy, persistentDataPath, applicationDataPath), fileSystem);
        const bool verified = one.digest == DigestCheck::Verified || one.digest == DigestCheck::Pending;
        // Reported as damaged, as ReadCopy does, while seen[] keeps the state Loaded, which the
        // fallback below goes by.
        result.states[copy - 1] =
            one.state == CopyState::Loaded && one.digest == DigestCheck::Mismatch ? CopyState::Damaged : one.state;
        result.errors[copy - 1] = one.error;
        if (one.state == CopyState::Loaded && verified && result.copyUsed == 0) {
            result.copyUsed = copy;
            result.verified = true;
        }
    }
    if (result.copyUsed == 0) {
        // No copy verifies. Of those that read, two that agree byte for byte first, else the
        // newest; the lower copy number wins a tie, as copy 1 is the one saved most often.
        auto readable = [&](int copy) { return seen[copy - 1].state == CopyState::Loaded; };
        // Pairs are tried as 1-2, 1-3, 2-3. If copy 1 differs but 2 and 3 hold the same bytes,
        // copy 2 is used, even if copy 1 is newer.
        for (int a = 1; a <= kCopyCount && result.copyUsed == 0; ++a)
            for (int b = a + 1; b <= kCopyCount && result.copyUsed == 0; ++b)
                if (readable(a) && readable(b) && seen[a - 1].bytes == seen[b - 1].bytes) result.copyUsed = a;
        if (result.copyUsed == 0) {
            int64_t newest = 0;
            for (int copy = 1; copy <= kCopyCount; ++copy) {
                if (!readable(copy)) continue;
                const int64_t written =
                    fileSystem.LastWritten(PathOfCopy(copy, persistentDataPath, applicationDataPath));
                // The first readable copy is taken whatever its time, since 0 may mean unknown;
                // later ones must be strictly newer. Times 5, 9, 9 give copy 2.
                if (result.copyUsed == 0 || written > newest) {
                    result.copyUsed = copy;
                    newest = written;
                }
            }
        }
        // Only an unverified choice gets here. Copies that differ from the chosen one are listed
        // for the caller to keep; nothing is moved in this method. Copies with the same bytes have
        // nothing more to offer and are left out.
        if (result.copyUsed != 0) {
            const std::vector<uint8_t>& used = seen[result.copyUsed - 1].bytes;
            for (int copy = 1; copy <= kCopyCount; ++copy) {
                const std::string path = PathOfCopy(copy, persistentDataPath, applicationDataPath);
                if (copy != result.copyUsed && seen[copy - 1].state != CopyState::Missing &&
                    fileSystem.IsRegularFile(path) && seen[copy - 1].bytes != used)
                    result.toKeepAside.push_back(copy);
            }
        }
    }
    // With no usable copy the record stays as LoadResult made it, so callers must look at copyUsed
    // before using it.
    if (result.copyUsed != 0) result.record = std::move(seen[result.copyUsed - 1].record);
    return result;
}
