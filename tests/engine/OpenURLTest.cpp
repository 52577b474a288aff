// Opening an address starts the desktop's opener, which ends as soon as it has handed the address
// on; the game collects it, so that no finished child is left behind however often a player opens
// the store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/Platform.h"
#include "support/TempFolder.h"

namespace {

// The processes whose parent is this one, and how many of them have finished without being collected.
std::pair<int, int> ChildrenAndFinishedOnes() {
    int children = 0, finished = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream in(entry.path() / "stat");
        std::string stat;
        if (!std::getline(in, stat)) continue;
        // pid (name) state ppid ...: the name may hold spaces, so read from the last ')'.
        const size_t close = stat.rfind(')');
        if (close == std::string::npos || close + 4 > stat.size()) continue;
        char state = stat[close + 2];
        const long parent = std::strtol(stat.c_str() + close + 4, nullptr, 10);
        if (parent != getpid()) continue;
        ++children;
        finished += state == 'Z';
    }
    return {children, finished};
}

}  // namespace

TEST(OpenURL, TheOpenerIsCollectedWhenItEnds) {
    TempFolder folder;
    const std::string opener = folder.File("xdg-open");
    std::ofstream(opener) << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    const std::string previousPath = oldPath ? oldPath : "";
    setenv("PATH", (folder.path + ":" + previousPath).c_str(), 1);

    Platform platform(folder.File("persistent"), folder.File("application"), folder.File("preferences"));
    for (int open = 0; open < 3; ++open) EXPECT_TRUE(platform.OpenURL("https://example.org/store"));
    setenv("PATH", previousPath.c_str(), 1);

    // The openers end at once; wait (generously, on a busy machine) until none is left at all.
    std::pair<int, int> left = ChildrenAndFinishedOnes();
    for (int wait = 0; wait < 200 && left.first > 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        left = ChildrenAndFinishedOnes();
    }
    EXPECT_EQ(left.second, 0) << "finished openers left uncollected";
    EXPECT_EQ(left.first, 0);
}
