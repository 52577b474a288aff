#pragma once
// The recipe book: the merge recipes of one dungeon and one category as rows (result = first
// ingredient + second ingredient). Discovered recipes show their pictures, the others an unlock
// button priced in gold. The list scrolls by dragging and springs back at its ends; its rows are
// rebuilt on every filter change and after every purchase.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/alchemy/RecipeType.h"
#include "game/core/SingletonMono.h"
#include "game/ui/RefreshableScreen.h"

class RecipesScreen : public SingletonMono<RecipesScreen>, public RefreshableScreen {
public:
    SceneObject* controlButtonsAndBackButtonHolder = nullptr;
    // The dungeon buttons (IDs 0 to 4) and the lock over each.
    std::vector<SceneObject*> textObjectsForDungeonsArray;
    std::vector<SceneObject*> levelLocksArray;
    SceneObject* allTypesText = nullptr;
    SceneObject* monstersTypeText = nullptr;
    SceneObject* weaponsTypeText = nullptr;
    SceneObject* charactersTypeText = nullptr;
    SceneObject* miscTypeText = nullptr;
    SceneObject* dungeonSelectionSprite = nullptr;
    SceneObject* typeSelectionSprite = nullptr;
    SceneObject* recipeTitleAndItemsHolder = nullptr;
    SceneObject* recipeItemsHolder = nullptr;
    // The player's gold, in the title line (the menus' gold display is not shown here).
    SceneObject* goldText = nullptr;
    std::vector<SceneObject*> listOfRecipeItemsThatAreCurrentlyShownInTheMenu;
    float currentYPositionOfTheRecipesRectangleInWorldPoints = 0;
    bool isMovingRecipesUpOrDown = false;
    Vector3 initialTouchPosition;  // pixels, at the last drag step
    int32_t dungeonIDThatIsCurrentlySelected = 0;
    RecipeType recipeTypethatIsCurrentlySelected = RecipeType::All;

    static constexpr float firstRowOffset = 0.8f;
    static constexpr float rowHeight = 0.7f;
    static constexpr float springSpeed = 10.0f;  // world units per second

    // Dungeon 0, every category, the list at its rest position; the screen switcher calls it.
    void RefreshRecipesScreen();
    void RefreshScreen() override { RefreshRecipesScreen(); }
    // A locked dungeon's button does nothing.
    void PressDungeonID0();
    void PressDungeonID1();
    void PressDungeonID2();
    void PressDungeonID3();
    void PressDungeonID4();
    void PressAllTypes();
    void PressMonsterTypes();
    void PressWeaponTypes();
    void PressMiscTypes();
    void PressCharacterTypes();
    void BackButtonPressed();
    // Press and release on the large area behind the list.
    void MouseDownOnBigItemsColldier();
    void MouseUpOnBigItemsCollider();
    void ShowAllRecipesOfSelectedTypeForSelectedDungeon();
    void SetUpPositionsOfScreenElementsAccordingToScreenSize();
    // One frame of the scrolling with this frame time (the frame tick calls it).
    void MoveRecipesList(float frameTime);

protected:
    void Update() override;

private:
    void PressDungeon(int32_t dungeonID);
    void PressType(RecipeType type);
    void PlaceTheHighlights();
    void ShowTheDungeonLocks();
    void ShowTheGold();
};
