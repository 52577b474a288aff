// The player data component: initialisation, defaults, loading the first readable copy, saving,
// the version check and the language taken from the system.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataDefaults.h"
#include "game/progression/GameDataPlatform.h"
#include "game/progression/SaveFiles.h"
#include "game/localisation/TranslationData.h"
#include "game/scene/GameServices.h"
#include "game/ui/MessageManager.h"
#include "saves/SaveTestSupport.h"

namespace {

// The fixture gives each test two folders of its own for the platform's data paths. A test usually
// puts copies on disk, calls Start() to play one run of the game, then checks the log and the
// whole record. GameDataPlatform::Current() is state shared by the whole process, so SetUp fills
// it and TearDown puts a default one back.
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallGameServices();
        Log::Clear();
        // This locale is why tests that start without usable copies expect language 11.
        SetLocale("uk_UA.UTF-8");
        GameDataPlatform& platform = GameDataPlatform::Current();
        platform.persistentDataPath = persistent.path;
        platform.applicationDataPath = application.path;
        // Records that should come back unchanged must carry this same version, because a start
        // replaces a different one. That is why many tests set gameVersion to "1.4.0" before they
        // compare.
        platform.versionText = "1.4.0";
        platform.fileSystem = nullptr;
    }
    void TearDown() override {
        // The scene goes first, so that whatever it owns is destroyed while the platform still
        // holds this test's paths and environment.
        scene.reset();
        GameDataPlatform::Current() = GameDataPlatform{};
    }

    // Answers only for LANG and gives null for any other name, so the locale variables of the
    // machine running the tests cannot change the result. A later call replaces the function and
    // takes effect at the next lookup.
    void SetLocale(const std::string& lang) {
        // The lambda returns a bare pointer into this string, so it shares ownership of it. A
        // reference to `lang` would dangle once SetLocale returned.
        auto value = std::make_shared<std::string>(lang);
        GameDataPlatform::Current().environment = [value](const char* name) -> const char* {
            return std::string(name) == "LANG" ? value->c_str() : nullptr;
        };
    }

    // A new run of the game: a new scene, and the player data made as the game makes it.
    GameData* Start() {
        // The old scene is destroyed before the new one is built, where a plain assignment would
        // have both alive for a moment. A test that starts twice takes the returned pointer again
        // and does not use the earlier one.
        scene.reset();
        scene = std::make_unique<Scene>();
        // Cleared after the scenes are swapped, so the log holds only what this start writes.
        // Checks that a line is absent depend on this.
        Log::Clear();
        return GameData::Instance();
    }

    // Built from the fixture's folders and not from the platform's current paths. Tests that point
    // the platform at a missing folder can therefore still find the files written earlier.
    std::string Copy(int copy) const {
        return SaveFiles::PathOfCopy(copy, persistent.path, application.path);
    }
    // The damaged copies kept beside the file at `path`.
    static std::vector<std::string> KeptBeside(const std::string& path) {
        const std::filesystem::path file(path);
        // The prefix begins with the full file name, so something kept for the digest, such as
        // "gameSave.dat.digest.damaged-...", is not counted as a kept copy of "gameSave.dat".
        const std::string prefix = file.filename().string() + ".damaged-";
        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) kept.push_back(entry.path().string());
        // Directory order is unspecified. The numbers in the names are padded with zeros, so
        // sorting as text puts 0009 before 0010.
        std::sort(kept.begin(), kept.end());
        return kept;
    }
    // Saves through SaveFiles, so the copy gets its digest too, unlike savetest::WriteAll on the
    // copy's path, which leaves the digest alone. A failed ASSERT here returns from this helper
    // only, and the calling test runs on.
    void Write(int copy, const SerializedGameData& record) {
        std::string error;
        ASSERT_TRUE(SaveFiles::SaveCopy(Copy(copy), record, error)) << error;
    }

    savetest::TempFolder persistent;
    savetest::TempFolder application;
    std::unique_ptr<Scene> scene;
};

}  // namespace

TEST_F(GameDataTest, FirstStartWithoutFilesAppliesTheDefaults) {
    GameData* data = Start();
    // The comparison is with the full list of lines, so one additional line of any kind during a
    // clean first start fails the test.
    ASSERT_NE(data, nullptr);
    // Nothing failed, so nothing says so: one line that a new player starts, then the defaults'.
    EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"no save files yet: a new player starts",
                                                      "setting default values"}));
    EXPECT_EQ(data->goldInPosession, 0);
    EXPECT_TRUE(data->characterUnlocked[0]);
    EXPECT_TRUE(data->powerUnlocked[0]);
    EXPECT_TRUE(data->powerIsSelected[0]);
    EXPECT_TRUE(data->levelIsUnlocked[0]);
    EXPECT_FLOAT_EQ(data->soundLevelFromZeroToOne, 0.7f);
    EXPECT_FLOAT_EQ(data->musicLevelFromZeroToOne, 0.4f);
    EXPECT_TRUE(data->shouldShowTutorial);
    EXPECT_EQ(data->languageID, 11);
    EXPECT_EQ(data->gameVersion, "1.4.0");
    // The whole record is a new player's.
    EXPECT_EQ(data->GetSerializedCopyOfGameData(), GameDataDefaults::NewPlayerRecord("1.4.0", 11));
    // Starting writes nothing by itself; the screen switch that follows does.
    EXPECT_FALSE(std::filesystem::exists(Copy(1)));
}

TEST_F(GameDataTest, CatalogueTablesHaveTheirShapes) {
    GameData* data = Start();
    // Gives rows and columns as a pair, so that a mismatch prints both sizes at once. The
    // character tables are 20 by 15 and the power tables 20 by 10.
    auto shape = [](const Array2D<int32_t>& table) {
        return std::make_pair(table.GetLength(0), table.GetLength(1));
    };
    EXPECT_EQ(shape(data->characterHealthValueDependingOnLevel), std::make_pair(20, 15));
    EXPECT_EQ(shape(data->characterRecipeStrengthDependingOnLevel), std::make_pair(20, 15));
    EXPECT_EQ(shape(data->priceInGoldToUpgradeThisCharacterFromCurrentLevelToNextLevel),
              std::make_pair(20, 15));
    EXPECT_EQ(shape(data->powerStrengthBasedOnPowerLevel), std::make_pair(20, 10));
    EXPECT_EQ(shape(data->powerReloadBasedOnPowerLevel), std::make_pair(20, 10));
    EXPECT_EQ(shape(data->priceInGoldToUpgradeThisPowerFromCurrentLevelToNextLevel), std::make_pair(20, 10));
    // The loop can take pointers to these tables because they share one type. A failure here does
    // not say which table has the wrong size.
    for (const auto* table :
         {&data->characterMaxLevel, &data->scoreToUnlockCharacter, &data->levelToUnlockCharacter,
          &data->scoreToUnlockPower, &data->levelToUnlockPower, &data->powerMaxLevel})
        EXPECT_EQ(table->size(), 20u);
    EXPECT_EQ(data->scoreToUnlockLevel.size(), 60u);
    EXPECT_EQ(data->levelToUnlockThisLevel.size(), 60u);
}

TEST_F(GameDataTest, SavedCopiesLoadAtTheNextStart) {
    GameData* data = Start();
    data->CopyDataFromSerializedData(savetest::DistinctRecord(3));
    // DistinctRecord brings its own version. With the running version in its place, the next start
    // has nothing to change and the loaded record can be compared whole.
    data->gameVersion = "1.4.0";
    // Taken before the second Start(), which destroys the scene this data was made in.
    const SerializedGameData saved = data->GetSerializedCopyOfGameData();
    EXPECT_TRUE(data->SaveGameData1());
    EXPECT_TRUE(data->SaveGameData2());
    EXPECT_TRUE(data->SaveGameData3());

    data = Start();
    EXPECT_TRUE(Log::Contains("Game save file 1 load successfull"));
    EXPECT_FALSE(Log::Contains("setting default values"));
    EXPECT_FALSE(Log::Contains("Error loading main game save file"));
    EXPECT_EQ(data->GetSerializedCopyOfGameData(), saved);
}

TEST_F(GameDataTest, ADamagedFirstCopyGivesWayToTheSecond) {
    // Two different records, so the loaded data shows which copy it came from.
    SerializedGameData one = savetest::DistinctRecord(1), two = savetest::DistinctRecord(2);
    one.gameVersion = two.gameVersion = "1.4.0";
    Write(1, one);
    Write(2, two);
    std::vector<uint8_t> bytes = savetest::ReadAll(Copy(1));
    // Only the copy is shortened. Its digest still describes the full length, so copy 1 no longer
    // verifies while copy 2 does.
    bytes.resize(bytes.size() - 10);
    savetest::WriteAll(Copy(1), bytes);

    GameData* data = Start();
    EXPECT_TRUE(Log::Contains("Error loading main game save file"));
    EXPECT_FALSE(Log::Contains("setting default values"));
    EXPECT_EQ(data->GetSerializedCopyOfGameData(), two);
    // The next save puts copy 2's data back into copy 1.
    EXPECT_TRUE(data->SaveGameData1());
    SerializedGameData read;
    std::string error;
    ASSERT_TRUE(SaveFiles::LoadCopy(Copy(1), read, error)) << error;
    EXPECT_EQ(read, two);
}

TEST_F(GameDataTest, OnlyTheThirdCopyLeftIsStillUsed) {
    SerializedGameData three = savetest::DistinctRecord(4);
    three.gameVersion = "1.4.0";
    Write(3, three);
    // Copy 1 is not written at all and copy 2 holds two bytes that are no record, so the search
    // passes one missing and one damaged copy before it reaches the third.
    savetest::WriteAll(Copy(2), {0x00, 0x01});
    EXPECT_EQ(Start()->GetSerializedCopyOfGameData(), three);
    // Each copy that did not load has a line naming it and the reason; the one used is named too.
    auto lineWith = [](const std::string& a, const std::string& b) {
        return std::any_of(Log::Lines().begin(), Log::Lines().end(), [&](const std::string& line) {
            return line.find(a) != std::string::npos && line.find(b) != std::string::npos;
        });
    };
    EXPECT_TRUE(lineWith("save copy 1 is missing", "gameSave.dat"));
    EXPECT_TRUE(lineWith("WARNING! save copy 2 is damaged", Copy(2)));
    // The path is already part of the first fragment. The empty second one is found in any string,
    // so it adds no condition.
    EXPECT_TRUE(lineWith("save copy 3 (" + Copy(3) + ") loaded in place of copy 1", ""));
    // Counts whole lines equal to this text: the error is logged once for the start, although two
    // copies failed.
    EXPECT_EQ(std::count(Log::Lines().begin(), Log::Lines().end(), "Error loading main game save file"), 1);
    EXPECT_FALSE(Log::Contains("setting default values"));
}

TEST_F(GameDataTest, WhenEveryCopyIsUnreadableTheOriginalsAreKeptBeforeTheNewPlayerIsSaved) {
    std::vector<std::vector<uint8_t>> originals;
    for (int copy = 1; copy <= 3; ++copy) {
        // The records keep the versions they come with, since none of these copies gets as far as
        // being loaded.
        SerializedGameData record = savetest::DistinctRecord(copy);
        Write(copy, record);
        std::vector<uint8_t> bytes = savetest::ReadAll(Copy(copy));
        bytes.resize(bytes.size() / 3);  // cut short: no reader can make a record of it
        savetest::WriteAll(Copy(copy), bytes);
        // Stored in the order of the copies, so copy n is at index n - 1.
        originals.push_back(bytes);
    }
    GameData* data = Start();
    EXPECT_TRUE(Log::Contains("Error loading main game save file"));
    EXPECT_TRUE(Log::Contains("setting default values"));
    // The switch to the main menu that follows a start saves copies 1 and 2.
    EXPECT_TRUE(data->SaveGameData1());
    EXPECT_TRUE(data->SaveGameData2());
    for (int copy = 1; copy <= 2; ++copy) {
        const std::vector<std::string> kept = KeptBeside(Copy(copy));
        // Must be an ASSERT, because kept[0] is read next.
        ASSERT_EQ(kept.size(), 1u) << "copy " << copy;
        EXPECT_EQ(savetest::ReadAll(kept[0]), originals[static_cast<size_t>(copy - 1)]);
        EXPECT_TRUE(Log::Contains("WARNING! save copy " + std::to_string(copy) + " was damaged; kept it as " +
                                  kept[0] + " before writing over it"));
    }
    // Copy 3 was not written, so it stays as it was.
    EXPECT_EQ(savetest::ReadAll(Copy(3)), originals[2]);
}

// Damage that leaves no copy matching its digest, with the copies' own bytes still readable: the
// player keeps the progress (the newest copy that reads, two that agree first), the log says so,
// and whatever was not used is kept aside before a save writes over it.
TEST_F(GameDataTest, WhenNoCopyVerifiesTheNewestCopyThatReadsIsUsedAndTheOthersAreKeptAside) {
    const SerializedGameData older = savetest::DistinctRecord(1), newer = savetest::DistinctRecord(2);
    // Takes the bytes by value, so the caller's vector stays as it was. Flipping a bit keeps the
    // length the same.
    auto flipOneBit = [](std::vector<uint8_t> bytes) {
        // Whether or not the copy still reads after it, it is older than copy 2.
        bytes[bytes.size() / 2] ^= 0x01;
        return bytes;
    };
    // One kind of damage and its outcome. `damage` runs inside the loop below, after the three
    // copies have been written afresh, so building the table touches no file.
    struct Case {
        const char* what;
        std::function<void()> damage;
        int expectedCopy;             // the copy whose bytes are used
        SerializedGameData expected;  // the record that must load
        std::vector<int> keptAside;   // copies moved aside at start-up
    };
    // Turns damage to one digest path into damage to the digests of all three copies. The returned
    // lambda holds its own copy of `damage`, since the argument is a temporary that is gone by the
    // time the case runs.
    auto everyDigest = [this](const std::function<void(const std::string&)>& damage) {
        return [this, damage] {
            for (int copy = 1; copy <= 3; ++copy) damage(Copy(copy) + ".digest");
        };
    };
    // Where only the digests are damaged, copies 1 and 2 still hold the same record, so copy 1 is
    // used and copy 2 is not kept aside. Copy 3 holds the older record, differs from the one used,
    // and is the one moved.
    const std::vector<Case> cases = {
        {"every digest removed", everyDigest([](const std::string& d) { std::filesystem::remove(d); }), 1, newer, {3}},
        {"every digest empty", everyDigest([](const std::string& d) { savetest::WriteAll(d, {}); }), 1, newer, {3}},
        {"every digest cut short", everyDigest([](const std::string& d) {
             std::vector<uint8_t> text = savetest::ReadAll(d);
             text.resize(text.size() - 3);
             savetest::WriteAll(d, text);
         }),
         1, newer, {3}},
        {"every digest garbled", everyDigest([](const std::string& d) { savetest::WriteAll(d, savetest::Text("\x00\x00 zz")); }),
         1, newer, {3}},
        {"every digest a folder", everyDigest([](const std::string& d) {
             // The digest file has to go first, because a folder cannot be created under a name
             // that a file already has.
             std::filesystem::remove(d);
             std::filesystem::create_directory(d);
         }),
         1, newer, {3}},
        {"every digest well formed but of other bytes",
         everyDigest([](const std::string& d) { savetest::WriteAll(d, savetest::Text("crc32c 0BADF00D length 12\n")); }), 1,
         newer, {3}},
        {"copy 1 flipped without its digest, copy 2 without its digest, copy 3 gone",
         [&] {
             savetest::WriteAll(Copy(1), flipOneBit(savetest::ReadAll(Copy(1))));
             std::filesystem::remove(Copy(1) + ".digest");
             std::filesystem::remove(Copy(2) + ".digest");
             std::filesystem::remove(Copy(3));
             // Copy 2 was written after copy 1.
             std::filesystem::last_write_time(Copy(2), std::filesystem::last_write_time(Copy(1)) +
                                                              std::chrono::seconds(5));
         },
         2, newer, {1}},
    };
    for (const Case& c : cases) {
        // Copies 1 and 2 hold the newer record, copy 3 (written at the preferences screen) the older.
        for (const auto& entry : std::filesystem::directory_iterator(persistent.path)) std::filesystem::remove_all(entry);
        // Both folders are emptied for each case. Copies kept aside by the previous case would
        // otherwise be counted again below.
        for (const auto& entry : std::filesystem::directory_iterator(application.path)) std::filesystem::remove_all(entry);
        SerializedGameData newest = newer, oldest = older;
        newest.gameVersion = oldest.gameVersion = "1.4.0";
        // The older record is written first, so copy 3 is behind the others both in its contents
        // and in the order of writing.
        Write(3, oldest);
        Write(1, newest);
        Write(2, newest);
        std::map<int, std::vector<uint8_t>> before;
        for (int copy = 1; copy <= 3; ++copy) before[copy] = savetest::ReadAll(Copy(copy));
        c.damage();
        // Read after the damage and before the start, because a copy moved aside must hold the
        // bytes as the start found them. The last case has no copy 3, hence the check that the
        // file exists.
        std::map<int, std::vector<uint8_t>> damaged;
        for (int copy = 1; copy <= 3; ++copy)
            if (std::filesystem::exists(Copy(copy))) damaged[copy] = savetest::ReadAll(Copy(copy));

        GameData* data = Start();
        SerializedGameData expected = c.expected;
        // The table's records still have their own versions, while the files were written with the
        // running one.
        expected.gameVersion = "1.4.0";
        EXPECT_EQ(data->GetSerializedCopyOfGameData(), expected) << c.what;
        EXPECT_FALSE(Log::Contains("setting default values")) << c.what;
        EXPECT_TRUE(Log::Contains("WARNING! no save copy matches its digest; copy " + std::to_string(c.expectedCopy) +
                                  " is used as the newest copy that reads"))
            << c.what;
        for (int copy = 1; copy <= 3; ++copy) {
            const std::vector<std::string> kept = KeptBeside(Copy(copy));
            const bool shouldBeKept = std::count(c.keptAside.begin(), c.keptAside.end(), copy) > 0;
            ASSERT_EQ(kept.size(), shouldBeKept ? 1u : 0u) << c.what << ": copy " << copy;
            if (!shouldBeKept) continue;
            EXPECT_EQ(savetest::ReadAll(kept[0]), damaged[copy]) << c.what;
            EXPECT_TRUE(Log::Contains("WARNING! save copy " + std::to_string(copy) +
                                      " differs from the copy used; kept it as " + kept[0]))
                << c.what;
        }
        // The screen switch after the start writes copies 1 and 2 with digests that verify again.
        EXPECT_TRUE(data->SaveGameData1()) << c.what;
        EXPECT_TRUE(data->SaveGameData2()) << c.what;
        // This second start clears the log, so the check for no "WARNING!" covers only the copies
        // just saved and not the damage reported before.
        data = Start();
        EXPECT_TRUE(Log::Contains("Game save file 1 load successfull")) << c.what;
        EXPECT_FALSE(Log::Contains("WARNING!")) << c.what;
        EXPECT_EQ(data->GetSerializedCopyOfGameData(), expected) << c.what;
    }
}

// What earlier runs left is put in order at the next start, and a folder in place of a digest
// stops failing every save.
TEST_F(GameDataTest, AStartUpTidiesWhatEarlierRunsLeft) {
    SerializedGameData saved = savetest::DistinctRecord(3);
    saved.gameVersion = "1.4.0";
    for (int copy = 1; copy <= 3; ++copy) Write(copy, saved);
    // The fifty names differ only in their number, 0001 to 0050, and share one time, so the number
    // alone decides which are oldest.
    for (int i = 1; i <= 50; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "/gameSave.dat.damaged-%04d-20270101-000000", i);
        savetest::WriteAll(persistent.path + name, savetest::Text("old"));
    }
    savetest::WriteAll(Copy(2) + ".tmp", savetest::Text("half a save"));
    std::filesystem::remove(Copy(1) + ".digest");
    std::filesystem::create_directory(Copy(1) + ".digest");

    GameData* data = Start();
    EXPECT_EQ(data->GetSerializedCopyOfGameData(), saved);
    EXPECT_EQ(KeptBeside(Copy(1)).size(), static_cast<size_t>(SaveFiles::kKeptDamagedCopies));
    // Three copies are kept, 0048 to 0050, so 0047 is the newest one removed. Raising
    // kKeptDamagedCopies would make this name wrong, while the count checked above would follow.
    EXPECT_TRUE(Log::Contains("removed the oldest kept damaged copy " + persistent.path +
                              "/gameSave.dat.damaged-0047-20270101-000000"));
    EXPECT_FALSE(std::filesystem::exists(Copy(2) + ".tmp"));
    EXPECT_TRUE(Log::Contains("removed " + Copy(2) + ".tmp, left by a save that was cut off"));
    // Copy 1, without a usable digest, gives way to copy 2, which verifies; nothing is kept aside.
    EXPECT_TRUE(Log::Contains("save copy 2 (" + Copy(2) + ") loaded in place of copy 1"));
    EXPECT_FALSE(Log::Contains("differs from the copy used"));

    EXPECT_TRUE(data->SaveGameData1());
    // The save has to get the folder out of the way and write a real digest there. Otherwise copy
    // 1 would fail to verify again at the next start.
    EXPECT_TRUE(std::filesystem::is_regular_file(Copy(1) + ".digest"));
    data = Start();
    EXPECT_TRUE(Log::Contains("Game save file 1 load successfull"));
    EXPECT_FALSE(Log::Contains("WARNING!"));
    // The first start has already tidied up and the save left nothing over, so a second start has
    // nothing to remove.
    EXPECT_FALSE(Log::Contains("removed"));
    EXPECT_EQ(data->GetSerializedCopyOfGameData(), saved);
}

TEST_F(GameDataTest, APlayerIsToldOnceWhenTheProgressCouldNotBeSaved) {
    const std::string previousAssetRoot = Assets::root();
    Assets::SetRoot(GLOAMVAT_ASSET_DIR);
    // Puts the asset root back when the test ends, also when an ASSERT returns early. The root is
    // shared state, and later tests in the same process would otherwise see the changed one.
    struct RestoreRoot {
        std::string root;
        ~RestoreRoot() { Assets::SetRoot(root); }
    } restore{previousAssetRoot};
    GameData* data = Start();
    data->languageID = 10;  // English, whatever the machine's own language
    MessageManager* messages = MessageManager::Instance();
    ASSERT_NE(messages, nullptr);
    // A save that works must queue no message, so the one found later can only come from the
    // failures.
    EXPECT_TRUE(data->SaveGameData1());
    EXPECT_TRUE(messages->TextsOfAllQueuedMessages().empty());
    // This folder does not exist and saving does not create it, so copies 1 and 2 both fail from
    // here on.
    GameDataPlatform::Current().persistentDataPath = persistent.path + "/gone";
    // Three switches with two failed saves each make six failures, for which exactly one message
    // may be queued.
    for (int screenSwitch = 0; screenSwitch < 3; ++screenSwitch) {
        EXPECT_FALSE(data->SaveGameData1());
        EXPECT_FALSE(data->SaveGameData2());
    }
    ASSERT_EQ(messages->TextsOfAllQueuedMessages().size(), 1u);
    EXPECT_EQ(messages->TextsOfAllQueuedMessages()[0],
              TranslationData::Instance()->GetTextBasedOnTextID("saveFailed"));
    EXPECT_NE(messages->TextsOfAllQueuedMessages()[0].find("could not be saved"), std::string::npos);
}

TEST_F(GameDataTest, AllCopiesUnreadableMeansAFirstStart) {
    // These files have no digests and hold no record. The player ends up with the same data as on
    // a first start without files, but here the loading error must be logged as well.
    for (int copy = 1; copy <= 3; ++copy) savetest::WriteAll(Copy(copy), savetest::Text("not a save"));
    GameData* data = Start();
    EXPECT_TRUE(Log::Contains("Error loading main game save file"));
    EXPECT_TRUE(Log::Contains("setting default values"));
    EXPECT_EQ(data->GetSerializedCopyOfGameData(), GameDataDefaults::NewPlayerRecord("1.4.0", 11));
}

TEST_F(GameDataTest, ANewVersionChangesOnlyTheVersion) {
    SerializedGameData old = savetest::DistinctRecord(5);
    // Differs from the platform's 1.4.0, which is what makes the start change the version.
    // Comparing the whole record then shows that no other field moved.
    old.gameVersion = "1.3.9";
    Write(1, old);
    GameData* data = Start();
    SerializedGameData expected = old;
    expected.gameVersion = "1.4.0";
    EXPECT_EQ(data->GetSerializedCopyOfGameData(), expected);
}

TEST_F(GameDataTest, InitiateRunsOnce) {
    GameData* data = Start();
    // Start() has already applied the defaults, which set the gold to 0. If Initiate did its work
    // a second time, 777 would be lost.
    data->goldInPosession = 777;
    data->Initiate();
    EXPECT_EQ(data->goldInPosession, 777);
    EXPECT_EQ(GameData::Instance(), data);
}

TEST_F(GameDataTest, ResetReturnsToTheDefaultsWithTheSystemLanguageButKeepsTheCatalogue) {
    GameData* data = Start();
    data->CopyDataFromSerializedData(savetest::DistinctRecord(6));
    // The catalogue is not part of the saved record, so the record comparison below cannot notice
    // a change in it. Two marked cells show that the reset leaves it alone.
    data->characterHealthValueDependingOnLevel(3, 2) = 33;
    data->scoreToUnlockLevel[1] = 140;
    // Changed after the start, so the expected 13 shows that the reset reads the locale again and
    // does not reuse the 11 found at start-up.
    SetLocale("de_DE.UTF-8");
    // The start logged "setting default values" too, so without clearing the check below would
    // prove nothing.
    Log::Clear();
    data->SetDefaultValues();
    EXPECT_TRUE(Log::Contains("setting default values"));
    EXPECT_EQ(data->GetSerializedCopyOfGameData(), GameDataDefaults::NewPlayerRecord("1.4.0", 13));
    EXPECT_EQ(data->characterHealthValueDependingOnLevel(3, 2), 33);
    EXPECT_EQ(data->scoreToUnlockLevel[1], 140);
    EXPECT_FALSE(std::filesystem::exists(Copy(1)));  // resetting does not save
}

TEST_F(GameDataTest, TheRecordCopiesEveryFieldBothWays) {
    GameData* data = Start();
    // A field that is not copied could match one record by chance, such as a bool that already had
    // that value. A second, different record makes that less likely.
    for (int seed : {7, 8}) {
        const SerializedGameData record = savetest::DistinctRecord(seed);
        data->CopyDataFromSerializedData(record);
        const SerializedGameData back = data->GetSerializedCopyOfGameData();
        // Compared field by field, so a failure names the field. Comparing whole records would
        // only say that they differ.
        SerializedGameData::ForEachMember(
            [&](const char* name, auto pointer) { EXPECT_TRUE(back.*pointer == record.*pointer) << name; });
    }
}

TEST_F(GameDataTest, FailedSavesAreLoggedReportedAndLeaveTheData) {
    GameData* data = Start();
    data->goldInPosession = 41;
    data->SaveGameData1();
    data->SaveGameData3();
    const SerializedGameData before = data->GetSerializedCopyOfGameData();
    GameDataPlatform::Current().persistentDataPath = persistent.path + "/gone";
    GameDataPlatform::Current().applicationDataPath = "";  // a platform without that folder
    // Gold is 41 in the files and now 42 in memory. This tells apart a failed save that still
    // changed a file from one that rolled the player's data back.
    data->goldInPosession = 42;
    Log::Clear();
    EXPECT_FALSE(data->SaveGameData1());
    EXPECT_FALSE(data->SaveGameData2());
    EXPECT_FALSE(data->SaveGameData3());
    EXPECT_TRUE(Log::Contains("ERROR: saving first save file was not successfull"));
    EXPECT_TRUE(Log::Contains("ERROR: saving second file was not successfull"));
    EXPECT_TRUE(Log::Contains("ERROR: saving third file was not successfull"));
    EXPECT_EQ(data->goldInPosession, 42);
    // The copies written before are still there as they were.
    SerializedGameData read;
    std::string error;
    ASSERT_TRUE(SaveFiles::LoadCopy(Copy(1), read, error)) << error;
    EXPECT_EQ(read, before);
    // `read` still holds copy 1's record, which equals `before`. The load itself must therefore be
    // asserted, or a failure could pass the comparison with old data.
    ASSERT_TRUE(SaveFiles::LoadCopy(Copy(3), read, error)) << error;
    EXPECT_EQ(read, before);
}

TEST_F(GameDataTest, LanguageFollowsTheSystem) {
    // Czech is expected to give 10, the same number the failed-save test uses for English.
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"uk_UA.UTF-8", 11}, {"cs_CZ.UTF-8", 10}, {"zh_TW.UTF-8", 22}, {"ja_JP.UTF-8", 20}};
    for (const auto& [locale, id] : cases) {
        // Set before Start(), which picks the language while it applies the defaults. No copies
        // are saved in this test, so no stored language can take its place.
        SetLocale(locale);
        GameData* data = Start();
        EXPECT_EQ(data->languageID, id) << locale;
        // 18 is none of the expected numbers, so SetLanguageToSystem has to change it for the next
        // check to pass.
        data->languageID = 18;
        data->SetLanguageToSystem();
        EXPECT_EQ(data->languageID, id) << locale;
    }
}

TEST_F(GameDataTest, ThePlayerDataAndTheSavedRecordWalkTheSameFieldsInFileOrder) {
    std::vector<std::string> fields, members;
    // The second argument is a pointer to member whose type varies by field. It is taken as `auto`
    // and ignored, since only names and order matter here.
    GameData::ForEachRecordField([&](const char* name, auto) { fields.push_back(name); });
    SerializedGameData::ForEachMember([&](const char* name, auto) { members.push_back(name); });
    EXPECT_EQ(fields, members);
    // Values are handed to the writer by position in the layout, so a different order would store
    // one field's value under another's name. The sizes are asserted first because the loop
    // indexes the layout by the number of fields.
    ASSERT_EQ(SerializedGameData::Layout().members.size(), fields.size());
    for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(SerializedGameData::Layout().members[i].name, fields[i]);
}
