#include "engine/Platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/Log.h"

extern char** environ;

#ifndef GLOAMVAT_VERSION
#define GLOAMVAT_VERSION "0.1.0"
#endif

Platform::Platform(std::string persistentDataPath, std::string applicationDataPath, std::string preferencesFile)
    : persistentDataPath_(std::move(persistentDataPath)),
      applicationDataPath_(std::move(applicationDataPath)),
      preferencesFile_(std::move(preferencesFile)) {
    // Passing an error code keeps a folder that cannot be created from throwing; construction
    // carries on regardless.
    std::error_code error;
    std::filesystem::create_directories(persistentDataPath_, error);
    std::filesystem::create_directories(applicationDataPath_, error);
    auto preferencesFolder = std::filesystem::path(preferencesFile_).parent_path();
    if (!preferencesFolder.empty()) std::filesystem::create_directories(preferencesFolder, error);
}

std::string Platform::systemLocale() const {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as unset. The value is returned raw, for
        // example "de_DE.UTF-8".
        if (value && *value) return value;
    }
    return "";
}

std::string Platform::version() const { return GLOAMVAT_VERSION; }

bool Platform::OpenURL(const std::string& url) {
    bool allowed = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0;
    if (!allowed) {
        Log::Write("WARNING! refusing to open address '" + url + "'");
        return false;
    }
    openedUrls_.push_back(url);
    if (recordUrlsOnly) return true;
    // The address is one argument of the opener; no shell ever sees it.
    std::string opener = "xdg-open";
    char* argv[] = {opener.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Write("WARNING! could not start the web browser");
        return false;
    }
#ifndef __EMSCRIPTEN__  // the page opens addresses through the browser and has no child processes
    // The opener ends once it has handed the address on; a thread that waits for it collects it, so
    // that no finished child stays behind in the process table however long the game runs.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
#endif
    return true;
}

void Platform::SendAnalyticsEvent(const std::string& name) {
    analyticsEvents_.push_back(name);
    if (analyticsInMemoryOnly) return;
    std::ofstream out(std::filesystem::path(persistentDataPath_) / "analytics.log", std::ios::app);
    if (out) out << name << '\n';
}
