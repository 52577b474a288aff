#include "game/progression/BattleFile.h"

#include "game/progression/SaveDigest.h"
#include "game/progression/SaveFiles.h"

namespace {
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

bool DigestMatches(const std::string& path, const std::vector<uint8_t>& bytes, SaveFileSystem& fileSystem) {
    std::vector<uint8_t> digest;
    std::string ignored;
    return fileSystem.ReadFile(path, SaveFiles::kMaxDigestFileBytes, digest, ignored) &&
           SaveDigest::Matches(std::string(digest.begin(), digest.end()), bytes);
}
}  // namespace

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

bool BattleFile::Write(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error,
                       SaveFileSystem& fileSystem) {
    if (path.empty()) {
        error = "the save folder is not known";
        return false;
    }
    if (bytes.size() > kMaxFileBytes) {
        error = "the file would take " + std::to_string(bytes.size()) + " bytes, more than it may";
        return false;
    }
    const std::string digestPath = path + SaveFiles::kDigestSuffix;
    const std::string digestTemporary = digestPath + SaveFiles::kTemporarySuffix;
    // A write cut off after the file's rename left its digest waiting; it goes in place first,
    // since this write is about to replace the temporary digest that vouches for the file.
    if (fileSystem.Exists(digestTemporary)) {
        std::vector<uint8_t> onDisk;
        std::string ignored;
        if (fileSystem.ReadFile(path, kMaxFileBytes, onDisk, ignored) && DigestMatches(digestTemporary, onDisk, fileSystem) &&
            !fileSystem.Rename(digestTemporary, digestPath, error)) {
            error = "cannot put the digest of the previous write in place: " + error;
            return false;
        }
    }
    // Then the file and its digest go in place the way the save copies do.
    SaveFiles::SaveNotes notes;
    return SaveFiles::WriteWithDigest(path, bytes, error, fileSystem, notes);
}

bool BattleFile::KeepAside(const std::string& path, std::string& keptAs, std::string& error, SaveFileSystem& fileSystem) {
    SaveFiles::SaveNotes notes;
    if (!SaveFiles::KeepDamagedCopy(path, fileSystem, notes, error)) return false;
    keptAs = notes.keptDamagedCopy;
    fileSystem.Remove(path + SaveFiles::kDigestSuffix);
    fileSystem.Remove(path + SaveFiles::kDigestSuffix + SaveFiles::kTemporarySuffix);
    fileSystem.FlushFolder(FolderOf(path));
    return true;
}

void BattleFile::Remove(const std::string& path, SaveFileSystem& fileSystem) {
    if (path.empty()) return;
    fileSystem.Remove(path);
    fileSystem.Remove(path + SaveFiles::kTemporarySuffix);
    fileSystem.Remove(path + SaveFiles::kDigestSuffix);
    fileSystem.Remove(path + SaveFiles::kDigestSuffix + SaveFiles::kTemporarySuffix);
    fileSystem.FlushFolder(FolderOf(path));
}
