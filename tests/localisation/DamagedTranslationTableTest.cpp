// The game's own translation table gives no complaint at start-up; the same table damaged the ways
// a file gets damaged (cut short, a column dropped, NUL bytes in it) gives one line that names the
// file and what the game needs and does not find, and the game goes on with what is there.
#include <algorithm>
#include <functional>

#include "game/scene/GameScene.h"
#include "localisation/LocalisationFixture.h"

namespace {

using DamagedTranslationTableTest = LocalisationFixture;

std::string ShippedTable() {
    std::ifstream in(std::string(GLOAMVAT_ASSET_DIR) + "/Translations/Translations.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> ErrorLines() {
    std::vector<std::string> lines;
    for (const std::string& line : Log::Lines())
        if (line.find("translation table") != std::string::npos) lines.push_back(line);
    return lines;
}

// Every line's field `index` taken out.
std::string WithoutField(const std::string& table, size_t index) {
    std::string out;
    size_t start = 0;
    while (start < table.size()) {
        size_t end = table.find('\n', start);
        if (end == std::string::npos) end = table.size();
        std::string line = table.substr(start, end - start);
        size_t from = 0;
        for (size_t k = 0; k < index && from != std::string::npos; ++k) {
            from = line.find("##", from);
            if (from != std::string::npos) from += 2;
        }
        if (from != std::string::npos) {
            const size_t to = line.find("##", from);
            line.erase(from, to == std::string::npos ? std::string::npos : to - from + 2);
        }
        out += line + (end < table.size() ? "\n" : "");
        start = end + 1;
    }
    return out;
}

}  // namespace

TEST_F(DamagedTranslationTableTest, TheGamesOwnTableIsSoundAndHoldsEveryKeyTheGameLooksUp) {
    TranslationData* table = LoadTable(ShippedTable());
    EXPECT_TRUE(table->ReportWhatTheTableLacks(GameScene::TextKeysTheGameLooksUp()));
    EXPECT_EQ(table->WhatTheTableLacks(GameScene::TextKeysTheGameLooksUp()), "");
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
    for (const std::string& key : GameScene::TextKeysTheGameLooksUp())
        EXPECT_GT(table->GetArrayNumberBasedOnThisTextID(key), 0) << key;
}

TEST_F(DamagedTranslationTableTest, EachDamageGivesOneLineNamingTheFileAndWhatIsMissing) {
    const std::string shipped = ShippedTable();
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> said;  // what the one line must say
    };
    std::string withNul = shipped;
    withNul.insert(withNul.find("##Play##") + 4, std::string(1, '\0'));
    const std::vector<Case> cases = {
        {"cut in half, in the middle of a line",
         // A few bytes into the note of the first line that starts past the middle.
         shipped.substr(0, shipped.find("##", shipped.find('\n', shipped.size() / 2) + 1) + 5),
         {"keys the game looks up (play, contracts", "more), whose texts show the first line's", "line lacks language columns"}},
        {"the French column dropped", WithoutField(shipped, 4),
         {"lines lack language columns", "has 17 of the 18 fields", "language ID 25 is not there"}},
        {"NUL bytes in a text", withNul, {"1 line holds NUL bytes", "(\"play\")"}},
        {"a line cut after its English text",
         [&] {
             std::string text = shipped;
             const size_t play = text.find("\nplay##") + 1;
             const size_t english = text.find("##Play##", play) + 6;
             text.erase(english, text.find('\n', english) - english);
             return text;
         }(),
         {"1 line lacks language columns", "(\"play\") has 3 of the 18 fields", "language IDs 11 to 25"}},
    };
    for (const Case& c : cases) {
        Log::Clear();
        TranslationData* table = LoadTable(c.text);
        EXPECT_FALSE(table->ReportWhatTheTableLacks(GameScene::TextKeysTheGameLooksUp())) << c.what;
        const std::vector<std::string> lines = ErrorLines();
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_EQ(lines[0].rfind("ERROR! translation table \"" + assetFolder.string() +
                                     "/Translations/Translations.txt\" is damaged: ",
                                 0),
                  0u)
            << lines[0];
        for (const std::string& part : c.said) EXPECT_NE(lines[0].find(part), std::string::npos) << c.what << ": " << lines[0];
        // The game goes on with what the table holds.
        EXPECT_TRUE(table->IsTableLoaded()) << c.what;
        EXPECT_EQ(table->GetTextBasedOnTextID("selectTargetEnemy").empty(), false) << c.what;
        Destroy(table->gameObject());
    }
}
