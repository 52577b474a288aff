// The scene objects of the contracts, achievements, characters and character level table
// screens, and the achievements' row template.
#include <string>

#include "engine/Animation.h"
#include "engine/Assets.h"
#include "engine/Input.h"
#include "game/presentation/NamesHolder.h"
#include "game/scene/MenuBuilding.h"
#include "game/scene/SceneBuilding.h"
#include "game/screens/AchievementMenuElement.h"
#include "game/screens/AchievementsScreen.h"
#include "game/screens/CharacterSelectionScreen.h"
#include "game/screens/CharacterUpgradeInfoScreen.h"
#include "game/screens/ContractsScreen.h"
#include "game/ui/Button.h"

namespace menu_building {
namespace {
// Fills four menu screens with their scene objects when the menus are built. Each builder takes
// its screen's root object from NamesHolder, adds the screen component to it, hangs pictures,
// labels and buttons below it, and stores pointers to the parts that change in the component's
// fields. Touches travel the other way, from a button's bound operation into the screen component.
// The root objects must exist beforehand, since they are used without a check. Achievement rows
// are not built with their screen: their builder is registered as a template under a path.
TextMesh* LeftAligned(TextMesh* text) {
    text->anchor = TextAnchor::MiddleLeft;
    text->alignment = TextAlignment::Left;
    return text;
}

// Has the signature that RegisterTemplate is given: it takes the parent and returns the finished
// row. Both element fields are set before the return, so whoever asks for a row gets one that can
// be filled at once.
SceneObject* BuildAchievementRow(SceneObject* parent) {
    SceneObject* row = NewSceneObject("Achievement Row", parent);
    auto* element = row->AddComponent<AchievementMenuElement>();
    // Layers inside the row rise from plate 10 to check box 20 to text 30. All of them must stay
    // below the screen's Back bar at 90, or rows would be drawn over it.
    Plate(row, "Row Plate", {0, 0, 2}, {3.0f, 0.58f}, "Textures/UI/RowPlate", Color::FromBytes(44, 36, 50), 10);
    element->checkBoxSpriteObject = Picture(row, "Check Box", {-1.28f, 0, 0}, 0.34f, Assets::LoadSprite("Textures/UI/MenuBoxEmpty"), 20);
    // The text starts at x -1.03, just right of the check box: a box 0.34 wide centred at -1.28
    // ends at -1.11. Left alignment keeps that gap for short and long texts alike.
    element->textObject = LeftAligned(WrappedLabel(row, "Text", {-1.03f, 0, 0}, 0.13f, kParchment, 30, 38))->gameObject();
    return row;
}

void BuildContracts(NamesHolder& names) {
    SceneObject* screen = names.contractsScreen;
    auto* contracts = screen->AddComponent<ContractsScreen>();
    ScreenBackground(screen);
    SceneObject* top = scene_building::Anchored(screen, "Top", ScreenAnchor::Edge::top, 0.35f);
    // Left of centre: the menus' gold display holds the top right corner.
    Title(top, "contracts", 0)->gameObject()->localPosition.x = -0.55f;

    // The operations take no index, so each button needs its own method. The order here must match
    // the loop below: the button showing "3" has i = 2 and calls ContractsScreenLevelId2Press.
    const ButtonBinding levelPresses[] = {GLOAMVAT_OPERATION(contracts, ContractsScreenLevelId0Press),
                                          GLOAMVAT_OPERATION(contracts, ContractsScreenLevelId1Press),
                                          GLOAMVAT_OPERATION(contracts, ContractsScreenLevelId2Press),
                                          GLOAMVAT_OPERATION(contracts, ContractsScreenLevelId3Press),
                                          GLOAMVAT_OPERATION(contracts, ContractsScreenLevelId4Press)};
    SceneObject* levels = NewSceneObject("Levels", screen);
    levels->localPosition = {0, 1.55f, 0};
    TranslatedLabel(levels, "Dungeon Label", "dungeon", {0, 0.38f, 0}, 0.15f, kDim);
    // The centres run -1.24, -0.62, 0, 0.62, 1.24. A width of 0.56 leaves gaps of 0.06 and puts
    // the outer edges at 1.52 either side of the middle. The count must equal the length of
    // levelPresses.
    for (int i = 0; i < 5; ++i) {
        SceneObject* button =
            TextButton(levels, "Level " + std::to_string(i + 1), levelPresses[i], {-1.24f + 0.62f * i, 0, 0},
                       {0.56f, 0.38f}, std::to_string(i + 1), 10);
        // Buttons and locks are pushed in the same pass, so one index finds a level's button and
        // its lock in the two arrays.
        contracts->levelNumberArray.push_back(button);
        contracts->levelLockArray.push_back(Picture(button, "Lock", {0.17f, 0.08f, -0.1f}, 0.2f, Assets::LoadSprite("Textures/UI/Lock"), 70));
    }
    // The highlight is larger than a button by 0.05 at the left and right and 0.03 above and
    // below. It starts at x 0, on the third button. Its half width of 0.33 just clears the
    // neighbour, whose edge is 0.34 away.
    contracts->levelSelectionSprite = Face(levels, "Level Highlight", {0, 0, 0}, {0.66f, 0.44f}, Color::FromBytes(255, 250, 230), 45);

    TranslatedLabel(screen, "Task", "contractTask", {0, 0.9f, 0}, 0.15f, kParchment, 50, 34);
    SceneObject* monster = NewSceneObject("Monster", screen);
    monster->localPosition = {0, 0.05f, 0};
    // Shadow and picture have equal size and no sprite yet. The shadow lies one layer lower and is
    // shifted right and down, so it shows along two edges of the picture once both have the same
    // sprite.
    contracts->itemShadowSpriteObject = Picture(monster, "Shadow", {0.05f, -0.06f, 0.5f}, 1.1f, nullptr, 19);
    if (auto* shadow = contracts->itemShadowSpriteObject->GetComponent<SpriteRenderer>()) shadow->color = Color(0, 0, 0, 0.45f);
    contracts->itemSpriteObject = Picture(monster, "Picture", {0, 0, 0}, 1.1f, nullptr, 20);
    // The touch area sits on the parent rather than on the picture, so it does not depend on a
    // sprite being set. At 1.2 it reaches 0.05 beyond the picture on each side.
    auto* area = monster->AddComponent<TouchArea>();
    area->size = {1.2f, 1.2f};
    area->sortingOrder = 10;
    monster->AddComponent<Button>()->Bind(GLOAMVAT_OPERATION(contracts, ClickOntheItem));

    // Progress, reward price and button hang under one object, so the whole reward part can be
    // shown, hidden or moved through a single field.
    contracts->rewardGroup = NewSceneObject("Reward", screen);
    contracts->rewardGroup->localPosition = {0, -0.85f, 0};
    contracts->rewardProgressTextObject = Label(contracts->rewardGroup, "Progress", {0, 0.1f, 0}, 0.3f, kParchment)->gameObject();
    TranslatedLabel(contracts->rewardGroup, "Reward Label", "reward", {-0.35f, -0.32f, 0}, 0.17f, kDim);
    Picture(contracts->rewardGroup, "Coin", {0.15f, -0.32f, 0}, 0.26f, Assets::LoadSprite("Textures/Items/Coin"), 50);
    contracts->rewardPriceText = LeftAligned(Label(contracts->rewardGroup, "Reward", {0.32f, -0.32f, 0}, 0.2f, kGold))->gameObject();
    contracts->rewardButton = ActionButton(contracts->rewardGroup, "Reward Button",
                                           GLOAMVAT_OPERATION(contracts, PressGetRewardButton),
                                           {0, -0.85f, 0}, {1.5f, 0.42f}, "getReward");
    // Takes the first sprite renderer found in the button, which is expected to be its coloured
    // face. The result is used without a null check, so the button must contain a sprite, and
    // another sprite found earlier would be picked instead.
    contracts->getRewardButtonColorBackground = contracts->rewardButton->GetComponentInChildren<SpriteRenderer>()->gameObject();
    // This text at y -1.1 falls on the reward line of the group above, which lies at -0.85 - 0.32
    // = -1.17. The two are readable only when one of them is hidden. It is a child of the screen,
    // so hiding the group leaves it visible.
    contracts->discoverRecipeText =
        TranslatedLabel(screen, "Discover Recipe", "discoverRecipe", {0, -1.1f, 0}, 0.15f, kDim, 50, 34)->gameObject();

    SceneObject* bottom = scene_building::Anchored(screen, "Bottom", ScreenAnchor::Edge::bottom, 0.4f);
    ActionButton(bottom, "Back Button", GLOAMVAT_OPERATION(contracts, BackButtonPressed), {0, 0, 0},
                 {1.4f, 0.38f}, "back");
}

void BuildAchievements(NamesHolder& names) {
    SceneObject* screen = names.achievementsScreen;
    auto* achievements = screen->AddComponent<AchievementsScreen>();
    // The touch handlers below capture this Ref instead of the raw pointer and test get() on every
    // touch, so a touch does nothing when the screen component can no longer be reached.
    Ref<AchievementsScreen> owner(achievements);
    ScreenBackground(screen);
    Assets::RegisterTemplate("Prefabs/AchievementMenuPrefab", BuildAchievementRow);

    // The layer of 1 is the lowest among this screen's touch areas, so the drag area gets the
    // touches that the Back bar above it does not take.
    TouchArea* dragArea = TouchBlocker(screen, {0, 0, 10}, {3.6f, 8.5f}, 1);
    dragArea->onPress = [owner] {
        if (AchievementsScreen* a = owner.get()) a->MouseDownOnBigItemsColldier();
    };
    dragArea->onRelease = [owner] {
        if (AchievementsScreen* a = owner.get()) a->MouseUpOnBigItemsCollider();
    };
    // The title and the rows' holder share this parent, so moving it scrolls them together. The
    // Back holder below is its sibling under the screen and stays where it is.
    achievements->achievementsAndTitleHolder = NewSceneObject("Achievements And Title", screen);
    Title(achievements->achievementsAndTitleHolder, "achievements", -0.08f);
    achievements->achievementsHolder = NewSceneObject("Achievements", achievements->achievementsAndTitleHolder);

    achievements->backButtonHolder = NewSceneObject("Back", screen);
    // The plate at 90 covers rows that scroll beneath it, and the blocker at 85 keeps touches on
    // the bar from reaching the drag area at 1. The Back button is given layer 100 so that it
    // stays above both.
    Plate(achievements->backButtonHolder, "Bar", {0, 0.1f, 0.5f}, {3.6f, 1.2f}, "Textures/UI/BarBackground", Color::FromBytes(30, 24, 34), 90);
    TouchBlocker(achievements->backButtonHolder, {0, 0.1f, 0}, {3.6f, 1.2f}, 85);
    ActionButton(achievements->backButtonHolder, "Back Button",
                 GLOAMVAT_OPERATION(achievements, BackButtonPressed), {0, 0.15f, 0}, {1.4f, 0.38f}, "back",
                 100);
}

void BuildCharacters(NamesHolder& names) {
    SceneObject* screen = names.characterSelectionScreen;
    auto* characters = screen->AddComponent<CharacterSelectionScreen>();
    ScreenBackground(screen);
    SceneObject* top = scene_building::Anchored(screen, "Top", ScreenAnchor::Edge::top, 0.3f);
    // From the left edge towards the gold display in the top right corner, drawn smaller where a
    // language's long name would reach a gold amount of six digits.
    TextMesh* name = Label(top, "Name", {-1.5f, 0, 0}, 0.25f, kGold);
    name->anchor = TextAnchor::MiddleLeft;
    name->alignment = TextAlignment::Left;
    // The name starts at x -1.5, so with a width of at most 1.9 it ends no further right than x
    // 0.4.
    scene_building::FitToWidth(name, 1.9f);
    characters->nameText = name->gameObject();
    characters->levelText = Label(top, "Level", {-0.7f, -0.36f, 0}, 0.17f, kParchment)->gameObject();
    characters->highScoreText = Label(top, "High Score", {0.7f, -0.36f, 0}, 0.15f, kDim)->gameObject();

    SceneObject* portrait = NewSceneObject("Portrait", screen);
    portrait->localPosition = {0, 1.05f, 0};
    characters->characterSprite = Picture(portrait, "Character", {0, 0, 0}, 1.3f, nullptr, 20);
    characters->lockSprite = Picture(portrait, "Lock", {0, 0, -0.1f}, 0.55f, Assets::LoadSprite("Textures/UI/Lock"), 25);
    SceneObject* left = TextButton(portrait, "Left Arrow", GLOAMVAT_OPERATION(characters, PressOnLeftArrow),
                                   {-1.25f, 0, 0}, {0.5f, 0.5f}, "<");
    SceneObject* right =
        TextButton(portrait, "Right Arrow", GLOAMVAT_OPERATION(characters, PressOnRightArrow), {1.25f, 0, 0},
                   {0.5f, 0.5f}, ">");
    // The arrow fields hold the object that carries each button's first sprite, not necessarily
    // the button object itself. Code that changes them should not assume it is handling the whole
    // button.
    characters->leftArrowSprite = left->GetComponentInChildren<SpriteRenderer>()->gameObject();
    characters->rightArrowSprite = right->GetComponentInChildren<SpriteRenderer>()->gameObject();

    SceneObject* stats = NewSceneObject("Stats", screen);
    stats->localPosition = {0, 0.1f, 0};
    Picture(stats, "Heart", {-0.95f, 0, 0}, 0.3f, Assets::LoadSprite("Textures/Items/HealingPotion"), 30);
    characters->healthText = LeftAligned(Label(stats, "Health", {-0.75f, 0, 0}, 0.24f, Color::FromBytes(230, 72, 46)))->gameObject();
    // Groups the picture and its strength value, so that both can be handled as one. The holder
    // has no offset, so the children's positions are still measured from the stats line.
    SceneObject* goldItem = NewSceneObject("Gold Item", stats);
    goldItem->localPosition = {0, 0, 0};
    characters->recipeSprite = Picture(goldItem, "Gold Item Picture", {0.524f, -0.113f, -1}, 0.42f, nullptr, 30);
    auto* goldItemArea = characters->recipeSprite->AddComponent<TouchArea>();
    goldItemArea->size = {1.2f, 1.2f};
    goldItemArea->sortingOrder = 10;
    characters->recipeSprite->AddComponent<Button>()->Bind(
        GLOAMVAT_OPERATION(characters, MouseClickOnRecipe));
    characters->recipeValueText = LeftAligned(Label(goldItem, "Gold Item Strength", {0.82f, 0, 0}, 0.24f, kGold))->gameObject();

    // Wide lines of a small size, so that the longest ability (four lines) stays between the
    // stats and the Select button.
    characters->specialAbilityText = WrappedLabel(screen, "Ability", {0, -0.59f, 0}, 0.11f, kParchment, 50, 48)->gameObject();
    // The unlock condition, the Select button and the selected text all sit at y -1.15. They are
    // alternatives for one place and would overlap if shown together. Nothing is hidden here, so
    // the choice rests with the code that uses these fields.
    characters->unlockText = WrappedLabel(screen, "Unlock Condition", {0, -1.15f, 0}, 0.15f, kDim, 50, 34)->gameObject();
    characters->selectButton =
        ActionButton(screen, "Select Button", GLOAMVAT_OPERATION(characters, SelectButtonPressed),
                     {0, -1.15f, 0}, {1.4f, 0.4f}, "select");
    characters->selectedText = TranslatedLabel(screen, "Selected", "heroSelected", {0, -1.15f, 0}, 0.22f, kGold)->gameObject();

    characters->upgradeGroup = NewSceneObject("Upgrade", screen);
    characters->upgradeGroup->localPosition = {0, -1.75f, 0};
    characters->upgradeHealthText = Label(characters->upgradeGroup, "Upgrade Health", {-0.8f, 0.15f, 0}, 0.13f, kParchment)->gameObject();
    characters->upgradeRecipeText = Label(characters->upgradeGroup, "Upgrade Gold Item", {-0.8f, -0.12f, 0}, 0.13f, kParchment)->gameObject();
    // Each text gets its own Animation component, so one value can be animated without the other.
    for (SceneObject* text : {characters->upgradeHealthText, characters->upgradeRecipeText}) text->AddComponent<Animation>();
    // The caption is left empty because the word, coin and price are added to the button
    // separately below.
    characters->upgradeButton = ActionButton(characters->upgradeGroup, "Upgrade Button",
                                             GLOAMVAT_OPERATION(characters, UpgradeButtonPressed),
                                             {0.75f, 0.02f, 0}, {1.3f, 0.44f}, "");
    // The light and dark faces have the same place, size and layer 42, so one is meant to show at
    // a time. The word, coin and price use layer 44 and stay readable on either.
    characters->buttonLightForeground = Face(characters->upgradeButton, "Light", {0, 0, -0.1f}, {1.3f, 0.44f}, kGold, 42);
    characters->buttonDarkForeGround =
        Face(characters->upgradeButton, "Dark", {0, 0, -0.1f}, {1.3f, 0.44f}, Color::FromBytes(160, 147, 142), 42);
    // The word left of the coin and the price right of it, each drawn smaller where a language's
    // word or a four-digit price would reach the coin or the button's end.
    scene_building::FitToWidth(
        TranslatedLabel(characters->upgradeButton, "Upgrade Label", "upgrade", {-0.3f, 0, -0.2f}, 0.13f, kDark, 44), 0.54f);
    // The coin covers about x -0.01 to 0.21. The word is centred at -0.3 and at most 0.54 wide, so
    // it ends at -0.03, and the price begins at 0.23.
    Picture(characters->upgradeButton, "Coin", {0.1f, 0, -0.2f}, 0.22f, Assets::LoadSprite("Textures/Items/Coin"), 44);
    TextMesh* price = LeftAligned(Label(characters->upgradeButton, "Price", {0.23f, 0, -0.2f}, 0.16f, kDark, 44));
    // 0.65 is half the button's width of 1.3. Taking off the margin and the price's start at 0.23
    // leaves the room up to the button's right end, so a change of button width must be repeated
    // here.
    characters->upgradePriceText = scene_building::FitToWidth(price, 0.65f - scene_building::kLabelMargin - 0.23f)->gameObject();

    SceneObject* bottom = scene_building::Anchored(screen, "Bottom", ScreenAnchor::Edge::bottom, 0.4f);
    // The holder of both bottom buttons is also the object with the Animation, so they move
    // together when it is animated.
    characters->backMenuButtonHolder = bottom;
    bottom->AddComponent<Animation>();
    ActionButton(bottom, "Back Button", GLOAMVAT_OPERATION(characters, BackButtonPress), {-0.75f, 0, 0},
                 {1.3f, 0.38f}, "back");
    ActionButton(bottom, "All Levels Button", GLOAMVAT_OPERATION(characters, ClickOnUpgradeInfoButton),
                 {0.75f, 0, 0}, {1.3f, 0.38f}, "allLevels");
}

void BuildCharacterLevels(NamesHolder& names) {
    SceneObject* screen = names.characterUpgradeInfoScreen;
    auto* table = screen->AddComponent<CharacterUpgradeInfoScreen>();
    ScreenBackground(screen);
    SceneObject* top = scene_building::Anchored(screen, "Top", ScreenAnchor::Edge::top, 0.4f);
    table->characterSprite = Picture(top, "Character", {-0.9f, 0, 0}, 0.6f, nullptr, 20);
    table->characterName = LeftAligned(Label(top, "Name", {-0.5f, 0, 0}, 0.28f, kGold))->gameObject();

    SceneObject* rows = NewSceneObject("Rows", screen);
    rows->localPosition = {0, 1.55f, 0};
    // Columns and headers are matched by index. Each header string serves both as the object's
    // name and as the translation key.
    const float columns[] = {-1.1f, -0.35f, 0.4f, 1.15f};
    const char* headers[] = {"level", "health", "strength", "price"};
    for (int c = 0; c < 4; ++c) TranslatedLabel(rows, headers[c], headers[c], {columns[c], 0.3f, 0}, 0.13f, kDim);
    const float rowHeight = 0.27f;
    // The row count comes from the screen class, so all four arrays get exactly that many entries,
    // and index i means the same level in each. Rows go downwards: i = 2 shows level 3 at y -0.54.
    for (int i = 0; i < CharacterUpgradeInfoScreen::numberOfRows; ++i) {
        const float y = -rowHeight * static_cast<float>(i);
        const std::string n = std::to_string(i + 1);
        table->arrayOfLevelValues.push_back(Label(rows, "Level " + n, {columns[0], y, 0}, 0.16f, kParchment)->gameObject());
        table->arrayOfHealthValues.push_back(Label(rows, "Health " + n, {columns[1], y, 0}, 0.16f, Color::FromBytes(230, 72, 46))->gameObject());
        table->arrayOfRecipeValues.push_back(Label(rows, "Strength " + n, {columns[2], y, 0}, 0.16f, kGold)->gameObject());
        table->arrayOfUpgradePriceValues.push_back(Label(rows, "Price " + n, {columns[3], y, 0}, 0.16f, kParchment)->gameObject());
    }
    // Despite the field's name this is a band across the row, not an arrow. Its height of 0.26
    // stays just under the row step of 0.27, so it marks a single row. As a child of the rows it
    // can be moved in the same coordinates.
    table->arrowToCurrentLevel = Plate(rows, "Current Level", {0, 0.05f, -10}, {3.1f, 0.26f}, "Textures/UI/CurrentRow",
                                       Color::FromBytes(90, 70, 40), 15);

    SceneObject* bottom = scene_building::Anchored(screen, "Bottom", ScreenAnchor::Edge::bottom, 0.4f);
    ActionButton(bottom, "Back Button", GLOAMVAT_OPERATION(table, BackButtonPressed), {0, 0, 0},
                 {1.4f, 0.38f}, "back");
}
}  // namespace

// No builder uses what another one made, but all four screen objects in names must be set before
// this call.
void BuildProgressScreens(NamesHolder& names) {
    BuildContracts(names);
    BuildAchievements(names);
    BuildCharacters(names);
    BuildCharacterLevels(names);
}

}  // namespace menu_building
