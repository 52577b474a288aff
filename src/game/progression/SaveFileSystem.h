#pragma once
// The file operations that reading and safely replacing a save file need. The game uses the real
// file system (PosixSaveFileSystem); tests put a faulty one in its place to break a save at any step.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SaveFileSystem {
public:
    virtual ~SaveFileSystem() = default;

    // Reads the whole regular file at `path`; refuses a directory or a file larger than `maxBytes`.
    virtual bool ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes,
                          std::string& error) = 0;

    // Creates (or empties) a file for writing and gives its handle.
    virtual bool CreateFile(const std::string& path, int& handle, std::string& error) = 0;
    // Opens a file (created when missing) so that every write goes to its end, and gives its handle.
    virtual bool OpenToAppend(const std::string& path, int& handle, std::string& error) = 0;
    // Cuts the file at `path` to its first `size` bytes.
    virtual bool Truncate(const std::string& path, uint64_t size, std::string& error) = 0;
    virtual bool WriteAll(int handle, const uint8_t* data, size_t size, std::string& error) = 0;
    // Waits until the written bytes are on the storage (fsync).
    virtual bool Flush(int handle, std::string& error) = 0;
    virtual bool Close(int handle, std::string& error) = 0;
    // Puts `from` in the place of `to` in one step, replacing what was there.
    virtual bool Rename(const std::string& from, const std::string& to, std::string& error) = 0;
    virtual void Remove(const std::string& path) = 0;
    // Makes a rename in `folder` durable; where the platform cannot, it is skipped.
    virtual void FlushFolder(const std::string& folder) = 0;
    // Whether a regular file (not a link, folder or pipe) stands at `path`.
    virtual bool IsRegularFile(const std::string& path) = 0;
    // Whether anything at all stands at `path`.
    virtual bool Exists(const std::string& path) = 0;
    // The names of the entries in `folder` (without the folder); empty when it cannot be read.
    virtual std::vector<std::string> List(const std::string& folder) = 0;
    // When the file at `path` was last written, in a unit of the file system's own that only
    // compares one file with another; 0 when unknown.
    virtual int64_t LastWritten(const std::string& path) {
        (void)path;
        return 0;
    }
};
