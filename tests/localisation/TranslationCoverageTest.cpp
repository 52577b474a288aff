// The translation table against the game: every key the game asks for has a line, and every
// language column is really translated.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/SimGame.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "game/core/ItemType.h"
#include "game/localisation/ItemNameKeys.h"
#include "game/localisation/Languages.h"
#include "game/localisation/TextController111.h"
#include "game/localisation/TranslationData.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// key -> its fields (key, note, then English and the other languages in ID order).
std::map<std::string, std::vector<std::string>> TableLines() {
    std::map<std::string, std::vector<std::string>> lines;
    std::istringstream text(ReadFile(std::string(GLOAMVAT_ASSET_DIR) + "/Translations/Translations.txt"));
    for (std::string line; std::getline(text, line);) {
        if (line.empty()) continue;
        std::vector<std::string> fields;
        size_t start = 0;
        for (size_t end; (end = line.find("##", start)) != std::string::npos; start = end + 2) fields.push_back(line.substr(start, end - start));
        fields.push_back(line.substr(start));
        lines[fields[0]] = fields;
    }
    return lines;
}

void CollectTextCodes(const SceneObject* object, std::set<std::string>& keys) {
    for (const auto& component : object->components())
        if (auto* text = dynamic_cast<const TextController111*>(component.get())) keys.insert(text->textCode);
    for (size_t i = 0; i < object->childCount(); ++i) CollectTextCodes(object->GetChild(i), keys);
}

// Keys written out in the game's code: the literal argument of a lookup.
std::set<std::string> KeysInTheSource() {
    const std::regex lookup(R"re((?:Translate|GetTextBasedOnTextID(?:LowerCase|UpperCase)?)\(\s*"([^"]+)")re");
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(GLOAMVAT_SOURCE_DIR) + "/src/game")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string code = ReadFile(entry.path());
        for (std::sregex_iterator match(code.begin(), code.end(), lookup), end; match != end; ++match) keys.insert((*match)[1]);
    }
    return keys;
}

TEST(TranslationCoverage, EveryKeyOnTheScreensAndInTheCodeHasALine) {
    const auto lines = TableLines();
    SimGame game;
    game.Start();
    std::set<std::string> sceneKeys;
    for (const auto& root : Scene::Current()->roots()) CollectTextCodes(root.get(), sceneKeys);
    // The screens carry dozens of fixed texts; an empty harvest means the walk missed them.
    EXPECT_GT(sceneKeys.size(), 40u);
    for (const std::string& key : sceneKeys) EXPECT_TRUE(lines.count(key)) << "a screen shows the key " << key << ", which has no line";

    const std::set<std::string> codeKeys = KeysInTheSource();
    EXPECT_TRUE(codeKeys.count("contractCompleted") && codeKeys.count("deselect")) << "the source scan found no lookups";
    for (const std::string& key : codeKeys) EXPECT_TRUE(lines.count(key)) << "the code looks up " << key << ", which has no line";
}

// Every item has a name in the table, and its stage is the one its picture's diamonds count.
TEST(TranslationCoverage, EveryItemHasANameAndItsStage) {
    const auto lines = TableLines();
    for (int32_t value = 0; value < kItemTypeCount; ++value) {
        const ItemType type = static_cast<ItemType>(value);
        EXPECT_TRUE(lines.count(ItemNameKeys::NameKeyOf(type))) << ToString(type) << " has no name line " << ItemNameKeys::NameKeyOf(type);
    }
    struct Case {
        ItemType type;
        const char* nameKey;
        int32_t stage, lastStage;
    };
    const Case cases[] = {
        {ItemType::SkeletonCommon, "itemName_Skeleton", 1, 16}, {ItemType::Skeleton16, "itemName_Skeleton", 16, 16},
        {ItemType::Sword7, "itemName_Sword", 7, 18},           {ItemType::SwordCat, "itemName_SwordCat", 0, 0},
        {ItemType::HealingPotionBlue2, "itemName_HealingPotionBlue", 2, 2},
        // The shock crystal has a name of its own; its picture shows it as the pushing crystal's second stage.
        {ItemType::Crystal2, "itemName_Crystal2", 2, 2},       {ItemType::Crystal, "itemName_Crystal", 0, 0},
        {ItemType::Ore1, "itemName_Ore", 1, 3},                 {ItemType::Null, "itemName_Null", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemNameKeys::NameKeyOf(c.type), c.nameKey) << ToString(c.type);
        EXPECT_EQ(ItemNameKeys::StageOf(c.type), c.stage) << ToString(c.type);
        EXPECT_EQ(ItemNameKeys::LastStageOf(c.type), c.lastStage) << ToString(c.type);
    }
}

// Texts that are rightly the same as the English one: names, loanwords and words that the
// language spells the same way. Anything else equal to English is an untranslated text.
const std::set<std::pair<std::string, std::string>>& SameAsEnglishOnPurpose() {
    static const std::set<std::pair<std::string, std::string>> allowed = {
        {"fr", "Character_Vampire"}, {"fr", "Character_Mage"}, {"fr", "score"}, {"fr", "toMenu"},
        {"fr", "power_turnItemInOneOfTheNeighbors"}, {"sv", "power_turnItemInOneOfTheNeighbors"},
        {"de", "Character_Wanderer"}, {"it", "no"}, {"es", "no"}, {"it", "toMenu"}, {"pt", "toMenu"},
        {"pl", "toMenu"}, {"nl", "toMenu"}, {"nl", "monstersType"}, {"nl", "contractProgress"},
        {"pt", "power_rowOrColumnShift"}, {"sv", "itemName_BombCommon"}, {"nl", "itemName_ContractItem"},
        {"fr", "itemName_Dynamite"},
        // Item names that many languages take over as they are.
        {"fr", "itemName_Lasso"}, {"de", "itemName_Lasso"}, {"pl", "itemName_Lasso"}, {"nl", "itemName_Lasso"},
        {"sv", "itemName_Lasso"}, {"fr", "itemName_Totem"}, {"de", "itemName_Totem"}, {"pt", "itemName_Totem"},
        {"it", "itemName_Totem"}, {"pl", "itemName_Totem"}, {"nl", "itemName_Totem"}, {"sv", "itemName_Totem"},
        {"tr", "itemName_Totem"}, {"fr", "itemName_Zombie"}, {"de", "itemName_Zombie"}, {"pl", "itemName_Zombie"},
        {"nl", "itemName_Zombie"}, {"sv", "itemName_Zombie"},
    };
    return allowed;
}

TEST(TranslationCoverage, NoLanguageCopiesTheEnglishText) {
    const auto lines = TableLines();
    ASSERT_GT(lines.size(), 100u);
    std::set<std::pair<std::string, std::string>> used;
    for (const auto& [key, fields] : lines) {
        if (key == "missingKey" || fields.size() < 18) continue;
        const std::string& english = fields[2];
        for (const Languages::Language& language : Languages::All()) {
            if (language.languageID == 10) continue;
            const std::string& text = fields[static_cast<size_t>(language.languageID - 8)];
            EXPECT_FALSE(text.empty()) << key << " has no " << language.code << " text";
            if (text != english) continue;
            const std::pair<std::string, std::string> entry{language.code, key};
            if (SameAsEnglishOnPurpose().count(entry)) {
                used.insert(entry);
                continue;
            }
            ADD_FAILURE() << key << " in " << language.code << " is still the English text \"" << english << "\"";
        }
    }
    // An exception that no longer applies is dropped, so the list stays short and true.
    for (const auto& entry : SameAsEnglishOnPurpose())
        EXPECT_TRUE(used.count(entry)) << entry.first << " " << entry.second << " is translated now; drop it from the exceptions";
}

}  // namespace
