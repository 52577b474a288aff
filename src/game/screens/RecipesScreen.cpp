/*
 * Shows the recipes of one dungeon and one type as a list that the player can scroll. A refresh
 * resets both choices and a press on a button changes one of them; after either, the highlights
 * are placed, the rows are destroyed and built anew, and the list goes back to its top. Update
 * moves the list in each frame, starting from the y position that the placing code shares with it.
 * The rows report presses and releases here to start and end the drag, and ask for a rebuild after
 * a purchase.
 */
#include "game/screens/RecipesScreen.h"

#include <algorithm>
#include <string>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/alchemy/AlchemyLogic.h"
#include "game/alchemy/AlchemySaveData.h"
#include "game/presentation/NamesHolder.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/localisation/ScreenElements.h"
#include "game/presentation/ScreenParameters.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/GameData.h"
#include "game/screens/RecipeMenuEquasionPrefab.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenAnchor.h"
#include "game/ui/SpringScroll.h"

namespace {
constexpr int32_t kNumberOfDungeons = 5;

float Top() { return ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints; }
// The bottom bar keeps clear of a phone's home indicator, as every other screen's does.
float Bottom() { return ScreenAnchor::SafeBottom(); }

// Dungeon 0 is open even without player data. For the others the range is tested before the entry
// is read, so a negative ID or one past the end of the list counts as locked.
bool DungeonIsUnlocked(int32_t dungeonID) {
    if (dungeonID == 0) return true;
    GameData* data = GameData::Instance();
    return data && dungeonID > 0 && static_cast<size_t>(dungeonID) < data->levelIsUnlocked.size() &&
           data->levelIsUnlocked[static_cast<size_t>(dungeonID)];
}

SceneObject* At(const std::vector<SceneObject*>& objects, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < objects.size() ? objects[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

void RecipesScreen::RefreshRecipesScreen() {
    dungeonIDThatIsCurrentlySelected = 0;
    recipeTypethatIsCurrentlySelected = RecipeType::All;
    // A drag still marked as running from an earlier visit would otherwise move the list without a
    // touch.
    isMovingRecipesUpOrDown = false;
    PlaceTheHighlights();
    ShowTheDungeonLocks();
    ShowAllRecipesOfSelectedTypeForSelectedDungeon();
    SetUpPositionsOfScreenElementsAccordingToScreenSize();
    // The selection was reset above, so this checks dungeon 0.
    if (AchievementLogic* achievements = AchievementLogic::Instance())
        achievements->CheckIfAllTheRecepiesForThisLevelIdHaveBeenDiscovered(dungeonIDThatIsCurrentlySelected);
}

void RecipesScreen::PressDungeon(int32_t dungeonID) {
    // A locked dungeon leaves the selection, the rows and the scroll position as they are.
    if (!DungeonIsUnlocked(dungeonID)) return;
    dungeonIDThatIsCurrentlySelected = dungeonID;
    PlaceTheHighlights();
    ShowAllRecipesOfSelectedTypeForSelectedDungeon();
    SetUpPositionsOfScreenElementsAccordingToScreenSize();
}

void RecipesScreen::PressType(RecipeType type) {
    recipeTypethatIsCurrentlySelected = type;
    PlaceTheHighlights();
    ShowAllRecipesOfSelectedTypeForSelectedDungeon();
    SetUpPositionsOfScreenElementsAccordingToScreenSize();
}

void RecipesScreen::PressDungeonID0() { PressDungeon(0); }
void RecipesScreen::PressDungeonID1() { PressDungeon(1); }
void RecipesScreen::PressDungeonID2() { PressDungeon(2); }
void RecipesScreen::PressDungeonID3() { PressDungeon(3); }
void RecipesScreen::PressDungeonID4() { PressDungeon(4); }
void RecipesScreen::PressAllTypes() { PressType(RecipeType::All); }
void RecipesScreen::PressMonsterTypes() { PressType(RecipeType::Monster); }
void RecipesScreen::PressWeaponTypes() { PressType(RecipeType::Weapon); }
void RecipesScreen::PressMiscTypes() { PressType(RecipeType::Misc); }
void RecipesScreen::PressCharacterTypes() { PressType(RecipeType::Character); }

// The button itself plays the menu click.
void RecipesScreen::BackButtonPressed() {
    MenuManager::GoTo(&NamesHolder::mainMenuScreen);
}

// A button or highlight that is not set is skipped, which leaves that highlight where it was.
void RecipesScreen::PlaceTheHighlights() {
    if (SceneObject* button = At(textObjectsForDungeonsArray, dungeonIDThatIsCurrentlySelected); button && dungeonSelectionSprite)
        dungeonSelectionSprite->SetPosition(button->position() + Vector3{0, 0, 1});
    SceneObject* typeButton = nullptr;
    switch (recipeTypethatIsCurrentlySelected) {
        case RecipeType::All: typeButton = allTypesText; break;
        case RecipeType::Monster: typeButton = monstersTypeText; break;
        case RecipeType::Weapon: typeButton = weaponsTypeText; break;
        case RecipeType::Misc: typeButton = miscTypeText; break;
        case RecipeType::Character: typeButton = charactersTypeText; break;
    }
    if (typeButton && typeSelectionSprite) typeSelectionSprite->SetPosition(typeButton->position());
}

void RecipesScreen::ShowTheDungeonLocks() {
    for (int32_t id = 0; id < kNumberOfDungeons; ++id) ScreenElements::Show(At(levelLocksArray, id), !DungeonIsUnlocked(id));
}

void RecipesScreen::ShowTheGold() {
    GameData* data = GameData::Instance();
    // Without player data the text reads 0.
    ScreenElements::SetText(goldText, std::to_string(data ? data->goldInPosession : 0));
}

// Leaves the scroll position alone, so after a purchase the player stays at the same place in the
// list. A caller that wants the list at its top has to call
// SetUpPositionsOfScreenElementsAccordingToScreenSize as well, as the two press methods do.
void RecipesScreen::ShowAllRecipesOfSelectedTypeForSelectedDungeon() {
    for (SceneObject* row : listOfRecipeItemsThatAreCurrentlyShownInTheMenu)
        if (row) Destroy(row);
    // The pointers go together with their rows: left in the list, they would be destroyed a second
    // time by the next rebuild, and the old rows would still count towards the scroll length.
    listOfRecipeItemsThatAreCurrentlyShownInTheMenu.clear();
    // Written before the early return below, so the gold is up to date even when no rows can be
    // built.
    ShowTheGold();

    AlchemyLogic* alchemy = AlchemyLogic::Instance();
    AlchemySaveData* discoveries = AlchemySaveData::Instance();
    PrefabsAndTextures* prefabs = PrefabsAndTextures::Instance();
    const Template* rowTemplate = prefabs ? prefabs->GetRecipeMenuElementPrefab() : nullptr;
    if (!alchemy || !discoveries || !rowTemplate) return;
    const std::vector<Recipe> recipes =
        alchemy->GetListOfRecipesOfThisRecipeTypeForThisLevelID(recipeTypethatIsCurrentlySelected, dungeonIDThatIsCurrentlySelected);
    for (size_t i = 0; i < recipes.size(); ++i) {
        SceneObject* row = Instantiate(rowTemplate, recipeItemsHolder);
        if (!row) continue;
        // Recorded before the component is looked up, so a row without one is still destroyed by
        // the next rebuild.
        listOfRecipeItemsThatAreCurrentlyShownInTheMenu.push_back(row);
        // Row 0 lies firstRowOffset below the holder's origin and row 2 lies two rowHeights
        // further down. MoveRecipesList works out the list's length from the same two values, so
        // spacing and scroll range stay in step.
        row->localPosition = {0, -firstRowOffset - rowHeight * static_cast<float>(i), 0};
        auto* element = row->GetComponent<RecipeMenuEquasionPrefab>();
        if (!element) {
            Log::Write("ERROR! the recipe row template has no RecipeMenuEquasionPrefab");
            continue;
        }
        // BuyTheRecipe passes this ID on when it records the discovery, so it has to be the
        // dungeon the recipes were fetched for.
        element->recipeLevelID = dungeonIDThatIsCurrentlySelected;
        if (discoveries->TrueIfThisRecipeIsUnlocked(recipes[i]))
            element->ShowUnlockedItem(recipes[i]);
        else
            element->ShowLockedItem(recipes[i], alchemy->GetPriceofThisRecipeItem(recipes[i]));
    }
}

void RecipesScreen::SetUpPositionsOfScreenElementsAccordingToScreenSize() {
    // Top() reads a value held by ScreenParameters, so this call stands before the placing.
    ScreenParameters::Initialize();
    // Bottom() is a distance down from the centre and is therefore subtracted: at 5 the bar lies
    // at y = -4.8.
    if (controlButtonsAndBackButtonHolder) controlButtonsAndBackButtonHolder->localPosition = {0, 0.2f - Bottom(), -1};
    // MoveRecipesList gives the same Top() - 0.2 to its scroll, so the two have to be changed
    // together. With Top() at 5 the list starts at y = 4.8.
    currentYPositionOfTheRecipesRectangleInWorldPoints = Top() - 0.2f;
    if (recipeTitleAndItemsHolder) recipeTitleAndItemsHolder->localPosition = {0, currentYPositionOfTheRecipesRectangleInWorldPoints, 5};
    // The highlights follow their buttons, which have just moved with the bar.
    PlaceTheHighlights();
}

void RecipesScreen::Update() { MoveRecipesList(Time::deltaTime()); }

void RecipesScreen::MoveRecipesList(float frameTime) {
    // Built anew in each frame, so a changed number of rows or safe area counts at once. Three
    // rows give a length of firstRowOffset + 3 * rowHeight, and an empty list still has
    // firstRowOffset.
    const SpringScroll scroll{Top() - 0.2f, 1.4f - Bottom(),
                              firstRowOffset + rowHeight * static_cast<float>(listOfRecipeItemsThatAreCurrentlyShownInTheMenu.size()),
                              springSpeed};
    // A reference to the member, so the result of Step is kept and the next frame goes on from it.
    float& y = currentYPositionOfTheRecipesRectangleInWorldPoints;
    y = scroll.Step(y, frameTime, isMovingRecipesUpOrDown, initialTouchPosition);
    if (recipeTitleAndItemsHolder) recipeTitleAndItemsHolder->localPosition = {0, y, 5};
}

// Called by a row when it is pressed. Flag and start position are set together because
// MoveRecipesList hands both to the scroll; with an old position the drag would start from an
// earlier touch.
void RecipesScreen::MouseDownOnBigItemsColldier() {
    isMovingRecipesUpOrDown = true;
    initialTouchPosition = Input::mousePosition();
}

// Just the flag is cleared: MoveRecipesList keeps running, so the scroll can still move the list
// after the release.
void RecipesScreen::MouseUpOnBigItemsCollider() { isMovingRecipesUpOrDown = false; }
