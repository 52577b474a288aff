// The character screen and its level table, drawn onto scene objects as the scene gives them.
#include <gtest/gtest.h>

#include "game/presentation/NamesHolder.h"
#include "game/screens/CharacterSelectionScreen.h"
#include "game/screens/CharacterUpgradeInfoScreen.h"
#include "game/screens/ItemInfoPanel.h"
#include "progression/ProgressionFixture.h"

namespace {
// Builds a character selection screen on a bare scene object and fills in the objects it draws to.
// The tests change the player data, let the screen redraw or call its button handlers, and then
// read back texts, opacities and active flags. Screen and tests work on the same player data, so a
// press shows up in it directly. Levels are stored from 0 but shown from 1, which many of the
// expected texts depend on.
class CharacterScreenTest : public ProgressionFixture {
protected:
    CharacterSelectionScreen* screen = nullptr;

    CharacterScreenTest() {
        SceneObject* root = NewSceneObject("Character Selection Screen");
        screen = root->AddComponent<CharacterSelectionScreen>();
        // The loops go over the addresses of the screen's own pointers, so the assignment stores
        // each new object in the screen and not in a local copy. A text or sprite added to the
        // screen has to be added to these lists too.
        for (SceneObject** text : {&screen->nameText, &screen->levelText, &screen->highScoreText, &screen->specialAbilityText,
                                   &screen->recipeValueText, &screen->healthText, &screen->unlockText, &screen->selectedText,
                                   &screen->upgradePriceText, &screen->upgradeHealthText, &screen->upgradeRecipeText})
            *text = TextObject("text", root);
        for (SceneObject** sprite : {&screen->recipeSprite, &screen->characterSprite, &screen->lockSprite, &screen->leftArrowSprite,
                                     &screen->rightArrowSprite, &screen->buttonLightForeground, &screen->buttonDarkForeGround})
            *sprite = SpriteObject("sprite", root);
        screen->selectButton = NewSceneObject("Select", root);
        screen->upgradeGroup = NewSceneObject("Upgrade", root);
        // The button sits inside the group but has its own active flag: at the top level the group
        // stays on while the button is off.
        screen->upgradeButton = NewSceneObject("Upgrade Button", screen->upgradeGroup);
        screen->backMenuButtonHolder = NewSceneObject("Back", root);
    }

    // This sets the character shown, not the one selected for play. Levels, gold and unlocks have
    // to be set before the call, because the texts are made during the refresh. The refresh may
    // also replace the ID if it names no character.
    void Show(int32_t character) {
        data->IDofCharacterThatIsActiveInCharacterMenu = character;
        screen->RefreshScreen();
    }
    static bool On(const SceneObject* object) { return object->activeSelf(); }
};
}  // namespace

TEST_F(CharacterScreenTest, FreshPlayerSeesTheSelectedKnight) {
    Show(0);
    EXPECT_EQ(TextOf(screen->nameText), "Knight");
    // Stored level 0 is displayed as 1.
    EXPECT_EQ(TextOf(screen->levelText), Text("level") + " 1");
    EXPECT_EQ(TextOf(screen->highScoreText), Text("highscore") + " 0");
    EXPECT_EQ(TextOf(screen->healthText), "20");
    EXPECT_EQ(TextOf(screen->recipeValueText), "3");
    EXPECT_EQ(TextOf(screen->specialAbilityText), Text("Character_Knight_ABILITY"));
    EXPECT_FLOAT_EQ(OpacityOf(screen->characterSprite), 1.0f);
    EXPECT_FALSE(On(screen->lockSprite));
    // An arrow fades to 0.2 when there is no character on its side. ID 0 is the first one, so only
    // the left arrow is faded.
    EXPECT_FLOAT_EQ(OpacityOf(screen->leftArrowSprite), 0.2f);
    EXPECT_FLOAT_EQ(OpacityOf(screen->rightArrowSprite), 1.0f);
    EXPECT_FALSE(On(screen->selectButton));
    EXPECT_TRUE(On(screen->selectedText));
    EXPECT_FALSE(On(screen->unlockText));
    EXPECT_TRUE(On(screen->upgradeGroup));
    EXPECT_TRUE(On(screen->upgradeButton));
    EXPECT_EQ(TextOf(screen->upgradePriceText), "20");
    EXPECT_FALSE(On(screen->buttonLightForeground));  // no gold yet
    EXPECT_TRUE(On(screen->buttonDarkForeGround));
    // Both values come from the level tables: 20 health at level 0 and 22 at level 1. The recipe
    // line keeps its arrow even when the step changes nothing, as with 3-> 3.
    EXPECT_EQ(TextOf(screen->upgradeHealthText), Text("characterHealth") + ": 20-> 22");
    EXPECT_EQ(TextOf(screen->upgradeRecipeText), Text("recipe") + ": 3-> 3");
    EXPECT_FLOAT_EQ(screen->recipeSprite->localPosition.x, 0.524f);
}

TEST_F(CharacterScreenTest, LockedCharacterIsFadedWithItsCondition) {
    Show(1);
    EXPECT_FLOAT_EQ(OpacityOf(screen->characterSprite), 0.2f);
    EXPECT_TRUE(On(screen->lockSprite));
    EXPECT_TRUE(On(screen->unlockText));
    // The score and the dungeon come from the unlock tables, with the dungeon shown plus 1:
    // character 1 has dungeon 0 and reads as level 1, and character 5 has dungeon 4 and reads as
    // level 5.
    EXPECT_EQ(TextOf(screen->unlockText), Text("toUnlockGet") + " 100 " + Text("inTheLevel") + " 1");
    EXPECT_FALSE(On(screen->selectButton));
    EXPECT_FALSE(On(screen->selectedText));
    EXPECT_FALSE(On(screen->upgradeGroup));
    Show(5);
    EXPECT_EQ(TextOf(screen->unlockText), Text("toUnlockGet") + " 250 " + Text("inTheLevel") + " 5");
    EXPECT_FLOAT_EQ(OpacityOf(screen->rightArrowSprite), 0.2f);
    // A locked character cannot be selected or upgraded.
    data->goldInPosession = 1000;
    // The handlers are called although their buttons are hidden, so the refusal has to come from
    // the handlers themselves. With 1000 gold the Explosion Master's first step, at 150, is
    // affordable, which leaves the lock as the reason for refusing.
    screen->SelectButtonPressed();
    screen->UpgradeButtonPressed();
    EXPECT_EQ(data->characterSelected, 0);
    EXPECT_EQ(data->characterLevel[5], 0);
    EXPECT_EQ(data->goldInPosession, 1000);
}

TEST_F(CharacterScreenTest, ArrowsStopAtTheEnds) {
    Show(0);
    screen->PressOnLeftArrow();
    EXPECT_EQ(data->IDofCharacterThatIsActiveInCharacterMenu, 0);
    // Five presses reach the last character, ID 5, and the other three must neither wrap round nor
    // be remembered: a single left press afterwards gives 4.
    for (int32_t i = 0; i < 8; ++i) screen->PressOnRightArrow();
    EXPECT_EQ(data->IDofCharacterThatIsActiveInCharacterMenu, 5);
    EXPECT_EQ(TextOf(screen->nameText), Text("Character_ExplosionMaster"));
    screen->PressOnLeftArrow();
    EXPECT_EQ(data->IDofCharacterThatIsActiveInCharacterMenu, 4);
}

TEST_F(CharacterScreenTest, SelectingAnUnlockedCharacter) {
    // The Knight stays selected while character 3 is shown, the case in which the select button
    // appears.
    data->characterUnlocked[3] = true;
    Show(3);
    EXPECT_TRUE(On(screen->selectButton));
    EXPECT_FALSE(On(screen->selectedText));
    // The press must redraw the screen by itself, since Show is not called again before the
    // checks.
    screen->SelectButtonPressed();
    EXPECT_EQ(data->characterSelected, 3);
    EXPECT_FALSE(On(screen->selectButton));
    EXPECT_TRUE(On(screen->selectedText));
}

// The cases run one after another on the same player data, so each one sets the unlock, level and
// gold it needs. In the last case, the Explosion Master's step from level 4 costs 500 and leaves
// 100 of 600 gold.
TEST_F(CharacterScreenTest, UpgradesCostTheirPriceAndCountForTheAchievement) {
    const struct {
        int32_t character, level;
        int64_t gold;
        bool upgrades;
        int64_t goldAfter;
    } cases[] = {
        {1, 0, 49, false, 49},     // the Wanderer's first step costs 50
        {1, 0, 50, true, 0},
        {0, 9, 1000, true, 0},     // the Knight from shown level 10 to 11
        {0, 10, 5000, false, 5000},  // at the maximum
        {5, 4, 600, true, 100},
    };
    int64_t spent = 0;
    for (const auto& c : cases) {
        data->characterUnlocked[c.character] = true;
        data->characterLevel[c.character] = c.level;
        data->goldInPosession = c.gold;
        Show(c.character);
        // This is read before the press, because an upgrade changes both the gold and the next
        // price.
        const bool affordable = On(screen->buttonLightForeground);
        screen->UpgradeButtonPressed();
        EXPECT_EQ(data->characterLevel[c.character], c.level + (c.upgrades ? 1 : 0)) << c.character << " " << c.level;
        EXPECT_EQ(data->goldInPosession, c.goldAfter) << c.character << " " << c.level;
        // At level 10 there is no further step to afford, so the button's colour is not compared
        // there.
        if (c.level < 10) {
            EXPECT_EQ(affordable, c.upgrades) << c.character << " " << c.level;
        }
        spent += c.gold - c.goldAfter;
    }
    // The progress adds up over all cases: 50 + 1000 + 500 = 1550 gold. Refused upgrades add
    // nothing.
    EXPECT_EQ(data->achievementProgress[4], spent);
}

TEST_F(CharacterScreenTest, TopLevelShowsTheMaximumSuffix) {
    // Level 10 is the last one, shown as 11. With no next level to read, the suffix takes the
    // place of the arrow and the second value.
    data->characterLevel[0] = 10;
    Show(0);
    EXPECT_EQ(TextOf(screen->levelText), Text("level") + " 11");
    EXPECT_EQ(TextOf(screen->upgradeHealthText), Text("characterHealth") + ": 32 (" + Text("maxl") + ")");
    EXPECT_EQ(TextOf(screen->upgradeRecipeText), Text("recipe") + ": 5 (" + Text("maxl") + ")");
    EXPECT_TRUE(On(screen->upgradeGroup));
    EXPECT_FALSE(On(screen->upgradeButton));
}

// A shown ID from a save that names no character is replaced instead of reading off the tables.
TEST_F(CharacterScreenTest, ShownIDOutsideTheCharactersFallsBack) {
    data->characterUnlocked[2] = true;
    // Selecting the Cat tells the two fallbacks apart: an invalid shown ID first becomes the
    // selected character, and only when that is invalid too, as with -4 below, does it become the
    // Knight. 17 still has a reserved row in the tables, so the limit must be the number of real
    // characters and not the table size.
    data->characterSelected = 2;
    Show(17);
    EXPECT_EQ(data->IDofCharacterThatIsActiveInCharacterMenu, 2);
    EXPECT_EQ(TextOf(screen->nameText), Text("Character_Cat"));
    EXPECT_TRUE(Log::Contains("ERROR! the character shown in the character menu does not exist: 17"));
    data->characterSelected = -4;
    Show(-1);
    EXPECT_EQ(data->IDofCharacterThatIsActiveInCharacterMenu, 0);
}

TEST_F(CharacterScreenTest, GoldItemOpensTheItemInformation) {
    NamesHolder* names = NamesHolder::Instance();
    names->itemInfoPanel = NewSceneObject("Item Info Panel");
    auto* panel = names->itemInfoPanel->AddComponent<ItemInfoPanel>();
    // The panel starts switched off, so finding it active later proves that the click opened it.
    names->itemInfoPanel->SetActive(false);
    // No refresh is needed first: the click takes the character from the player data, here the
    // Mage with his lightning item.
    data->IDofCharacterThatIsActiveInCharacterMenu = 4;
    screen->MouseClickOnRecipe();
    EXPECT_TRUE(names->itemInfoPanel->activeSelf());
    EXPECT_EQ(panel->shownItemType, ItemType::CharacterLightning);
}

TEST_F(CharacterScreenTest, LevelTableShowsTheLevelsUpToTheMaximum) {
    SceneObject* root = NewSceneObject("Character Upgrade Info");
    auto* table = root->AddComponent<CharacterUpgradeInfoScreen>();
    table->characterName = TextObject("name", root);
    table->characterSprite = SpriteObject("sprite", root);
    table->arrowToCurrentLevel = NewSceneObject("arrow", root);
    for (int i = 0; i < CharacterUpgradeInfoScreen::numberOfRows; ++i) {
        for (auto* column : {&table->arrayOfUpgradePriceValues, &table->arrayOfLevelValues, &table->arrayOfHealthValues,
                             &table->arrayOfRecipeValues}) {
            SceneObject* cell = TextObject("cell", root);
            // Rows are spaced 0.5 apart downwards so that the arrow's height reveals which row it
            // points at.
            cell->localPosition = {0, -0.5f * static_cast<float>(i), 0};
            column->push_back(cell);
        }
    }
    data->IDofCharacterThatIsActiveInCharacterMenu = 1;
    data->characterLevel[1] = 3;
    table->RefreshPanel();
    EXPECT_EQ(TextOf(table->characterName), Text("Character_Wanderer"));
    for (int i = 0; i < CharacterUpgradeInfoScreen::numberOfRows; ++i) {
        // Levels 0 to 10 fill eleven rows and the rest are hidden. The price column is one row
        // shorter, because the maximum level has no next step to pay for.
        const bool shown = i <= 10;
        EXPECT_EQ(table->arrayOfLevelValues[i]->activeSelf(), shown) << i;
        EXPECT_EQ(table->arrayOfHealthValues[i]->activeSelf(), shown) << i;
        EXPECT_EQ(table->arrayOfUpgradePriceValues[i]->activeSelf(), i < 10) << i;
    }
    EXPECT_EQ(TextOf(table->arrayOfLevelValues[0]), "1");
    EXPECT_EQ(TextOf(table->arrayOfHealthValues[10]), "20");
    EXPECT_EQ(TextOf(table->arrayOfRecipeValues[6]), "2");
    EXPECT_EQ(TextOf(table->arrayOfUpgradePriceValues[9]), "4000");
    // The Wanderer's level 3 has its cell at -0.5 * 3 = -1.5, and the arrow sits 0.05 below it.
    EXPECT_FLOAT_EQ(table->arrowToCurrentLevel->localPosition.y, -1.5f - 0.05f);
    EXPECT_FLOAT_EQ(table->arrowToCurrentLevel->localPosition.z, -10.0f);
}
