// A game killed at any moment while saving: a child process plays the game's part (load the first
// readable copy, then save all three copies over and over, a little more progress each time) and
// is killed with SIGKILL at random moments, a couple of hundred times, each time started again
// from what it left. After every kill the newest complete record must load, never a new player's
// record while a complete copy exists, no copy may count as damaged, and no temporary files may
// pile up.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <random>
#include <set>

#include "game/progression/SaveFiles.h"
#include "saves/SaveTestSupport.h"

namespace {

struct Report {
    int32_t copy;
    int64_t generation;
};

// The child: never returns.
[[noreturn]] void SaveForever(const std::string& persistent, const std::string& application, int reports) {
    SaveFiles::LoadResult loaded = SaveFiles::LoadFirstReadable(persistent, application);
    SerializedGameData record = loaded.copyUsed ? loaded.record : savetest::DistinctRecord(1);
    for (;;) {
        ++record.goldInPosession;
        record.gameLaunches = record.goldInPosession * 3;  // a second field, in another part of the file
        for (int32_t copy = 1; copy <= SaveFiles::kCopyCount; ++copy) {
            std::string error;
            if (!SaveFiles::SaveCopy(SaveFiles::PathOfCopy(copy, persistent, application), record, error)) _exit(3);
            const Report report{copy, record.goldInPosession};
            if (write(reports, &report, sizeof report) != static_cast<ssize_t>(sizeof report)) _exit(4);
        }
    }
}

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

TEST(SaveKillTest, AKillAtAnyMomentLeavesTheNewestCompleteRecordLoading) {
    savetest::TempFolder persistent, application;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 12000);
    std::array<int64_t, SaveFiles::kCopyCount + 1> completed{};  // newest generation finished per copy

    const std::set<std::string> allowedPersistent = {"gameSave.dat",           "gameSave.dat.digest",
                                                     "gameSave.dat.tmp",       "gameSave.dat.digest.tmp",
                                                     "spareGameSave.dat",      "spareGameSave.dat.digest",
                                                     "spareGameSave.dat.tmp",  "spareGameSave.dat.digest.tmp"};
    const std::set<std::string> allowedApplication = {"spareGameSave.dat", "spareGameSave.dat.digest",
                                                      "spareGameSave.dat.tmp", "spareGameSave.dat.digest.tmp"};
    int64_t loadedLast = 0;
    constexpr int kKills = 200;
    for (int kill = 0; kill < kKills; ++kill) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveForever(persistent.path, application.path, fds[1]);
        }
        close(fds[1]);
        Report report;
        auto note = [&completed](const Report& done) {
            completed[static_cast<size_t>(done.copy)] = std::max(completed[static_cast<size_t>(done.copy)], done.generation);
        };
        // Every other kill waits until the child has saved all three copies once, so that on a slow or
        // busy machine too the kills also come in the middle of later saves, not only during start-up.
        if (kill % 2 == 1)
            while (read(fds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report)) {
                note(report);
                if (report.copy == SaveFiles::kCopyCount) break;
            }
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << status << " at kill " << kill;
        while (read(fds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report)) note(report);
        close(fds[0]);

        const SaveFiles::LoadResult result = SaveFiles::LoadFirstReadable(persistent.path, application.path);
        for (int copy = 1; copy <= SaveFiles::kCopyCount; ++copy) {
            if (completed[static_cast<size_t>(copy)] == 0) continue;
            ASSERT_EQ(result.states[static_cast<size_t>(copy - 1)], SaveFiles::CopyState::Loaded)
                << "copy " << copy << " after kill " << kill << ": " << result.errors[static_cast<size_t>(copy - 1)];
        }
        if (completed[1] > 0) {
            ASSERT_EQ(result.copyUsed, 1) << "after kill " << kill;
            // The copy holds the newest save known to be complete (reported, or found on disk after
            // the last kill), or the one after it if the kill came after it was in place but before
            // it was reported.
            const int64_t newest = std::max(completed[1], loadedLast);
            ASSERT_GE(result.record.goldInPosession, newest) << "after kill " << kill;
            ASSERT_LE(result.record.goldInPosession, newest + 1) << "after kill " << kill;
            ASSERT_EQ(result.record.gameLaunches, result.record.goldInPosession * 3);
            loadedLast = result.record.goldInPosession;
        }
        for (const std::string& name : Names(persistent.path))
            ASSERT_TRUE(allowedPersistent.count(name)) << name << " after kill " << kill;
        for (const std::string& name : Names(application.path))
            ASSERT_TRUE(allowedApplication.count(name)) << name << " after kill " << kill;
    }
    // The kills came in the middle of saving, not only before the first one.
    EXPECT_GT(completed[3], 10);
}
