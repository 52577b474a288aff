// How large a record may be: every array and table is bounded by what the game can use, the reader
// counts anything larger as a damaged copy, and the writer refuses to write what the reader would
// refuse, so that whatever loads can always be saved again.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "game/progression/GameDataDefaults.h"
#include "game/progression/SaveFiles.h"
#include "saves/DamagedSaves.h"
#include "saves/SaveTestSupport.h"

namespace {

// Both the reader test and the writer test run these cases, on different starting records, so grow
// has to push its member past the bound whatever the record held before. The case that overwrites
// entry 3 of the contract array relies on both records having at least four entries there.
struct OversizedCase {
    const char* what;
    // Looked up as a substring of the error from Deserialize and from Serialize, so it must be
    // spelled as the layout spells it.
    const char* member;  // named in the reader's reason
    std::function<void(SerializedGameData&)> grow;
};

// One-byte characters, so a text of kMaxTextBytes + 1 is over the limit by a single byte.
std::string Text(size_t bytes) {
    return std::string(bytes, 'x');
}

const std::vector<OversizedCase>& OversizedCases() {
    // The tables with 0 rows need a check of their own on the column count: 0 x 2147483647 is
    // still 0 elements, so a bound on the element count alone would let them pass. Padding adds
    // rows to such a table later, and 20 rows of 1000000 columns would be 20 million cells.
    static const std::vector<OversizedCase> cases = {
        {"skin table of 0 x 2^31-1", "characterSkinUnlocked",
         [](SerializedGameData& r) { r.characterSkinUnlocked = Array2D<bool>(0, INT_MAX); }},
        {"skin table of 0 x 10^6", "characterSkinUnlocked",
         [](SerializedGameData& r) { r.characterSkinUnlocked = Array2D<bool>(0, 1000000); }},
        {"skin table one column too wide", "characterSkinUnlocked",
         [](SerializedGameData& r) { r.characterSkinUnlocked = Array2D<bool>(20, 61); }},
        {"skin table one row too tall", "characterSkinUnlocked",
         [](SerializedGameData& r) { r.characterSkinUnlocked = Array2D<bool>(81, 1); }},
        {"81 characters", "characterUnlocked", [](SerializedGameData& r) { r.characterUnlocked.resize(81); }},
        {"241 levels", "levelHighScore", [](SerializedGameData& r) { r.levelHighScore.resize(241); }},
        {"81 reserved floats", "generalFloatArray", [](SerializedGameData& r) { r.generalFloatArray.resize(81); }},
        {"81 contracts", "arrayOfContractMonsterTypesForEachLevel",
         [](SerializedGameData& r) { r.arrayOfContractMonsterTypesForEachLevel.resize(81); }},
        {"more recipes than item types four times over", "listOfUnlockedAlchemyRecipes",
         [](SerializedGameData& r) {
             // Short names, so that the number of entries is what goes over, not the length of a
             // text.
             r.listOfUnlockedAlchemyRecipes.assign(GameDataDefaults::kMaxUnlockedRecipes + 1, "Sword2");
         }},
        {"a version text too long", "gameVersion",
         [](SerializedGameData& r) { r.gameVersion = Text(GameDataDefaults::kMaxTextBytes + 1); }},
        {"a recipe name too long", "listOfUnlockedAlchemyRecipes",
         [](SerializedGameData& r) { r.listOfUnlockedAlchemyRecipes.push_back(Text(GameDataDefaults::kMaxTextBytes + 1)); }},
        {"a contract monster name too long", "arrayOfContractMonsterTypesForEachLevel",
         [](SerializedGameData& r) { r.arrayOfContractMonsterTypesForEachLevel[3] = Text(GameDataDefaults::kMaxTextBytes + 1); }},
    };
    return cases;
}

// Every member at the largest size the bounds allow, texts of two-byte characters.
SerializedGameData LargestAcceptedRecord() {
    // Numeric members match none of the branches below and keep the values set here.
    SerializedGameData record = savetest::DistinctRecord(1);
    const auto& members = SerializedGameData::Layout().members;
    // Walks the layout in step with ForEachMember, which hands over a pointer but no bounds. This
    // holds only while both list the members in the same order.
    size_t index = 0;
    std::string longText;
    // The limit counts bytes, and each turn adds the two UTF-8 bytes of one character. A limit of
    // 100 would give 50 characters; an odd limit would leave the text one byte short of it.
    for (size_t i = 0; i < GameDataDefaults::kMaxTextBytes / 2; ++i) longText += "\xC3\xA9";
    SerializedGameData::ForEachMember([&](const char*, auto pointer) {
        const NrbfMember& bounds = members[index++];
        auto& member = record.*pointer;
        using T = std::remove_reference_t<decltype(member)>;
        // The choice has to be made at compile time, because the branches do not compile for each
        // other's types: a number has neither assign nor resize.
        if constexpr (std::is_same_v<T, std::string>) {
            member = longText;
        } else if constexpr (std::is_same_v<T, std::vector<std::string>> ||
                             std::is_same_v<T, std::vector<std::optional<std::string>>>) {
            member.assign(static_cast<size_t>(bounds.maxLength), longText);
        } else if constexpr (std::is_same_v<T, Array2D<bool>>) {
            member = Array2D<bool>(bounds.maxLength, bounds.maxColumns, true);
        } else if constexpr (!std::is_arithmetic_v<T>) {
            // resize keeps the entries already there and fills the rest with zero values.
            member.resize(static_cast<size_t>(bounds.maxLength));
        }
    });
    return record;
}

class SaveBoundsTest : public ::testing::Test {
protected:
    std::string Copy(int copy) const { return SaveFiles::PathOfCopy(copy, persistent.path, application.path); }

    savetest::TempFolder persistent;
    savetest::TempFolder application;
};

}  // namespace

TEST_F(SaveBoundsTest, ATableLargerThanTheGameCanUseMakesThatCopyDamagedAndTheNextLoads) {
    const SerializedGameData good = savetest::DistinctRecord(2);
    for (const OversizedCase& c : OversizedCases()) {
        SerializedGameData oversized = GameDataDefaults::NewPlayerRecord("1.0", 10);
        c.grow(oversized);
        // Serialize refuses these records, so the bytes have to come from a helper that does not
        // apply the bounds.
        const std::vector<uint8_t> bytes = savetest::UnboundedBytes(oversized);
        ASSERT_FALSE(bytes.empty()) << c.what;

        SerializedGameData read;
        std::string error;
        EXPECT_FALSE(SerializedGameData::Deserialize(bytes, read, error)) << c.what;
        EXPECT_NE(error.find(c.member), std::string::npos) << c.what << ": " << error;

        // Written directly instead of through SaveCopy, so copy 1 has no digest beside it and the
        // refusal has to come from reading the record.
        savetest::WriteAll(Copy(1), bytes);
        ASSERT_TRUE(SaveFiles::SaveCopy(Copy(2), good, error)) << error;
        const SaveFiles::LoadResult result = SaveFiles::LoadFirstReadable(persistent.path, application.path);
        EXPECT_EQ(result.copyUsed, 2) << c.what;
        EXPECT_EQ(result.record, good) << c.what;
        // errors counts from 0 and copies from 1, so this is the reason for copy 1.
        EXPECT_FALSE(result.errors[0].empty()) << c.what;
    }
}

TEST_F(SaveBoundsTest, TheWriterRefusesWhatTheReaderWouldRefuseAndKeepsThePreviousCopy) {
    const SerializedGameData good = savetest::DistinctRecord(3);
    std::string error;
    ASSERT_TRUE(SaveFiles::SaveCopy(Copy(1), good, error)) << error;
    const std::vector<uint8_t> before = savetest::ReadAll(Copy(1));
    for (const OversizedCase& c : OversizedCases()) {
        // A fresh copy of the good record for each case, so that a single member is over its bound
        // and the error can name it.
        SerializedGameData oversized = good;
        c.grow(oversized);
        std::vector<uint8_t> bytes;
        error.clear();
        EXPECT_FALSE(oversized.Serialize(bytes, error)) << c.what;
        EXPECT_NE(error.find(c.member), std::string::npos) << c.what << ": " << error;
        // Cleared so that the text left by Serialize cannot pass for a reason given by SaveCopy.
        error.clear();
        EXPECT_FALSE(SaveFiles::SaveCopy(Copy(1), oversized, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(savetest::ReadAll(Copy(1)), before) << c.what;
    }
}

TEST_F(SaveBoundsTest, TheLargestRecordTheReaderAcceptsIsWrittenBackAndReadsTheSame) {
    const SerializedGameData largest = LargestAcceptedRecord();
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(largest.Serialize(bytes, error)) << error;
    // If the member bounds allowed more than the file limit, a record could be saved that the
    // reader then turns away for its size.
    EXPECT_LE(bytes.size(), SaveFiles::kMaxSaveFileBytes);
    ASSERT_TRUE(SaveFiles::SaveCopy(Copy(1), largest, error)) << error;
    SerializedGameData read;
    ASSERT_TRUE(SaveFiles::LoadCopy(Copy(1), read, error)) << error;
    EXPECT_EQ(read, largest);

    // One step past any bound is refused, on either side.
    SerializedGameData tooWide = largest;
    // Adds one column and keeps the rows, which leaves the other members at their largest accepted
    // size.
    tooWide.characterSkinUnlocked = Array2D<bool>(tooWide.characterSkinUnlocked.GetLength(0),
                                                  tooWide.characterSkinUnlocked.GetLength(1) + 1);
    EXPECT_FALSE(tooWide.Serialize(bytes, error));
    EXPECT_FALSE(SerializedGameData::Deserialize(savetest::UnboundedBytes(tooWide), read, error));
}

TEST_F(SaveBoundsTest, ShortTablesWithinTheBoundsStillLoadAndArePadded) {
    // A table with no rows but a few columns is no damage; padding gives it the game's rows.
    SerializedGameData record = savetest::DistinctRecord(4);
    // The 30 columns are more than the 15 that padding gives a narrow table, yet below the refused
    // 61, so they have to survive loading.
    record.characterSkinUnlocked = Array2D<bool>(0, 30);
    std::string error;
    ASSERT_TRUE(SaveFiles::SaveCopy(Copy(1), record, error)) << error;
    SerializedGameData read;
    ASSERT_TRUE(SaveFiles::LoadCopy(Copy(1), read, error)) << error;
    EXPECT_EQ(read.characterSkinUnlocked.GetLength(0), 20);
    EXPECT_EQ(read.characterSkinUnlocked.GetLength(1), 30);
    // The file held no row 7, so this true comes from padding, which sets column 0 of the rows it
    // adds.
    EXPECT_TRUE(read.characterSkinUnlocked(7, 0));
    // What loaded saves again.
    ASSERT_TRUE(SaveFiles::SaveCopy(Copy(2), read, error)) << error;
}
