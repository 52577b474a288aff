// A copy that does not load is kept beside under a name with the time before a save writes over
// it; only a few are kept, the oldest going first; a copy that loads, or none at all, is simply
// replaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/progression/SaveFiles.h"
#include "saves/SaveTestSupport.h"

namespace {

// Puts unreadable bytes where copy 1 belongs, saves over them with SaveFiles::SaveCopy and looks
// at what is left in the folder. The save has to move the old file aside before it writes, and it
// reports the kept and removed names through SaveNotes. Kept lists the files actually there, so
// the tests can compare the report with the disk. The last test swaps in a file system that
// refuses the move, which must stop the whole save.
class KeptDamagedCopiesTest : public ::testing::Test {
protected:
    std::string Copy() const { return SaveFiles::PathOfCopy(1, folder.path, folder.path); }

    // The kept copies of copy 1, oldest first.
    std::vector<std::string> Kept() const {
        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("gameSave.dat.damaged-", 0) == 0) kept.push_back(entry.path().string());
        }
        // A directory is listed in no set order. The time in the name runs from year to second, so
        // text order is time order: 20250131-235959 comes before 20250201-000000.
        std::sort(kept.begin(), kept.end());
        return kept;
    }

    savetest::TempFolder folder;
    const SerializedGameData record = savetest::DistinctRecord(1);
};

}  // namespace

TEST_F(KeptDamagedCopiesTest, ADamagedCopyIsKeptWithItsBytesBeforeItIsWrittenOver) {
    const std::vector<uint8_t> damaged = savetest::Text("half a save, which a person may still mend");
    savetest::WriteAll(Copy(), damaged);
    SaveFiles::SaveNotes notes;
    std::string error;
    ASSERT_TRUE(SaveFiles::SaveCopy(Copy(), record, error, PosixSaveFileSystem::Shared(), &notes)) << error;

    ASSERT_EQ(Kept().size(), 1u);
    EXPECT_EQ(notes.keptDamagedCopy, Kept()[0]);
    EXPECT_EQ(savetest::ReadAll(Kept()[0]), damaged);
    // The name carries the time: gameSave.dat.damaged-YYYYMMDD-HHMMSS.
    const std::string name = std::filesystem::path(Kept()[0]).filename().string();
    // The time itself varies from run to run, so only the length is checked: 21 characters up to
    // the dash after "damaged" and 15 for the time, 36 in all.
    EXPECT_EQ(name.size(), std::string("gameSave.dat.damaged-20250131-235959").size()) << name;
    EXPECT_TRUE(notes.removedKeptCopies.empty());
    SerializedGameData read;
    ASSERT_TRUE(SaveFiles::LoadCopy(Copy(), read, error)) << error;
    EXPECT_EQ(read, record);
}

TEST_F(KeptDamagedCopiesTest, CopiesThatLoadOrAreMissingAreNotKept) {
    std::string error;
    SaveFiles::SaveNotes notes;
    ASSERT_TRUE(SaveFiles::SaveCopy(Copy(), record, error, PosixSaveFileSystem::Shared(), &notes)) << error;
    // The first save found no file and this one finds the good copy just written. Neither is
    // damaged, so the notes, shared by both calls, must stay empty.
    ASSERT_TRUE(SaveFiles::SaveCopy(Copy(), savetest::DistinctRecord(2), error, PosixSaveFileSystem::Shared(), &notes));
    EXPECT_TRUE(notes.keptDamagedCopy.empty());
    EXPECT_TRUE(Kept().empty());
}

TEST_F(KeptDamagedCopiesTest, AtMostAFewAreKeptAndTheOldestGoesFirst) {
    std::vector<std::string> keptInOrder;
    // With a limit of N the rounds run from 0 to N + 1, two more than may be kept. Round N pushes
    // out the file of round 0 and round N + 1 that of round 1, which leaves 2 to N + 1.
    for (int round = 0; round < SaveFiles::kKeptDamagedCopies + 2; ++round) {
        // The copy has to be damaged again each round, since the save of the round before left a
        // good one there.
        savetest::WriteAll(Copy(), savetest::Text("damaged " + std::to_string(round)));
        SaveFiles::SaveNotes notes;
        std::string error;
        ASSERT_TRUE(SaveFiles::SaveCopy(Copy(), record, error, PosixSaveFileSystem::Shared(), &notes)) << error;
        keptInOrder.push_back(notes.keptDamagedCopy);
        if (round >= SaveFiles::kKeptDamagedCopies) {
            ASSERT_EQ(notes.removedKeptCopies.size(), 1u) << round;
            EXPECT_EQ(notes.removedKeptCopies[0], keptInOrder[static_cast<size_t>(round - SaveFiles::kKeptDamagedCopies)]);
        }
    }
    const std::vector<std::string> kept = Kept();
    ASSERT_EQ(kept.size(), static_cast<size_t>(SaveFiles::kKeptDamagedCopies));
    EXPECT_EQ(savetest::ReadAll(kept.back()), savetest::Text("damaged " + std::to_string(SaveFiles::kKeptDamagedCopies + 1)));
    EXPECT_EQ(savetest::ReadAll(kept.front()), savetest::Text("damaged 2"));
}

TEST_F(KeptDamagedCopiesTest, ACopyThatCannotBeKeptIsNotWrittenOver) {
    // A file system on which a damaged copy cannot be moved aside.
    class NoKeeping : public PosixSaveFileSystem {
    public:
        bool Rename(const std::string& from, const std::string& to, std::string& error) override {
            // Only moves to a kept name fail; other renames go through to the real file system.
            // The refused move is therefore the one thing that can make this save fail.
            if (to.find(".damaged-") != std::string::npos) {
                error = "injected failure";
                return false;
            }
            return PosixSaveFileSystem::Rename(from, to, error);
        }
    } noKeeping;
    const std::vector<uint8_t> damaged = savetest::Text("damaged");
    savetest::WriteAll(Copy(), damaged);
    std::string error;
    EXPECT_FALSE(SaveFiles::SaveCopy(Copy(), record, error, noKeeping));
    EXPECT_NE(error.find("keep"), std::string::npos) << error;
    // The damaged bytes are still in place: when the old file cannot be set aside, losing the new
    // save is preferred to losing the only trace of the old one.
    EXPECT_EQ(savetest::ReadAll(Copy()), damaged);
    // The failed save must not leave its temporary file behind either.
    EXPECT_FALSE(std::filesystem::exists(Copy() + ".tmp"));
}
