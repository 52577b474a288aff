#include "game/progression/MemorySaveFileSystem.h"

namespace {
// Nodes kept for names written again and again; a save writes two temporary files.
constexpr size_t kSpareNodes = 4;

template <class Nodes>
void Keep(Nodes& spare, typename Nodes::value_type node) {
    if (spare.size() >= kSpareNodes) spare.erase(spare.begin());
    spare.push_back(std::move(node));
}

// The node kept under `path`, taken out of `spare`; an empty node when none is.
template <class Nodes>
typename Nodes::value_type TakeBack(Nodes& spare, const std::string& path) {
    for (auto node = spare.begin(); node != spare.end(); ++node)
        if (node->key() == path) {
            typename Nodes::value_type taken = std::move(*node);
            spare.erase(node);
            return taken;
        }
    return {};
}
}  // namespace

MemorySaveFileSystem::Files::iterator MemorySaveFileSystem::NewFile(const std::string& path) {
    if (auto node = TakeBack(spareFiles_, path)) {
        node.mapped().clear();
        return files.insert(std::move(node)).position;
    }
    return files.try_emplace(path).first;
}

void MemorySaveFileSystem::Stamp(const std::string& path, int64_t when) {
    if (auto found = written_.find(path); found != written_.end()) {
        found->second = when;
        return;
    }
    if (auto node = TakeBack(spareStamps_, path)) {
        node.mapped() = when;
        written_.insert(std::move(node));
        return;
    }
    written_.emplace(path, when);
}

const std::string* MemorySaveFileSystem::OpenPath(int handle) const {
    for (const OpenFile& open : open_)
        if (open.handle == handle && handle != 0) return &open.path;
    return nullptr;
}

bool MemorySaveFileSystem::ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes,
                                    std::string& error) {
    bytes.clear();
    auto file = files.find(path);
    if (file == files.end()) {
        error = "cannot open " + path + ": No such file or directory";
        return false;
    }
    // A file of exactly maxBytes is still read. On either failure bytes stays empty, as it was
    // cleared first.
    if (file->second.size() > maxBytes) {
        error = path + " is larger than a save file can be";
        return false;
    }
    bytes = file->second;
    return true;
}

bool MemorySaveFileSystem::CreateFile(const std::string& path, int& handle, std::string&) {
    // A new file (a temporary one, about to replace another) takes the bytes' room a replaced
    // file left, so that rewriting a file again and again allocates nothing large.
    auto file = files.find(path);
    if (file == files.end()) {
        file = NewFile(path);
        file->second.swap(spare_);
    }
    file->second.clear();
    Stamp(path, ++writes_);
    handle = Open(path);
    return true;
}

bool MemorySaveFileSystem::OpenToAppend(const std::string& path, int& handle, std::string&) {
    if (files.find(path) == files.end()) NewFile(path);
    handle = Open(path);
    return true;
}

int MemorySaveFileSystem::Open(const std::string& path) {
    const int handle = nextHandle_++;
    for (OpenFile& open : open_)
        if (open.handle == 0) {
            open.handle = handle;
            open.path = path;
            return handle;
        }
    open_.push_back({handle, path});
    return handle;
}

bool MemorySaveFileSystem::Truncate(const std::string& path, uint64_t size, std::string& error) {
    auto file = files.find(path);
    if (file == files.end()) {
        error = "cannot open " + path + ": No such file or directory";
        return false;
    }
    file->second.resize(static_cast<size_t>(size));
    written_[path] = ++writes_;
    return true;
}

bool MemorySaveFileSystem::WriteAll(int handle, const uint8_t* data, size_t size, std::string& error) {
    const std::string* path = OpenPath(handle);
    if (!path) {
        error = "write to a file that is not open";
        return false;
    }
    auto& bytes = files[*path];
    Stamp(*path, ++writes_);
    bytes.insert(bytes.end(), data, data + size);
    return true;
}

bool MemorySaveFileSystem::Flush(int handle, std::string& error) {
    if (OpenPath(handle)) return true;
    error = "flush of a file that is not open";
    return false;
}

bool MemorySaveFileSystem::Close(int handle, std::string& error) {
    for (OpenFile& open : open_)
        if (open.handle == handle && handle != 0) {
            open.handle = 0;
            return true;
        }
    error = "close of a file that is not open";
    return false;
}

bool MemorySaveFileSystem::Rename(const std::string& from, const std::string& to, std::string& error) {
    auto file = files.find(from);
    if (file == files.end()) {
        error = "cannot rename " + from + ": No such file or directory";
        return false;
    }
    if (from == to) return true;
    auto target = files.try_emplace(to).first;
    target->second.swap(file->second);
    // What the target held is kept for the next new file, unless a roomier one is kept already.
    if (file->second.capacity() > spare_.capacity()) spare_ = std::move(file->second);
    Keep(spareFiles_, files.extract(file));
    const auto stamp = written_.find(from);
    Stamp(to, stamp == written_.end() ? 0 : stamp->second);
    if (stamp != written_.end()) Keep(spareStamps_, written_.extract(stamp));
    return true;
}

void MemorySaveFileSystem::Remove(const std::string& path) {
    files.erase(path);
    written_.erase(path);
}

int64_t MemorySaveFileSystem::LastWritten(const std::string& path) {
    const auto found = written_.find(path);
    return found == written_.end() ? 0 : found->second;
}

// A folder exists as soon as a file lies in it, as the folders the game writes into always do.
bool MemorySaveFileSystem::Exists(const std::string& path) {
    if (files.count(path)) return true;
    // The folder's name with its slash, in room kept for it: a save asks after a missing file each time.
    folderPrefix_.assign(path);
    if (!path.empty() && path.back() != '/') folderPrefix_ += '/';
    auto next = files.lower_bound(folderPrefix_);
    return next != files.end() && next->first.compare(0, folderPrefix_.size(), folderPrefix_) == 0;
}

std::vector<std::string> MemorySaveFileSystem::List(const std::string& folder) {
    std::vector<std::string> names;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.compare(0, prefix.size(), prefix) == 0;
         ++file) {
        std::string rest = file->first.substr(prefix.size());
        // Only files directly in the folder count: for "/d", "/d/a" gives "a" and "/d/sub/b" is
        // skipped. Names come out in sorted order.
        if (rest.find('/') == std::string::npos) names.push_back(rest);
    }
    return names;
}
