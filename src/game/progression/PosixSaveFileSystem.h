/*
 * Implements the save-file interface on plain descriptors, which callers see as int handles.
 * CreateFile and OpenToAppend give out a handle; WriteAll, Flush and Close work on it, while the
 * other operations take a path and leave nothing open. The class has no fields, so one shared
 * instance is enough.
 */
#pragma once
// Save-file access through the operating system's file calls.
#include "game/progression/SaveFileSystem.h"

class PosixSaveFileSystem : public SaveFileSystem {
public:
    // The one the game uses.
    static PosixSaveFileSystem& Shared();

    bool ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes,
                  std::string& error) override;
    bool CreateFile(const std::string& path, int& handle, std::string& error) override;
    bool OpenToAppend(const std::string& path, int& handle, std::string& error) override;
    bool Truncate(const std::string& path, uint64_t size, std::string& error) override;
    bool WriteAll(int handle, const uint8_t* data, size_t size, std::string& error) override;
    // Must come before Close, since it needs the open handle; a successful WriteAll alone does not
    // mean the data has reached the disk.
    bool Flush(int handle, std::string& error) override;
    bool Close(int handle, std::string& error) override;
    bool Rename(const std::string& from, const std::string& to, std::string& error) override;
    void Remove(const std::string& path) override;
    void FlushFolder(const std::string& folder) override;
    bool IsRegularFile(const std::string& path) override;
    bool Exists(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder) override;
    int64_t LastWritten(const std::string& path) override;  // nanoseconds of the modification time
};
