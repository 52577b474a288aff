// A copy that does not load is kept beside under a name with a number the game counts up and the
// time before a save writes over it; only a few are kept, the oldest (by that number) going first,
// never the one just kept, at each keeping and at each start-up; a copy that loads, or none at all,
// is simply replaced. Saves cut off earlier leave nothing behind once the game has started again.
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
    // The name carries the number and the time: gameSave.dat.damaged-NNNN-YYYYMMDD-HHMMSS.
    const std::string name = std::filesystem::path(Kept()[0]).filename().string();
    EXPECT_EQ(name.size(), std::string("gameSave.dat.damaged-0001-20250131-235959").size()) << name;
    EXPECT_EQ(name.rfind("gameSave.dat.damaged-0001-", 0), 0u) << name;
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

// Names left by older builds, by hand or under a clock set back: the copy just kept is always the
// newest, and the oldest by number go first.
TEST_F(KeptDamagedCopiesTest, TheCopyJustKeptIsNeverTheOneRemoved) {
    struct Case {
        const char* what;
        std::vector<std::string> before;     // names already beside the copy
        std::vector<std::string> removed;    // which of them go when one more is kept
        std::string keptNumber;              // the number the new one gets
    };
    const std::vector<Case> cases = {
        {"older builds' names, with times after today's",
         {"gameSave.dat.damaged-20990101-000000", "gameSave.dat.damaged-20990101-000000-02",
          "gameSave.dat.damaged-20980101-000000"},
         {"gameSave.dat.damaged-20980101-000000"},
         "0001"},
        {"numbered names whose times run backwards (the clock was set back)",
         {"gameSave.dat.damaged-0001-20990101-000000", "gameSave.dat.damaged-0002-20500101-000000",
          "gameSave.dat.damaged-0003-20000101-000000"},
         {"gameSave.dat.damaged-0001-20990101-000000"},
         "0004"},
        {"names made by hand",
         {"gameSave.dat.damaged-zzz", "gameSave.dat.damaged-9999", "gameSave.dat.damaged-0012-x"},
         {"gameSave.dat.damaged-0012-x"},
         "0001"},
        {"a high number made by hand",
         {"gameSave.dat.damaged-0041-20990101-000000"}, {}, "0042"},
    };
    for (const Case& c : cases) {
        for (const std::string& old : Kept()) std::filesystem::remove(old);
        for (const std::string& name : c.before) savetest::WriteAll(folder.File(name), savetest::Text(name));
        savetest::WriteAll(Copy(), savetest::Text("damaged now"));
        SaveFiles::SaveNotes notes;
        std::string error;
        ASSERT_TRUE(SaveFiles::SaveCopy(Copy(), record, error, PosixSaveFileSystem::Shared(), &notes)) << error;
        ASSERT_FALSE(notes.keptDamagedCopy.empty()) << c.what;
        EXPECT_EQ(savetest::ReadAll(notes.keptDamagedCopy), savetest::Text("damaged now")) << c.what;
        EXPECT_EQ(std::filesystem::path(notes.keptDamagedCopy).filename().string().rfind(
                      "gameSave.dat.damaged-" + c.keptNumber + "-", 0),
                  0u)
            << c.what << ": " << notes.keptDamagedCopy;
        std::vector<std::string> removed;
        for (const std::string& path : notes.removedKeptCopies)
            removed.push_back(std::filesystem::path(path).filename().string());
        EXPECT_EQ(removed, c.removed) << c.what;
        EXPECT_EQ(Kept().size(), std::min<size_t>(c.before.size() + 1, SaveFiles::kKeptDamagedCopies)) << c.what;
    }
}

TEST_F(KeptDamagedCopiesTest, AStartUpPrunesTheKeptCopiesAndRemovesWhatCutOffSavesLeft) {
    for (int i = 1; i <= 50; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "gameSave.dat.damaged-%04d-20270101-000000", i);
        savetest::WriteAll(folder.File(name), savetest::Text(name));
        savetest::WriteAll(folder.File(std::string("gameSave.dat.digest.damaged-") + (name + 21)), {});
    }
    std::string error;
    ASSERT_TRUE(SaveFiles::SaveCopy(Copy(), record, error)) << error;
    // Left by saves killed before their first rename.
    savetest::WriteAll(Copy() + ".tmp", savetest::Text("half a new copy"));
    savetest::WriteAll(Copy() + ".digest.tmp", savetest::Text("crc32c 00000000 length 1\n"));

    SaveFiles::SaveNotes notes;
    SaveFiles::TidyAfterEarlierSaves(Copy(), PosixSaveFileSystem::Shared(), notes);
    const std::vector<std::string> kept = Kept();
    ASSERT_EQ(kept.size(), static_cast<size_t>(SaveFiles::kKeptDamagedCopies));
    EXPECT_EQ(std::filesystem::path(kept.front()).filename().string(), "gameSave.dat.damaged-0048-20270101-000000");
    EXPECT_EQ(std::filesystem::path(kept.back()).filename().string(), "gameSave.dat.damaged-0050-20270101-000000");
    EXPECT_EQ(notes.removedKeptCopies.size(), 2u * (50 - SaveFiles::kKeptDamagedCopies));
    EXPECT_FALSE(std::filesystem::exists(Copy() + ".tmp"));
    EXPECT_FALSE(std::filesystem::exists(Copy() + ".digest.tmp"));
    EXPECT_EQ(notes.removedTemporaryFiles.size(), 2u);
    SerializedGameData read;
    ASSERT_TRUE(SaveFiles::LoadCopy(Copy(), read, error)) << error;
    EXPECT_EQ(read, record);

    // A digest waiting in its temporary file that vouches for the copy in place is put in place.
    const std::vector<uint8_t> digest = savetest::ReadAll(Copy() + ".digest");
    std::filesystem::rename(Copy() + ".digest", Copy() + ".digest.tmp");
    savetest::WriteAll(Copy() + ".digest", savetest::Text("crc32c 00000000 length 1\n"));
    notes = {};
    SaveFiles::TidyAfterEarlierSaves(Copy(), PosixSaveFileSystem::Shared(), notes);
    EXPECT_EQ(notes.finishedDigest, Copy() + ".digest");
    EXPECT_EQ(savetest::ReadAll(Copy() + ".digest"), digest);
    EXPECT_FALSE(std::filesystem::exists(Copy() + ".digest.tmp"));
    EXPECT_TRUE(notes.removedKeptCopies.empty());
}

TEST_F(KeptDamagedCopiesTest, SomethingInPlaceOfTheDigestIsMovedAsideAndTheDigestWritten) {
    std::string error;
    ASSERT_TRUE(SaveFiles::SaveCopy(Copy(), record, error)) << error;
    std::filesystem::remove(Copy() + ".digest");
    std::filesystem::create_directory(Copy() + ".digest");
    savetest::WriteAll(Copy() + ".digest/inside", savetest::Text("kept with its folder"));
    // The copy reads as one without a digest, and still loads.
    SerializedGameData read;
    ASSERT_TRUE(SaveFiles::LoadCopy(Copy(), read, error)) << error;
    EXPECT_EQ(read, record);

    const SerializedGameData next = savetest::DistinctRecord(2);
    for (int save = 0; save < 2; ++save) {
        SaveFiles::SaveNotes notes;
        ASSERT_TRUE(SaveFiles::SaveCopy(Copy(), next, error, PosixSaveFileSystem::Shared(), &notes)) << error;
        if (save == 0) {
            ASSERT_FALSE(notes.keptDamagedDigest.empty());
            EXPECT_TRUE(std::filesystem::is_directory(notes.keptDamagedDigest));
            EXPECT_EQ(savetest::ReadAll(notes.keptDamagedDigest + "/inside"), savetest::Text("kept with its folder"));
        } else {
            EXPECT_TRUE(notes.keptDamagedDigest.empty());
        }
        EXPECT_TRUE(std::filesystem::is_regular_file(Copy() + ".digest"));
        EXPECT_FALSE(std::filesystem::exists(Copy() + ".digest.tmp"));
        EXPECT_EQ(SaveFiles::ReadCopy(Copy(), read, error), SaveFiles::CopyState::Loaded) << error;
        EXPECT_EQ(read, next);
    }
}

// A save told what the copy held before trusts that only for the very bytes and digest it
// prepared: whatever changed on disk since is still kept aside or finished as without it.
TEST_F(KeptDamagedCopiesTest, TheRecordSavedBeforeVouchesOnlyForTheCopyAsItWasWritten) {
    struct Case {
        const char* what;
        void (*change)(const std::string& copy);  // done to the copy after it was saved
        bool kept;                                // the copy found is kept aside before the save
    };
    const std::vector<Case> cases = {
        {"nothing changed", [](const std::string&) {}, false},
        {"a flipped bit in the copy",
         [](const std::string& copy) {
             std::vector<uint8_t> bytes = savetest::ReadAll(copy);
             bytes[bytes.size() / 2] ^= 0x10;
             savetest::WriteAll(copy, bytes);
         },
         true},
        {"another digest beside it",
         [](const std::string& copy) { savetest::WriteAll(copy + ".digest", savetest::Text("crc32c 00000000 length 1\n")); },
         true},
        {"something else in its place", [](const std::string& copy) { savetest::WriteAll(copy, savetest::Text("not a save")); },
         true},
    };
    SaveFiles::PreparedRecord first, second;
    std::string error;
    ASSERT_TRUE(SaveFiles::Prepare(record, first, error)) << error;
    ASSERT_TRUE(SaveFiles::Prepare(savetest::DistinctRecord(2), second, error)) << error;
    for (const Case& c : cases) {
        for (const std::string& old : Kept()) std::filesystem::remove(old);
        ASSERT_TRUE(SaveFiles::SaveCopy(Copy(), first, error, PosixSaveFileSystem::Shared())) << c.what << ": " << error;
        c.change(Copy());
        SaveFiles::SaveNotes notes;
        ASSERT_TRUE(SaveFiles::SaveCopy(Copy(), second, error, PosixSaveFileSystem::Shared(), &notes, &first))
            << c.what << ": " << error;
        EXPECT_EQ(!notes.keptDamagedCopy.empty(), c.kept) << c.what;
        EXPECT_EQ(Kept().size(), c.kept ? 1u : 0u) << c.what;
        SerializedGameData read;
        ASSERT_EQ(SaveFiles::ReadCopy(Copy(), read, error), SaveFiles::CopyState::Loaded) << c.what << ": " << error;
        EXPECT_EQ(read, savetest::DistinctRecord(2)) << c.what;
    }
}
