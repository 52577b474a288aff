// Reading the translation asset and looking texts up, on small tables written by the tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "localisation/LocalisationFixture.h"

namespace {

// Row numbers are line numbers, counting the skipped lines too.
const std::string kTable =
    "fallback##note##Fallback text##Запасной текст##Texte de secours\r\n"  // 0
    "ab\n"                                                                 // 1: too short, skipped
    "abc\r\n"                                                              // 2: too short, skipped
    "\n"                                                                   // 3: empty, skipped
    "greeting##note##Hello##Привет##Bonjour##Hallo\n"                      // 4
    "twoLines##note##Top\\nBottom##Верх\\nНиз\n"                           // 5
    "dup##note##first\n"                                                   // 6
    "dup##note##second\n"                                                  // 7
    "short##note##Only English\n"                                          // 8
    "emptyFields##note####Russian only\n"                                  // 9
    "cr##note##Carriage\rReturn\n"                                         // 10
    "hashes##note##a###b####c\n"                                           // 11
    "wide##note##f2##f3##f4##f5##f6##f7##f8##f9##f10##f11##f12##f13##f14##f15##f16##f17##f18##f19##f20##f21\n"  // 12
    "vampireWeapon##note##Blood blade\n"                                   // 13
    "commonWeapon##note##Plain blade\n"                                    // 14
    "StoneHammer10##note##Great hammer\n"                                  // 15
    "ёжик##note##Hedgehog\n"                                               // 16: four characters, eight bytes
    "ёжи\n"                                                                // 17: three characters, skipped
    "last##note##No line break at the end";                                // 18

// One lookup: with this language set in the game data, the key must give exactly the expected
// text. An empty expected text means that nothing is shown, which differs from the fallback line's
// text for an unknown key.
struct LookupCase {
    std::string key;
    int32_t languageID;
    std::string expected;
};

// Adds nothing to the fixture; it gives these tests their suite name. LoadTable, gameData and
// assetFolder are inherited.
struct TranslationDataTest : LocalisationFixture {};

// The language ID is the column number itself, and field n of a line lies in column n + 8. So
// language 13 reads field 13 - 8 = 5 of the greeting line, which is "Hallo". An unknown key falls
// back to row 0 in the same column, so it gives "" where the first line has no text for that
// language.
TEST_F(TranslationDataTest, LookupsPickTheRowAndTheLanguageColumn) {
    TranslationData* table = LoadTable(kTable);
    // The message after << is evaluated when the check fails, and then the log has at least one
    // line, so front() is not called on an empty list.
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front();
    // The "hashes" rows pin how a run of # signs is split: the search for "##" goes from left to
    // right and resumes behind each match. "a###b####c" gives "a", then "#b", then an empty field
    // between two separators, then "c", which are languages 10 to 13.
    const std::vector<LookupCase> cases = {
        {"greeting", 10, "Hello"},
        {"greeting", 11, "Привет"},
        {"greeting", 12, "Bonjour"},
        {"greeting", 13, "Hallo"},
        {"greeting", 14, ""},             // the line has no field for this language
        {"greeting", 8, "greeting"},      // column 8 is the key itself
        {"greeting", 9, "note"},          // column 9 is field 1
        {"greeting", 0, ""},              // columns 0 to 7 stay empty
        {"greeting", 7, ""},
        {"greeting", -1, ""},             // outside the table
        {"greeting", 30, ""},
        {"greeting", 1000, ""},
        {"Greeting", 10, "Fallback text"},  // keys are case-sensitive
        {"nobodyHasThisKey", 10, "Fallback text"},
        {"nobodyHasThisKey", 11, "Запасной текст"},
        {"nobodyHasThisKey", 13, ""},
        {"ab", 10, "Fallback text"},       // a skipped line is no key
        {"", 10, "Fallback text"},
        {"twoLines", 10, "Top\nBottom"},
        {"twoLines", 11, "Верх\nНиз"},
        {"dup", 10, "second"},             // the later line wins
        {"short", 11, ""},
        {"emptyFields", 10, ""},
        {"emptyFields", 11, "Russian only"},
        {"cr", 10, "Carriage\rReturn"},    // only "\r\n" ends a line
        {"hashes", 10, "a"},
        {"hashes", 11, "#b"},
        {"hashes", 12, ""},
        {"hashes", 13, "c"},
        {"wide", 10, "f2"},
        {"wide", 18, "f10"},               // language 18 reads field 10
        {"wide", 25, "f17"},
        {"wide", 29, "f21"},
        {"ёжик", 10, "Hedgehog"},
        {"ёжи", 10, "Fallback text"},
        {"last", 10, "No line break at the end"},
        // keys pass through the item-name mapping first
        {"Sword7", 10, "Blood blade"},
        {"SwordVampireCharacter", 10, "Blood blade"},
        {"Sword4", 10, "Plain blade"},
        {"StoneHammer9", 10, "Plain blade"},
        {"StoneHammer10", 10, "Great hammer"},
        {"Sword14", 10, "Fallback text"},  // mapped to "poisonedWeapon", which this table lacks
    };
    // The language is read at lookup time, not when the table is loaded, so one loaded table can
    // answer for every language in turn.
    for (const LookupCase& c : cases) {
        gameData->languageID = c.languageID;
        EXPECT_EQ(table->GetTextBasedOnTextID(c.key), c.expected) << c.key << " in language " << c.languageID;
    }
}

// Skipped lines keep their row, so a row number can be matched to a line of the asset. Row 0 is
// also the answer for a key that is not found: a 0 alone does not tell whether the key is the
// first line's or is missing.
TEST_F(TranslationDataTest, RowNumbersCountEveryLine) {
    TranslationData* table = LoadTable(kTable);
    const std::vector<std::pair<std::string, int32_t>> rows = {
        {"fallback", 0}, {"greeting", 4}, {"twoLines", 5}, {"dup", 7}, {"wide", 12},
        {"ёжик", 16},    {"last", 18},    {"ab", 0},       {"nobodyHasThisKey", 0},
        {"Sword7", 0},   // the row search itself does not map item names
        {"vampireWeapon", 13},
    };
    // The repeated key "dup" stands in rows 6 and 7 and must give 7.
    for (const auto& [key, row] : rows) EXPECT_EQ(table->GetArrayNumberBasedOnThisTextID(key), row) << key;
    EXPECT_EQ(table->translationsArray.GetLength(0), 1999);
    EXPECT_EQ(table->translationsArray.GetLength(1), 30);
    EXPECT_FALSE(table->translationsArray(1, 8).has_value());
    EXPECT_FALSE(table->translationsArray(4, 7).has_value());
    EXPECT_FALSE(table->translationsArray(4, 14).has_value());
    EXPECT_EQ(table->translationsArray(9, 10), std::optional<std::string>(""));  // empty fields are empty texts
}

// The middle line has four characters, just enough to be kept, and no separator, so it is a key
// without texts. Finding "skip" in row 1 also proves that no "\r" stayed on its end: the key would
// then not match and the search would answer 0.
TEST_F(TranslationDataTest, LineEndingsMayBeMixed) {
    const std::vector<std::string> variants = {
        "zero##n##Zero\nskip\nkey2##n##Two\n",
        "zero##n##Zero\r\nskip\r\nkey2##n##Two\r\n",
        "zero##n##Zero\r\nskip\nkey2##n##Two",
    };
    for (const std::string& text : variants) {
        // The log is emptied for each variant, so the last check speaks about this load alone.
        Log::Clear();
        TranslationData* table = LoadTable(text);
        EXPECT_EQ(table->GetArrayNumberBasedOnThisTextID("key2"), 2);
        EXPECT_EQ(table->GetArrayNumberBasedOnThisTextID("skip"), 1);
        EXPECT_EQ(table->GetTextBasedOnTextID("key2"), "Two");
        EXPECT_EQ(table->GetTextBasedOnTextID("zero"), "Zero");
        EXPECT_TRUE(Log::Lines().empty());
    }
}

// The case is changed after the language column has been picked, so the Russian text is converted
// as well. A missing text stays empty and does not turn into the English one.
TEST_F(TranslationDataTest, CaseVariantsOfALookup) {
    TranslationData* table = LoadTable("key##n##New Recipe!##Новый Рецепт!\n");
    EXPECT_EQ(table->GetTextBasedOnTextIDUpperCase("key"), "NEW RECIPE!");
    EXPECT_EQ(table->GetTextBasedOnTextIDLowerCase("key"), "new recipe!");
    gameData->languageID = 11;
    EXPECT_EQ(table->GetTextBasedOnTextIDUpperCase("key"), "НОВЫЙ РЕЦЕПТ!");
    EXPECT_EQ(table->GetTextBasedOnTextIDLowerCase("key"), "новый рецепт!");
    gameData->languageID = 12;
    EXPECT_EQ(table->GetTextBasedOnTextIDUpperCase("key"), "");
}

TEST_F(TranslationDataTest, AByteOrderMarkIsNotPartOfTheFirstKey) {
    // The literal is split in two because a hexadecimal escape takes in all the hex digits that
    // follow: the "f" of "first" would otherwise become part of the last byte.
    TranslationData* table = LoadTable("\xEF\xBB\xBF" "first##n##One\nsecond##n##Two\n");
    EXPECT_EQ(table->GetArrayNumberBasedOnThisTextID("first"), 0);
    EXPECT_EQ(table->GetTextBasedOnTextID("first"), "One");
    EXPECT_EQ(table->GetTextBasedOnTextID("second"), "Two");
}

// The table has 30 columns and field 0 goes to column 8, which leaves room for 30 - 8 = 22 fields.
// The line built here has 2 + 24 = 26, so f22 to f25 are lost, while the fields before them stay
// readable.
TEST_F(TranslationDataTest, FieldsBeyondTheTableAreDroppedWithAWarning) {
    std::string line = "many##note";
    for (int field = 2; field < 26; ++field) line += "##f" + std::to_string(field);
    TranslationData* table = LoadTable("zero##n##Zero\n" + line + "\n");
    // Language 29 is the last column and reads field 29 - 8 = 21.
    gameData->languageID = 29;
    EXPECT_EQ(table->GetTextBasedOnTextID("many"), "f21");
    EXPECT_TRUE(Log::Contains("WARNING! translation table line 1 (many) has 26 fields; only the first 22 are kept"));
    gameData->languageID = 10;
    EXPECT_EQ(table->GetTextBasedOnTextID("many"), "f2");
}

// Of the 2005 lines, k0 to k1998 fill the 1999 rows. The remaining six, k1999 to k2004, are
// counted in the warning and then behave like unknown keys.
TEST_F(TranslationDataTest, LinesBeyondTheTableAreDroppedWithAWarning) {
    std::string text;
    for (int line = 0; line < 2005; ++line) text += "k" + std::to_string(line) + "##n##text" + std::to_string(line) + "\n";
    TranslationData* table = LoadTable(text);
    EXPECT_EQ(table->GetTextBasedOnTextID("k1998"), "text1998");
    EXPECT_EQ(table->GetArrayNumberBasedOnThisTextID("k1998"), 1998);
    EXPECT_EQ(table->GetTextBasedOnTextID("k1999"), "text0");  // not in the table: row 0
    EXPECT_EQ(table->GetTextBasedOnTextID("k2004"), "text0");
    EXPECT_TRUE(Log::Contains("WARNING! translation table holds 1999 lines; 6 text lines from line 1999 on were ignored"));
}

TEST_F(TranslationDataTest, DamagedTextIsKeptAndReported) {
    TranslationData* table = LoadTable("zero##n##Zero\nbad##n##Sch\xF6n\nworse##n##\xFF\xFE\n");
    EXPECT_EQ(table->GetTextBasedOnTextID("bad"), "Sch\xF6n");
    EXPECT_TRUE(Log::Contains("WARNING! translation table: 2 lines are not valid UTF-8 (the first is line 1)"));
}

// A text that was read but holds no usable line still counts as loaded, unlike a missing asset.
// Row 0 is then empty too, so the fallback has nothing to give and lookups return "".
TEST_F(TranslationDataTest, AnAssetWithoutTextLinesGivesEmptyTexts) {
    const std::vector<std::string> empties = {"", "\n\n", "ab\r\nabc\n\n"};
    for (const std::string& text : empties) {
        Log::Clear();
        TranslationData* table = LoadTable(text);
        EXPECT_TRUE(table->IsTableLoaded());
        EXPECT_EQ(table->GetTextBasedOnTextID("anything"), "");
        EXPECT_EQ(table->GetArrayNumberBasedOnThisTextID("anything"), 0);
        EXPECT_TRUE(Log::Contains("ERROR! translation table \"Translations/Translations\" holds no text lines"));
    }
}

TEST_F(TranslationDataTest, AMissingAssetLeavesNoTableAndTheGameGoesOn) {
    // The component is added without writing an asset first. Adding it already triggers the
    // reading, so the error is in the log before the first lookup.
    TranslationData* table = NewSceneObject("Translations")->AddComponent<TranslationData>();
    EXPECT_FALSE(table->IsTableLoaded());
    EXPECT_TRUE(Log::Contains("ERROR! translation table \"Translations/Translations\" not found in the asset folder"));
    EXPECT_TRUE(Log::Contains(assetFolder.string()));
    for (int32_t language : {10, 11, 18, 25}) {
        gameData->languageID = language;
        EXPECT_EQ(table->GetTextBasedOnTextID("level"), "");
        EXPECT_EQ(table->GetTextBasedOnTextID("Sword7"), "");
        EXPECT_EQ(table->GetTextBasedOnTextIDUpperCase("level"), "");
        EXPECT_EQ(table->GetArrayNumberBasedOnThisTextID("level"), 0);
    }
    // Without a table even cell [0, 10] is out of range, and showing it must log an error instead
    // of reading the array.
    table->ShowTextArrayAtThisPosition(0, 10);
    EXPECT_TRUE(Log::Contains("ERROR! translationsArray[0, 10] is outside the translation table"));

    // Once the asset is there, reading it again fills the table.
    WriteAsset("level##n##Level\n");
    // A failed first reading does not block a later one: the same component can be asked to read
    // again.
    EXPECT_TRUE(table->LoadTranslationAsset());
    gameData->languageID = 10;
    EXPECT_EQ(table->GetTextBasedOnTextID("level"), "Level");
}

TEST_F(TranslationDataTest, ReadingAgainReplacesTheWholeTable) {
    TranslationData* table = LoadTable("zero##n##Zero\nold##n##Old\n");
    table->LoadTranslationsFromText("zero##n##Zero again\n");
    EXPECT_EQ(table->GetTextBasedOnTextID("zero"), "Zero again");
    // The second text has no "old" line, so the key falls back to row 0. A row left over from the
    // first text would still answer "Old".
    EXPECT_EQ(table->GetTextBasedOnTextID("old"), "Zero again");
}

TEST_F(TranslationDataTest, ShowingACellWritesItToTheLog) {
    TranslationData* table = LoadTable("zero##n##Zero\n");
    table->ShowTextArrayAtThisPosition(0, 10);
    table->ShowTextArrayAtThisPosition(0, 11);
    // Row 1999 is one past the last, 1998. The whole log is compared below, so each call must
    // write exactly one line, and the loading none.
    table->ShowTextArrayAtThisPosition(1999, 10);
    table->ShowTextArrayAtThisPosition(0, -1);
    const std::vector<std::string> expected = {
        "translationsArray[0, 10] = \"Zero\"",
        "translationsArray[0, 11] = (no text)",
        "ERROR! translationsArray[1999, 10] is outside the translation table",
        "ERROR! translationsArray[0, -1] is outside the translation table",
    };
    EXPECT_EQ(Log::Lines(), expected);
}

// Code that reaches the table through Instance() must get the component that the fixture has just
// loaded.
TEST_F(TranslationDataTest, TheSingleInstanceIsTheTableInTheScene) {
    TranslationData* table = LoadTable("zero##n##Zero\n");
    EXPECT_EQ(TranslationData::Instance(), table);
}

}  // namespace
