#pragma once
// Save files kept in memory: for bot battles (each battle is a new player in a throwaway folder
// that nobody reads from outside, and creating, renaming and removing real files was a sixth of a
// battle), and for tests and the fuzzer that read and write thousands of copies. Reads see what was written, a missing file fails as the real file system's does, and a
// file written and renamed replaces the old one in one step, as there.
#include <map>
#include <string>
#include <vector>

#include "game/progression/SaveFileSystem.h"

class MemorySaveFileSystem : public SaveFileSystem {
public:
    bool ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes, std::string& error) override;
    bool CreateFile(const std::string& path, int& handle, std::string& error) override;
    bool OpenToAppend(const std::string& path, int& handle, std::string& error) override;
    bool Truncate(const std::string& path, uint64_t size, std::string& error) override;
    bool WriteAll(int handle, const uint8_t* data, size_t size, std::string& error) override;
    bool Flush(int handle, std::string& error) override;
    bool Close(int handle, std::string& error) override;
    bool Rename(const std::string& from, const std::string& to, std::string& error) override;
    void Remove(const std::string& path) override;
    void FlushFolder(const std::string&) override {}
    bool IsRegularFile(const std::string& path) override { return files.count(path) != 0; }
    bool Exists(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder) override;
    int64_t LastWritten(const std::string& path) override;  // the order of the writes: 1, 2, ...

    // Every file by its path; tests read and damage them here.
    std::map<std::string, std::vector<uint8_t>> files;

private:
    std::map<int, std::string> open_;  // handle -> path
    std::vector<uint8_t> spare_;  // the room of the bytes of the last file replaced
    std::map<std::string, int64_t> written_;  // path -> when it was last written
    int64_t writes_ = 0;
    int nextHandle_ = 1;
};
