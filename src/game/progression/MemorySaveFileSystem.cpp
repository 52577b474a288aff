#include "game/progression/MemorySaveFileSystem.h"

bool MemorySaveFileSystem::ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes,
                                    std::string& error) {
    bytes.clear();
    auto file = files.find(path);
    if (file == files.end()) {
        error = "cannot open " + path + ": No such file or directory";
        return false;
    }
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
    auto [file, created] = files.try_emplace(path);
    if (created) file->second.swap(spare_);
    file->second.clear();
    written_[path] = ++writes_;
    handle = nextHandle_++;
    open_[handle] = path;
    return true;
}

bool MemorySaveFileSystem::OpenToAppend(const std::string& path, int& handle, std::string&) {
    files[path];
    handle = nextHandle_++;
    open_[handle] = path;
    return true;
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
    auto open = open_.find(handle);
    if (open == open_.end()) {
        error = "write to a file that is not open";
        return false;
    }
    auto& bytes = files[open->second];
    written_[open->second] = ++writes_;
    bytes.insert(bytes.end(), data, data + size);
    return true;
}

bool MemorySaveFileSystem::Flush(int handle, std::string& error) {
    if (open_.count(handle)) return true;
    error = "flush of a file that is not open";
    return false;
}

bool MemorySaveFileSystem::Close(int handle, std::string& error) {
    if (open_.erase(handle)) return true;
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
    files.erase(file);
    written_[to] = written_[from];
    written_.erase(from);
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
    const std::string prefix = path.empty() || path.back() == '/' ? path : path + "/";
    auto next = files.lower_bound(prefix);
    return next != files.end() && next->first.compare(0, prefix.size(), prefix) == 0;
}

std::vector<std::string> MemorySaveFileSystem::List(const std::string& folder) {
    std::vector<std::string> names;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.compare(0, prefix.size(), prefix) == 0;
         ++file) {
        std::string rest = file->first.substr(prefix.size());
        if (rest.find('/') == std::string::npos) names.push_back(rest);
    }
    return names;
}
