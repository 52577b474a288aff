/*
 * Stores documents whole with a digest beside them, and a journal that grows by appends and is
 * checked against a byte count and CRC-32C held by the caller. Nothing is kept between calls:
 * paths, marks and the file system come in as arguments, and reads and writes report failure as a
 * state or false with a text in `error`. To extend a journal, the caller cuts any leftover tail,
 * appends, and then writes a document carrying the mark that Extended worked out. Loading goes the
 * other way: the document is read first, and its mark then decides how much of the journal counts.
 */
#include "game/progression/BattleFile.h"

#include <span>

#include "game/progression/SaveDigest.h"
#include "game/progression/SaveFiles.h"

namespace {
// "saves/a.json" gives "saves"; a bare "a.json" gives ".", the current folder, so there is still a
// folder to flush.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// A digest that cannot be read counts as no match. Its reason is dropped because that is not an
// error in itself: Read goes on to the temporary digest, and Write just leaves the digest where it
// is.
bool DigestMatches(const std::string& path, const std::vector<uint8_t>& bytes, SaveFileSystem& fileSystem) {
    std::vector<uint8_t> digest;
    std::string ignored;
    return fileSystem.ReadFile(path, SaveFiles::kMaxDigestFileBytes, digest, ignored) &&
           SaveDigest::Matches(std::string(digest.begin(), digest.end()), bytes);
}
}  // namespace

// The file names start with a slash, so `folder` comes without one at its end. An empty folder
// must not turn into "/lastBattle.replay", a path at the root; Read and Write refuse the "" given
// instead.
std::string BattleFile::PathInFolder(const std::string& folder, const char* fileName) {
    return folder.empty() ? "" : folder + fileName;
}

BattleFile::State BattleFile::Read(const std::string& path, std::vector<uint8_t>& bytes, std::string& error,
                                   SaveFileSystem& fileSystem) {
    if (path.empty()) {
        error = "the save folder is not known";
        return State::Missing;
    }
    if (!fileSystem.Exists(path)) {
        error = path + " is not there";
        return State::Missing;
    }
    // Reads into a local vector, so `bytes` changes only after a digest has matched; on Damaged
    // the caller keeps what it had there.
    std::vector<uint8_t> read;
    if (!fileSystem.ReadFile(path, kMaxFileBytes, read, error)) {
        error = path + ": " + error;
        return State::Damaged;
    }
    const std::string digestPath = path + SaveFiles::kDigestSuffix;
    // A write killed between putting the file and its digest in place left the new digest in its
    // temporary file.
    if (!DigestMatches(digestPath, read, fileSystem) &&
        !DigestMatches(digestPath + SaveFiles::kTemporarySuffix, read, fileSystem)) {
        error = path + " does not match its digest (the file has " + std::to_string(read.size()) + " bytes)";
        return State::Damaged;
    }
    bytes = std::move(read);
    return State::Loaded;
}

bool BattleFile::Write(const std::string& path, std::string_view text, std::string& error, SaveFileSystem& fileSystem) {
    return Write(SaveFiles::FileNames(path), text, error, fileSystem);
}

bool BattleFile::Write(const SaveFiles::FileNames& names, std::string_view text, std::string& error,
                       SaveFileSystem& fileSystem) {
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (names.file.empty()) {
        error = "the save folder is not known";
        return false;
    }
    // The same limit that Read passes on, so a file too large to be read back is never written.
    // Exactly 64 MiB still passes.
    if (bytes.size() > kMaxFileBytes) {
        error = "the file would take " + std::to_string(bytes.size()) + " bytes, more than it may";
        return false;
    }
    // A write cut off after the file's rename left its digest waiting; it goes in place first,
    // since this write is about to replace the temporary digest that vouches for the file.
    if (fileSystem.Exists(names.digestTemporary)) {
        std::vector<uint8_t> onDisk;
        std::string ignored;
        // The temporary digest moves only if it matches the file on disk; otherwise it vouches for
        // nothing there and stays. If the move fails the write stops, since going on could leave
        // the old file without a matching digest.
        if (fileSystem.ReadFile(names.file, kMaxFileBytes, onDisk, ignored) &&
            DigestMatches(names.digestTemporary, onDisk, fileSystem) &&
            !fileSystem.Rename(names.digestTemporary, names.digest, error)) {
            error = "cannot put the digest of the previous write in place: " + error;
            return false;
        }
    }
    // Then the file and its digest go in place the way the save copies do.
    SaveFiles::SaveNotes notes;
    return SaveFiles::WriteWithDigest(names, bytes, error, fileSystem, notes);
}

bool BattleFile::KeepAside(const std::string& path, std::string& keptAs, std::string& error, SaveFileSystem& fileSystem) {
    SaveFiles::SaveNotes notes;
    // The digests go only after the file has been put aside, so a failure here leaves them beside
    // it.
    if (!SaveFiles::KeepDamagedCopy(path, fileSystem, notes, error)) return false;
    keptAs = notes.keptDamagedCopy;
    fileSystem.Remove(path + SaveFiles::kDigestSuffix);
    fileSystem.Remove(path + SaveFiles::kDigestSuffix + SaveFiles::kTemporarySuffix);
    fileSystem.FlushFolder(FolderOf(path));
    return true;
}

void BattleFile::Remove(const std::string& path, SaveFileSystem& fileSystem) {
    if (path.empty()) return;
    // The file goes before its digests: a kill in between leaves digests without a file, which
    // Read calls Missing. The other way round it would find a file without a digest and call it
    // Damaged.
    fileSystem.Remove(path);
    fileSystem.Remove(path + SaveFiles::kTemporarySuffix);
    fileSystem.Remove(path + SaveFiles::kDigestSuffix);
    fileSystem.Remove(path + SaveFiles::kDigestSuffix + SaveFiles::kTemporarySuffix);
    fileSystem.FlushFolder(FolderOf(path));
}

BattleFile::State BattleFile::ReadJournal(const std::string& path, const JournalMark& mark, std::string& text,
                                          uint64_t& ignoredBytes, std::string& error, SaveFileSystem& fileSystem) {
    text.clear();
    ignoredBytes = 0;
    // The journal is not even opened for an empty mark, so `ignoredBytes` stays 0 even if an
    // unvouched tail lies on the disk.
    if (mark.bytes == 0) return State::Loaded;
    std::vector<uint8_t> read;
    if (!fileSystem.ReadFile(path, kMaxFileBytes, read, error)) {
        error = path + ": " + error;
        return State::Damaged;
    }
    // Must come before the checksum, which takes `mark.bytes` bytes from the buffer and would run
    // past its end on a shorter file.
    if (read.size() < mark.bytes) {
        error = path + " has " + std::to_string(read.size()) + " bytes, fewer than the " + std::to_string(mark.bytes) +
                " its battle vouches for";
        return State::Damaged;
    }
    if (SaveDigest::Crc32c(read.data(), static_cast<size_t>(mark.bytes)) != mark.crc32c) {
        error = path + " does not hold the " + std::to_string(mark.bytes) + " bytes its battle vouches for";
        return State::Damaged;
    }
    // With a mark of 100 bytes and a file of 130, `text` gets the first 100 and `ignoredBytes` is
    // 30.
    ignoredBytes = read.size() - mark.bytes;
    text.assign(read.begin(), read.begin() + static_cast<std::ptrdiff_t>(mark.bytes));
    return State::Loaded;
}

bool BattleFile::CutJournal(const std::string& path, const JournalMark& mark, std::string& error,
                            SaveFileSystem& fileSystem) {
    if (path.empty()) {
        error = "the save folder is not known";
        return false;
    }
    if (mark.bytes == 0 && !fileSystem.Exists(path)) return true;
    if (fileSystem.Truncate(path, mark.bytes, error)) return true;
    error = "cannot cut the journal: " + error;
    return false;
}

bool BattleFile::AppendToJournal(const std::string& path, std::string_view text, std::string& error,
                                 SaveFileSystem& fileSystem) {
    if (path.empty()) {
        error = "the save folder is not known";
        return false;
    }
    int handle = -1;
    if (!fileSystem.OpenToAppend(path, handle, error)) return false;
    // Closing after a failure reports into its own string, so `error` still names the write or
    // flush that failed.
    std::string closeError;
    if (!fileSystem.WriteAll(handle, reinterpret_cast<const uint8_t*>(text.data()), text.size(), error) ||
        !fileSystem.Flush(handle, error)) {
        fileSystem.Close(handle, closeError);
        return false;
    }
    return fileSystem.Close(handle, error);
}

// Carries the checksum on from the old one, so the earlier bytes need not be read again: 100 bytes
// extended by 30 give a mark of 130. It holds only if `text` lands directly after the marked
// bytes, with no tail between.
BattleFile::JournalMark BattleFile::Extended(const JournalMark& mark, std::string_view text) {
    return {mark.bytes + text.size(),
            SaveDigest::Crc32c(mark.crc32c, reinterpret_cast<const uint8_t*>(text.data()), text.size())};
}
