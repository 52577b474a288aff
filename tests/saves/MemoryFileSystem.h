#pragma once
// Save files held in memory, for tests and the fuzzer that read and write thousands of copies:
// a path maps to its bytes; folders exist implicitly. Handles are indices into open files.
#include <map>
#include <string>
#include <vector>

#include "game/progression/SaveFileSystem.h"

namespace savetest {

class MemoryFileSystem : public SaveFileSystem {
public:
    std::map<std::string, std::vector<uint8_t>> files;

    bool ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes,
                  std::string& error) override {
        const auto found = files.find(path);
        if (found == files.end()) {
            error = "cannot open " + path + ": No such file or directory";
            return false;
        }
        if (found->second.size() > maxBytes) {
            error = path + " is larger than a save file can be";
            return false;
        }
        bytes = found->second;
        return true;
    }
    bool CreateFile(const std::string& path, int& handle, std::string&) override {
        files[path].clear();
        open_.push_back(path);
        handle = static_cast<int>(open_.size() - 1);
        return true;
    }
    bool WriteAll(int handle, const uint8_t* data, size_t size, std::string&) override {
        auto& file = files[open_.at(static_cast<size_t>(handle))];
        file.insert(file.end(), data, data + size);
        return true;
    }
    bool Flush(int, std::string&) override { return true; }
    bool Close(int, std::string&) override { return true; }
    bool Rename(const std::string& from, const std::string& to, std::string& error) override {
        const auto found = files.find(from);
        if (found == files.end()) {
            error = "cannot replace " + to + ": no " + from;
            return false;
        }
        std::vector<uint8_t> bytes = std::move(found->second);
        files.erase(found);
        files[to] = std::move(bytes);
        return true;
    }
    void Remove(const std::string& path) override { files.erase(path); }
    void FlushFolder(const std::string&) override {}
    bool IsRegularFile(const std::string& path) override { return files.count(path) > 0; }
    bool Exists(const std::string& path) override { return files.count(path) > 0; }
    std::vector<std::string> List(const std::string& folder) override {
        std::vector<std::string> names;
        const std::string prefix = folder + "/";
        for (const auto& entry : files)
            if (entry.first.rfind(prefix, 0) == 0 && entry.first.find('/', prefix.size()) == std::string::npos)
                names.push_back(entry.first.substr(prefix.size()));
        return names;
    }

private:
    std::vector<std::string> open_;
};

}  // namespace savetest
