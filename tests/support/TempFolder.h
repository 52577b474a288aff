#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.
// Every test that writes files writes them into one of these, so runs never see each other's files.
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "gloamvat-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        // A test without its folder cannot run; the exception fails it with the reason.
        if (!mkdtemp(buffer.data()))
            throw std::runtime_error("cannot make a temporary folder from " + pattern + ": " + std::strerror(errno));
        path = buffer.data();
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // A name inside the folder ("a.png", "data/Gloamvat"); nothing is created.
    std::string File(const std::string& name) const { return path + "/" + name; }

    std::string path;
};
