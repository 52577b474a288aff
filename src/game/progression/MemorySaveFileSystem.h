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
    using Files = std::map<std::string, std::vector<uint8_t>>;
    using Stamps = std::map<std::string, int64_t>;
    // A file of `path` made anew, in a node a rename took out under that name when there is one.
    Files::iterator NewFile(const std::string& path);
    void Stamp(const std::string& path, int64_t when);
    // A new handle that writes to `path`, in a free place of open_ when there is one.
    int Open(const std::string& path);
    // Where handle `handle` writes; nullptr when it is not open.
    const std::string* OpenPath(int handle) const;

    struct OpenFile {
        int handle = 0;  // 0: a free place, whose path keeps its room
        std::string path;
    };
    std::vector<OpenFile> open_;
    std::vector<uint8_t> spare_;  // the room of the bytes of the last file replaced
    Stamps written_;  // path -> when it was last written
    // Files and stamps a rename took out, kept with their names: a file written again and again
    // through the same temporary name (a save at every turn's end) takes them back instead of
    // allocating them anew.
    std::vector<Files::node_type> spareFiles_;
    std::vector<Stamps::node_type> spareStamps_;
    std::string folderPrefix_;
    int64_t writes_ = 0;
    int nextHandle_ = 1;
};
