// The player record's file form: its member list and how the record goes to bytes and back.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/progression/GameDataDefaults.h"
#include "game/progression/NrbfWriter.h"
#include "game/progression/SerializedGameData.h"
#include "saves/SaveTestSupport.h"

namespace {

using T = NrbfMemberType;

// The save file's member list: these names, in this order, with these types.
const std::vector<std::pair<std::string, NrbfMemberType>> kFileMembers = {
    {"gameVersion", T::String},
    {"goldInPosession", T::Int64},
    {"totalGoldEarned", T::Int64},
    {"gemsInPosession", T::Int64},
    {"totalGemsEarned", T::Int64},
    {"goldGeneratedInMainMenu", T::Int64},
    {"firstLaunch", T::Boolean},
    {"soundLevelFromZeroToOne", T::Single},
    {"musicLevelFromZeroToOne", T::Single},
    {"effectsVolume", T::Single},
    {"musicVolume", T::Single},
    {"languageID", T::Int32},
    {"languageWasChangedInMenuBefore", T::Boolean},
    {"quality", T::Int32},
    {"shouldShowTutorial", T::Boolean},
    {"playerHasUsedLongPressOnACard", T::Boolean},
    {"playerHasUsedSwipeCardByDraggingIt", T::Boolean},
    {"playerPressedMenuInfoButton", T::Boolean},
    {"shouldShowPleaseratePanel", T::Boolean},
    {"listOfUnlockedAlchemyRecipes", T::StringList},
    {"arrayOfContractMonsterTypesForEachLevel", T::StringArray},
    {"arrayOfContractMaxNumberOfMonstersForEachLevel", T::Int32Array},
    {"arrayOfContractMonsterKillProgressForEachLevel", T::Int32Array},
    {"rewardForCurrentContract", T::Int32Array},
    {"characterUnlocked", T::BooleanArray},
    {"characterLevel", T::Int32Array},
    {"characterActiveSkin", T::Int32Array},
    {"characterSkinUnlocked", T::BooleanArray2D},
    {"characterSelected", T::Int32},
    {"IDofCharacterThatIsActiveInCharacterMenu", T::Int32},
    {"characterHighScore", T::Int32Array},
    {"powerUnlocked", T::BooleanArray},
    {"powerIsSelected", T::BooleanArray},
    {"IDofPowerThatIsActiveInPowerMenu", T::Int32},
    {"powerLevels", T::Int32Array},
    {"levelHighScore", T::Int32Array},
    {"levelIsUnlocked", T::BooleanArray},
    {"generalBool1", T::Boolean},
    {"generalBool2", T::Boolean},
    {"generalBool3", T::Boolean},
    {"generalBoolArray", T::BooleanArray},
    {"generalInt1", T::Int32},
    {"generalInt2", T::Int32},
    {"generalInt3", T::Int32},
    {"generalIntArray", T::Int32Array},
    {"generalFloat1", T::Single},
    {"generalFloat2", T::Single},
    {"generalFloat3", T::Single},
    {"generalFloatArray", T::SingleArray},
    {"secondsPlayedSinceFirstLaunch", T::Single},
    {"gameLaunches", T::Int64},
    {"achievementUnlocked", T::BooleanArray},
    {"achievementProgress", T::Int32Array},
};

}  // namespace

// Pins the layout by position as well as by name and type, so renaming, moving or retyping a
// member fails here. The position matters to callers too: values handed to NrbfWriter follow this
// order.
TEST(SerializedGameDataTest, MemberListIsTheFileFormat) {
    const NrbfClassLayout& layout = SerializedGameData::Layout();
    EXPECT_EQ(layout.className, "SerializedGameData");
    EXPECT_EQ(layout.libraryName, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    // Must stop the test on a mismatch, because the loop below indexes layout.members with the
    // positions of kFileMembers, which has 53 entries; a shorter layout would be read past its
    // end.
    ASSERT_EQ(layout.members.size(), 53u);
    for (size_t i = 0; i < kFileMembers.size(); ++i) {
        EXPECT_EQ(layout.members[i].name, kFileMembers[i].first) << "member " << i + 1;
        EXPECT_EQ(layout.members[i].type, kFileMembers[i].second) << kFileMembers[i].first;
    }
}

// Compares the start of a serialised record with bytes put together by hand, so a mistake in the
// writer cannot hide behind the reader making the same one.
TEST(SerializedGameDataTest, FileOpensWithHeaderLibraryAndTheClassRecord) {
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(GameDataDefaults::NewPlayerRecord("1.0", 10).Serialize(bytes, error)) << error;
    savetest::Bytes expected;
    // The stream header names object 1 as the root, and the library record that follows takes id
    // 2.
    expected.Header().U8(0x0C).I32(2).Str(SerializedGameData::kLibraryName);
    // The class record carries id 1, the root named in the header, then the class name, the member
    // count and the member names. Two names are enough here, as the full list is checked against
    // the layout above.
    expected.U8(0x05).I32(1).Str("SerializedGameData").I32(53).Str("gameVersion").Str("goldInPosession");
    // The three-iterator std::equal below reads as many bytes as are expected without checking the
    // other range, so the output has to be known to be longer first.
    ASSERT_GT(bytes.size(), expected.data.size());
    EXPECT_TRUE(std::equal(expected.data.begin(), expected.data.end(), bytes.begin()));
    // 0x0B is the record that ends an NRBF message, so nothing may be written after it.
    EXPECT_EQ(bytes.back(), 0x0B);
}

// Covers two filled records with different values and array lengths, a new player's record, and a
// default-constructed one that has been given no values at all.
TEST(SerializedGameDataTest, EveryMemberSurvivesTheRoundTrip) {
    for (const SerializedGameData& record :
         {savetest::DistinctRecord(1), savetest::DistinctRecord(2),
          GameDataDefaults::NewPlayerRecord("2.3.1", 16), SerializedGameData{}}) {
        std::vector<uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(record.Serialize(bytes, error)) << error;
        SerializedGameData read;
        ASSERT_TRUE(SerializedGameData::Deserialize(bytes, read, error)) << error;
        int index = 0;
        // Comparing member by member first puts the number and name of a differing member into the
        // failure message; the comparison of whole records afterwards checks the record's own
        // equality as well.
        SerializedGameData::ForEachMember([&](const char* name, auto pointer) {
            ++index;
            EXPECT_TRUE(read.*pointer == record.*pointer) << "member " << index << " " << name;
        });
        EXPECT_EQ(read, record);
    }
}

// Hands values straight to NrbfWriter instead of going through Serialize, since a record's plain
// string and vector members have no null state to write.
TEST(SerializedGameDataTest, NullsFromOtherWritersReadAsEmpty) {
    // Another writer may leave the version, arrays and the list null, and put nulls in the list.
    const NrbfClassLayout& layout = SerializedGameData::Layout();
    std::vector<NrbfValue> values;
    // Adds one value for each member in layout order, which is the order the writer takes them in.
    // Texts, arrays and the list fall to the default case and become null.
    for (const auto& member : layout.members) {
        switch (member.type) {
            case T::Boolean:
                values.emplace_back(true);
                break;
            case T::Int32:
                values.emplace_back(int32_t{4});
                break;
            case T::Int64:
                values.emplace_back(int64_t{5});
                break;
            case T::Single:
                values.emplace_back(0.5f);
                break;
            default:
                values.emplace_back(NrbfNull{});
                break;
        }
    }
    // Index 19 is listOfUnlockedAlchemyRecipes, the twentieth member. It replaces the null set by
    // the loop, so that a null inside the list is tested too; inserting a member before it would
    // shift this index.
    values[19] = NrbfStringList{{"Sword2", std::nullopt, "Axe1"}, 4};
    std::vector<uint8_t> bytes;
    NrbfWriter writer(layout);
    ASSERT_TRUE(writer.Write(values, bytes)) << writer.error();
    SerializedGameData read;
    std::string error;
    ASSERT_TRUE(SerializedGameData::Deserialize(bytes, read, error)) << error;
    EXPECT_EQ(read.gameVersion, "");
    // The null entry is dropped and not turned into an empty name, and the others keep their
    // order.
    EXPECT_EQ(read.listOfUnlockedAlchemyRecipes, (std::vector<std::string>{"Sword2", "Axe1"}));
    EXPECT_TRUE(read.characterUnlocked.empty());
    EXPECT_TRUE(read.arrayOfContractMonsterTypesForEachLevel.empty());
    EXPECT_TRUE(read.characterSkinUnlocked.empty());
    // This member directly follows the null version text, so a null read with the wrong length
    // would show up here.
    EXPECT_EQ(read.goldInPosession, 5);
    EXPECT_EQ(read.quality, 4);
    EXPECT_TRUE(read.firstLaunch);
}

TEST(SerializedGameDataTest, AnUnwritableValueFailsTheSerialisation) {
    SerializedGameData record = GameDataDefaults::NewPlayerRecord("1.0", 10);
    // FF and FE cannot occur in valid UTF-8. The new player's list starts empty, so this is its
    // one entry.
    record.listOfUnlockedAlchemyRecipes.push_back("\xFF\xFE");
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(record.Serialize(bytes, error));
    EXPECT_NE(error.find("UTF-8"), std::string::npos) << error;
    // A failed serialisation leaves no partial stream behind that a caller could take for a save.
    EXPECT_TRUE(bytes.empty());
}

// The two arguments arrive as the version text and the language id; the remaining values checked
// here are fixed defaults.
TEST(GameDataDefaultsTest, NewPlayerRecordHoldsTheDefaults) {
    const SerializedGameData r = GameDataDefaults::NewPlayerRecord("0.9", 13);
    EXPECT_EQ(r.gameVersion, "0.9");
    EXPECT_EQ(r.languageID, 13);
    EXPECT_EQ(r.goldInPosession, 0);
    EXPECT_EQ(r.goldGeneratedInMainMenu, 1);
    EXPECT_FLOAT_EQ(r.soundLevelFromZeroToOne, 0.7f);
    EXPECT_FLOAT_EQ(r.musicLevelFromZeroToOne, 0.4f);
    EXPECT_FLOAT_EQ(r.effectsVolume, 1.0f);
    EXPECT_FLOAT_EQ(r.musicVolume, 1.0f);
    EXPECT_EQ(r.quality, 3);
    EXPECT_TRUE(r.shouldShowTutorial);
    EXPECT_TRUE(r.shouldShowPleaseratePanel);
    EXPECT_FALSE(r.firstLaunch);
    EXPECT_TRUE(r.listOfUnlockedAlchemyRecipes.empty());
    // The slots exist but hold null, which is different from twenty empty names.
    EXPECT_EQ(r.arrayOfContractMonsterTypesForEachLevel,
              std::vector<std::optional<std::string>>(20, std::nullopt));
    // FirstOnly supplies expected values below, so its own result is checked first: the right
    // size, entry 0 true, and a count of one, which leaves the other nineteen false.
    const std::vector<bool> firstOf20 = GameDataDefaults::FirstOnly(20);
    EXPECT_EQ(firstOf20.size(), 20u);
    EXPECT_TRUE(firstOf20[0]);
    EXPECT_EQ(std::count(firstOf20.begin(), firstOf20.end(), true), 1);
    EXPECT_EQ(r.characterUnlocked, firstOf20);
    EXPECT_EQ(r.powerUnlocked, firstOf20);
    EXPECT_EQ(r.powerIsSelected, firstOf20);
    EXPECT_EQ(r.levelIsUnlocked, GameDataDefaults::FirstOnly(60));
    // Both lengths are asserted before the loops index the array with fixed bounds of 20 and 15.
    ASSERT_EQ(r.characterSkinUnlocked.GetLength(0), 20);
    ASSERT_EQ(r.characterSkinUnlocked.GetLength(1), 15);
    for (int c = 0; c < 20; ++c)
        for (int s = 0; s < 15; ++s) EXPECT_EQ(r.characterSkinUnlocked(c, s), s == 0) << c << "," << s;
    // Comparing whole vectors checks the length together with the contents: 60 levels, 50
    // achievements and 20 general floats.
    EXPECT_EQ(r.levelHighScore, std::vector<int32_t>(60, 0));
    EXPECT_EQ(r.achievementUnlocked, std::vector<bool>(50, false));
    EXPECT_EQ(r.achievementProgress, std::vector<int32_t>(50, 0));
    EXPECT_EQ(r.generalFloatArray, std::vector<float>(20, 0.0f));
}

// Each array is given a different starting shape, then one call pads them all in place. Entries
// already stored must win over the defaults, and nothing may be cut off.
TEST(GameDataDefaultsTest, ShortArraysArePaddedWithTheDefaultsAndLongOnesKept) {
    SerializedGameData r = GameDataDefaults::NewPlayerRecord("1", 10);
    r.characterUnlocked.clear();              // padded entirely: entry 0 true
    r.levelIsUnlocked = {false, true, true};  // kept as it is, then falses
    r.arrayOfContractMonsterTypesForEachLevel = {"Rat1"};
    r.achievementProgress.assign(70, 9);  // longer: stays 70 long
    r.generalFloatArray = {2.5f};
    r.characterSkinUnlocked = Array2D<bool>(3, 20, false);  // fewer rows, more columns
    // Column 17 lies beyond the default 15, so this entry would be lost if the array were cut to
    // the game's size.
    r.characterSkinUnlocked(1, 17) = true;
    r.listOfUnlockedAlchemyRecipes = {"Sword2"};
    GameDataDefaults::PadArraysToGameSizes(r);

    EXPECT_EQ(r.characterUnlocked, GameDataDefaults::FirstOnly(20));
    ASSERT_EQ(r.levelIsUnlocked.size(), 60u);
    // The default for entry 0 is true, but padding fills missing positions and does not overwrite
    // a stored false.
    EXPECT_FALSE(r.levelIsUnlocked[0]);
    EXPECT_TRUE(r.levelIsUnlocked[1]);
    EXPECT_TRUE(r.levelIsUnlocked[2]);
    // The two stored trues are the whole count, so the added entries 3 to 59 are all false.
    EXPECT_EQ(std::count(r.levelIsUnlocked.begin(), r.levelIsUnlocked.end(), true), 2);
    ASSERT_EQ(r.arrayOfContractMonsterTypesForEachLevel.size(), 20u);
    EXPECT_EQ(r.arrayOfContractMonsterTypesForEachLevel[0], std::optional<std::string>("Rat1"));
    EXPECT_EQ(r.arrayOfContractMonsterTypesForEachLevel[1], std::nullopt);
    EXPECT_EQ(r.achievementProgress, std::vector<int32_t>(70, 9));
    ASSERT_EQ(r.generalFloatArray.size(), 20u);
    EXPECT_EQ(r.generalFloatArray[0], 2.5f);
    EXPECT_EQ(r.generalFloatArray[19], 0.0f);
    // Each dimension ends at the larger of the stored and the game's length: rows grow from 3 to
    // 20, while the 20 stored columns stay although the game needs 15.
    ASSERT_EQ(r.characterSkinUnlocked.GetLength(0), 20);
    ASSERT_EQ(r.characterSkinUnlocked.GetLength(1), 20);
    EXPECT_FALSE(r.characterSkinUnlocked(0, 0));  // stored false stays false
    EXPECT_TRUE(r.characterSkinUnlocked(1, 17));
    EXPECT_TRUE(r.characterSkinUnlocked(5, 0));  // new row: skin 0 unlocked
    EXPECT_FALSE(r.characterSkinUnlocked(5, 16));
    // The recipe list has no fixed length, so it is not padded.
    EXPECT_EQ(r.listOfUnlockedAlchemyRecipes, std::vector<std::string>{"Sword2"});

    // A record already at full size must come through unchanged, so padding can be repeated
    // without effect.
    SerializedGameData full = GameDataDefaults::NewPlayerRecord("1", 10);
    const SerializedGameData before = full;
    GameDataDefaults::PadArraysToGameSizes(full);
    EXPECT_EQ(full, before);
}
