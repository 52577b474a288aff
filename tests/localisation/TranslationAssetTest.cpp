// The game's own translation asset: its layout, and that it carries every key the game asks for.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/ItemType.h"
#include "game/localisation/ConvertTextData.h"
#include "game/localisation/Utf8Text.h"
#include "game/progression/CharacterData.h"
#include "game/progression/PowerData.h"
#include "localisation/LocalisationFixture.h"

namespace {

// Checks the translation asset in two forms: as raw bytes, cut by Split into lines and then into
// fields, and as the table that TranslationData builds from it. KeysTheGameLooksUp gathers the
// keys from literals and from the helpers that make keys out of IDs and item types, and the table
// must have a row for each. Lookups follow gameData->languageID as it stands at the call, so the
// tests switch language by setting it and need not load the table again.
constexpr int kFieldsPerLine = 18;  // key, note, then the languages 10 to 25
// A language's field on a line is its ID less 8: 10 is in field 2 and 25 in field 17, the last of
// the 18.
constexpr int32_t kFirstLanguage = 10;
constexpr int32_t kLastLanguage = 25;

// Binary mode keeps any carriage return for the test to find. A file that cannot be opened gives
// an empty text, not an error.
std::string ReadGameAsset() {
    std::ifstream in(std::string(GLOAMVAT_ASSET_DIR) + "/Translations/Translations.txt", std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Empty parts are kept, so "a####b" cut at "##" gives "a", "" and "b", and a text without the
// separator comes back as one part. The separator must not be empty, or the search would never
// move on.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
}

// Every key the game's code asks the table for.
std::vector<std::string> KeysTheGameLooksUp() {
    std::vector<std::string> keys = {
        // battle powers
        "selectTargetEnemy", "selectMoveDirection", "seelctTargetItem", "selectTargetCoin",
        // powers screen
        "select", "deselect", "selected", "toUnlockGet", "inTheLevel", "strength", "reload", "maxl",
        // characters
        "level", "highscore", "characterHealth", "recipe",
        // contracts, unlocks, recipes, game over
        "contractCompleted", "dunlock", "dungeon", "charUnlocked", "powerUnlocked", "recipeUnlocked", "hscore", "bscore",
    };
    for (int32_t power = 0; power <= 8; ++power) {
        keys.push_back(PowerData::GetPowerNameBasedOnPowerID(power));
        keys.push_back(PowerData::GetPowerNameBasedOnPowerID(power) + "_DESCRIPTION");
    }
    for (int32_t character = 0; character <= 5; ++character) {
        keys.push_back(CharacterData::GetCharacterNameBasedOnID(character));
        keys.push_back(CharacterData::GetCharacterNameBasedOnID(character) + "_ABILITY");
    }
    for (int achievement = 0; achievement <= 16; ++achievement) keys.push_back("achievement" + std::to_string(achievement));
    // item information: every item type through the shared keys
    for (int32_t value = 0; value < kItemTypeCount; ++value)
        keys.push_back(ConvertTextData::GetTextCodeForThisItem(ToString(static_cast<ItemType>(value))));
    // Only the shared keys are wanted, not the item names; repeats are left in for the caller to
    // skip.
    for (const auto& [name, key] : ConvertTextData::ItemNamesWithSharedKeys()) keys.push_back(key);
    return keys;
}

TEST(TranslationAssetFileTest, EveryLineHasTheSameFieldsAndCleanTexts) {
    const std::string text = ReadGameAsset();
    ASSERT_FALSE(text.empty()) << "the asset is missing";
    EXPECT_TRUE(Utf8Text::IsValid(text));
    EXPECT_EQ(text.find('\r'), std::string::npos) << "lines end with a plain line feed";
    // A byte order mark would become part of the first field, which then would no longer equal
    // missingKey.
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");

    const std::vector<std::string> lines = Split(text, "\n");
    std::set<std::string> keys;
    int textLines = 0;
    for (size_t row = 0; row < lines.size(); ++row) {
        const std::string& line = lines[row];
        if (line.empty()) continue;  // groups are separated by empty lines
        ++textLines;
        const std::vector<std::string> fields = Split(line, "##");
        // Has to stop the test on a mismatch, because the checks below read fields up to index 17.
        ASSERT_EQ(fields.size(), static_cast<size_t>(kFieldsPerLine)) << "line " << row << ": " << line.substr(0, 60);
        EXPECT_TRUE(keys.insert(fields[0]).second) << "key " << fields[0] << " is on two lines";
        EXPECT_FALSE(fields[1].empty()) << fields[0] << ": every line has a note for translators";
        for (const std::string& field : fields) {
            // front() and back() need at least one character; empty language fields are judged
            // further down.
            if (field.empty()) continue;
            EXPECT_NE(field.front(), ' ') << fields[0];
            EXPECT_NE(field.back(), ' ') << fields[0];
            EXPECT_EQ(field.find('\t'), std::string::npos) << fields[0];
        }
        // The row counts blank lines too, so missingKey has to be on the very first line of the
        // file.
        if (row == 0) {
            // Row 0 is what a key that no line carries shows: nothing, in every language.
            EXPECT_EQ(fields[0], "missingKey");
            for (int field = 2; field < kFieldsPerLine; ++field) EXPECT_EQ(fields[field], "") << "field " << field;
        } else {
            EXPECT_GE(Utf8Text::Utf16Length(line), 4u);
            // A language column never leaves a text empty (a new key shows its English text until translated).
            for (int field = 2; field < kFieldsPerLine; ++field)
                EXPECT_FALSE(fields[field].empty()) << fields[0] << " field " << field;
            // A key such as "selected" may be its own English word; an identifier never is.
            const bool identifier = fields[0].find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789") != std::string::npos;
            // A capital, a digit or an underscore marks an identifier: achievement3 is one,
            // selected is not.
            if (identifier) {
                EXPECT_NE(fields[2], fields[0]) << "the English text of " << fields[0] << " is the key itself";
            }
        }
    }
    EXPECT_GT(textLines, 1);
    EXPECT_LT(lines.size(), 1999u);
}

struct TranslationAssetTest : LocalisationFixture {};

TEST_F(TranslationAssetTest, TheGameAssetLoadsWithoutComplaint) {
    TranslationData* table = LoadGameTable();
    ASSERT_TRUE(table->IsTableLoaded());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front();
}

TEST_F(TranslationAssetTest, EveryKeyTheGameLooksUpHasItsOwnLine) {
    TranslationData* table = LoadGameTable();
    std::set<std::string> checked;
    for (const std::string& key : KeysTheGameLooksUp()) {
        if (!checked.insert(key).second) continue;
        const int32_t row = table->GetArrayNumberBasedOnThisTextID(key);
        // Row 0 is missingKey's, which a key without a line falls back to, so only a higher row
        // counts as its own.
        EXPECT_GT(row, 0) << "no line for the key " << key;
        for (int32_t language = kFirstLanguage; language <= kLastLanguage; ++language) {
            gameData->languageID = language;
            EXPECT_FALSE(table->GetTextBasedOnTextID(key).empty()) << key << " in language " << language;
        }
        gameData->languageID = 10;
    }
}

TEST_F(TranslationAssetTest, EveryMappedItemNameResolvesToAPresentKey) {
    TranslationData* table = LoadGameTable();
    for (const auto& [name, key] : ConvertTextData::ItemNamesWithSharedKeys()) {
        EXPECT_GT(table->GetArrayNumberBasedOnThisTextID(key), 0) << name << " -> " << key;
        // The lookup itself maps the name to its shared key, so both calls must end on the same
        // text.
        EXPECT_EQ(table->GetTextBasedOnTextID(name), table->GetTextBasedOnTextID(key)) << name;
    }
}

TEST_F(TranslationAssetTest, ItemNamesReadTheirSharedDescription) {
    TranslationData* table = LoadGameTable();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Sword7", "vampireWeapon"}, {"Sword4", "commonWeapon"}, {"Skeleton9", "monster"},
        {"Zombie15", "Skeleton16"},  {"Coin", "ingredient"},     {"WoodenClub14", "Club1"},
    };
    for (const auto& [name, key] : cases) {
        const int32_t row = table->GetArrayNumberBasedOnThisTextID(key);
        // Reads the cell directly, the column being the language ID, here 10 for English. The
        // pairs are written out by hand, so a name mapped to a key with another text shows up too.
        EXPECT_EQ(table->GetTextBasedOnTextID(name), table->translationsArray(row, 10).value_or("")) << name;
    }
    // An unmapped name reads its own line, not a shared one.
    EXPECT_NE(table->GetTextBasedOnTextID("StoneHammer10"), table->GetTextBasedOnTextID("commonWeapon"));
    // SwordCat begins like the mapped Sword7, but the beginning of a name does not decide the
    // mapping.
    EXPECT_NE(table->GetTextBasedOnTextID("SwordCat"), table->GetTextBasedOnTextID("commonWeapon"));
}

TEST_F(TranslationAssetTest, AnUnknownKeyShowsNothingInAnyLanguage) {
    TranslationData* table = LoadGameTable();
    for (int32_t language = 0; language < 30; ++language) {
        if (language == 8 || language == 9) continue;  // the key and the note of row 0, no language
        gameData->languageID = language;
        EXPECT_EQ(table->GetTextBasedOnTextID("aKeyNoLineCarries"), "") << "language " << language;
    }
    // Column 8 holds the keys, so this shows that the unknown key really lands on row 0.
    gameData->languageID = 8;
    EXPECT_EQ(table->GetTextBasedOnTextID("aKeyNoLineCarries"), "missingKey");
}

TEST_F(TranslationAssetTest, OnlyTheLanguageColumnsCarryTexts) {
    TranslationData* table = LoadGameTable();
    // IDs on both sides of 10 to 25, a negative one among them, must give an empty text even for a
    // key that exists.
    for (int32_t language : {0, 7, 26, 29, 30, -5}) {
        gameData->languageID = language;
        EXPECT_EQ(table->GetTextBasedOnTextID("level"), "") << "language " << language;
    }
    gameData->languageID = 18;
    EXPECT_FALSE(table->GetTextBasedOnTextID("level").empty());
}

}  // namespace
