/*
 * Carries out save-file work with POSIX calls, reporting failures as a false result and a text
 * built from errno. A writer takes a descriptor from CreateFile or OpenToAppend, passes it to
 * WriteAll and Flush, and gives it back through Close; Rename can then put the finished file in
 * place and FlushFolder make that change last. The object holds no state between calls, so the
 * caller owns the descriptor and keeps the order. Calls that a signal interrupts are repeated,
 * except close.
 */
#include "game/progression/PosixSaveFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

#ifdef O_NOFOLLOW
constexpr int kNoFollow = O_NOFOLLOW;  // a link in place of the temporary file is not followed
#else
constexpr int kNoFollow = 0;
#endif

// Reads errno, so it must run before any other call that may change it; that is why the error
// paths build their text before closing.
std::string Why(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

PosixSaveFileSystem& PosixSaveFileSystem::Shared() {
    static PosixSaveFileSystem fileSystem;
    return fileSystem;
}

// On every failure `bytes` is left empty, so a partly read file never reaches the caller.
bool PosixSaveFileSystem::ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes,
                                   std::string& error) {
    bytes.clear();
    int fd;
    // Non-blocking, so that a named pipe in place of the file cannot hold the game up.
    do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = Why("cannot open", path);
        return false;
    }
    struct stat info {};
    // Inspects the open descriptor rather than the path, so the checks apply to the very file that
    // is read.
    if (::fstat(fd, &info) != 0) {
        error = Why("cannot inspect", path);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = path + " is not a regular file";
        ::close(fd);
        return false;
    }
    // The sign is tested first, because a negative size cast to unsigned would become huge.
    if (info.st_size < 0 || static_cast<uint64_t>(info.st_size) > maxBytes) {
        error = path + " is larger than a save file can be";
        ::close(fd);
        return false;
    }
    // Read to the end rather than trusting the size: the file may change while we read.
    bytes.resize(static_cast<size_t>(info.st_size) + 1);
    size_t filled = 0;
    for (;;) {
        // The spare byte lets an unchanged file end without growing the buffer: 5 bytes get a
        // buffer of 6, and the next read returns 0. With a limit of 100 a growing file gets at
        // most 101 bytes of buffer, and filling them proves it too large.
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes) {
                error = path + " is larger than a save file can be";
                ::close(fd);
                bytes.clear();
                return false;
            }
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            error = Why("cannot read", path);
            ::close(fd);
            bytes.clear();
            return false;
        }
        if (got == 0) break;
        filled += static_cast<size_t>(got);
    }
    ::close(fd);
    bytes.resize(filled);
    return true;
}

// Empties a file that already exists. `handle` is set only on success, and the caller must then
// Close it.
bool PosixSaveFileSystem::CreateFile(const std::string& path, int& handle, std::string& error) {
    int fd;
    do fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | kNoFollow, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = Why("cannot create", path);
        return false;
    }
    handle = fd;
    return true;
}

// Keeps existing content and creates a missing file; O_APPEND puts each write at the current end.
bool PosixSaveFileSystem::OpenToAppend(const std::string& path, int& handle, std::string& error) {
    int fd;
    do fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | kNoFollow, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = Why("cannot open", path);
        return false;
    }
    handle = fd;
    return true;
}

// A missing file is an error here, as nothing creates it. A size past the end would lengthen the
// file with zeros.
bool PosixSaveFileSystem::Truncate(const std::string& path, uint64_t size, std::string& error) {
    int fd;
    do fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | kNoFollow);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = Why("cannot open", path);
        return false;
    }
    int result;
    do result = ::ftruncate(fd, static_cast<off_t>(size));
    while (result != 0 && errno == EINTR);
    if (result != 0) error = Why("cannot cut", path);
    ::close(fd);
    return result == 0;
}

bool PosixSaveFileSystem::WriteAll(int handle, const uint8_t* data, size_t size, std::string& error) {
    size_t done = 0;
    // One write may take only part of the data: if 4 of 10 bytes go out, the next call starts at
    // offset 4 with 6 left. After a failure the earlier bytes stay in the file.
    while (done < size) {
        const ssize_t wrote = ::write(handle, data + done, size - done);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            error = std::string("cannot write: ") + std::strerror(errno);
            return false;
        }
        if (wrote == 0) {
            error = "cannot write: no progress";
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

bool PosixSaveFileSystem::Flush(int handle, std::string& error) {
    int result;
    do result = ::fsync(handle);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        error = std::string("cannot flush: ") + std::strerror(errno);
        return false;
    }
    return true;
}

bool PosixSaveFileSystem::Close(int handle, std::string& error) {
    // Not retried on EINTR: the descriptor is released either way.
    if (::close(handle) != 0) {
        error = std::string("cannot close: ") + std::strerror(errno);
        return false;
    }
    return true;
}

// Replaces an existing target in one step, so a reader of `to` finds either the old file or the
// new one.
bool PosixSaveFileSystem::Rename(const std::string& from, const std::string& to, std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        error = Why("cannot replace", to);
        return false;
    }
    return true;
}

void PosixSaveFileSystem::Remove(const std::string& path) {
    ::unlink(path.c_str());
}

// A rename changes the folder's entries, which flushing the file itself need not cover. Failures
// are not reported.
void PosixSaveFileSystem::FlushFolder(const std::string& folder) {
#ifdef O_DIRECTORY
    const int fd = ::open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    (void)folder;
#endif
}

// lstat does not follow links, so a link to a regular file gives false.
bool PosixSaveFileSystem::IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool PosixSaveFileSystem::Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Gives bare names in no set order, subfolders included; a folder that cannot be opened looks like
// an empty one.
std::vector<std::string> PosixSaveFileSystem::List(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

int64_t PosixSaveFileSystem::LastWritten(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return 0;
    // 2 seconds and 5 nanoseconds give 2000000005; a file that cannot be inspected gives 0.
    return static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}
