// The recipe book's scene objects and its row template.
#include <string>

#include "engine/Assets.h"
#include "engine/Input.h"
#include "game/presentation/NamesHolder.h"
#include "game/presentation/TextLayout.h"
#include "game/scene/MenuBuilding.h"
#include "game/scene/SceneBuilding.h"
#include "game/screens/RecipeMenuEquasionPrefab.h"
#include "game/screens/RecipesScreen.h"
#include "game/ui/Button.h"
#include "game/ui/ButtonPosition.h"

namespace menu_building {
namespace {
// The bar of filters lies over the scrolling rows and takes their touches.
constexpr int kBarLayer = 80;

// A touch area on a row's part: the press starts dragging the list, the release is the tap.
// The button is named by its release.
void MakePressable(SceneObject* object, Vector2 size, ButtonBinding press, ButtonBinding release) {
    auto* area = object->AddComponent<TouchArea>();
    area->size = size;
    // Above the list's drag area at 1, so a touch on a picture reaches the row, and below the
    // filter bar's blocker at 85, so a row that has scrolled under the bar cannot be pressed
    // through it.
    area->sortingOrder = 20;
    auto* button = object->AddComponent<Button>();
    button->Bind(std::move(release));
    // A release here may be the end of a drag, so the usual click sound must not accompany each
    // one.
    button->playsMenuClick = false;
    // Every release ends the drag, wherever the finger is; the row decides whether it was a tap.
    area->onPress = std::move(press.action);
    // The release binding was moved from above and must not be read again, so its action is copied
    // back from the button.
    area->onRelease = button->action;
}

// Builds one row with two alternative right halves, the ingredients and the unlock button. The
// result picture hangs on the row itself, so it stays visible whichever half is hidden.
SceneObject* BuildRecipeRow(SceneObject* parent) {
    SceneObject* row = NewSceneObject("Recipe Row", parent);
    auto* element = row->AddComponent<RecipeMenuEquasionPrefab>();
    Plate(row, "Row Plate", {0, 0, 2}, {3.0f, 0.62f}, "Textures/UI/RowPlate", Color::FromBytes(44, 36, 50), 10);

    // The three pictures share one press handler and differ in their release handler, which tells
    // the row what was tapped. The holder decides which group a picture is hidden with.
    auto picture = [&](const char* name, SceneObject* holder, float x, ButtonBinding release) {
        SceneObject* object = Picture(holder, name, {x, -0.113f, -1}, 0.5f, nullptr, 20);
        MakePressable(object, {1.1f, 1.1f}, GLOAMVAT_OPERATION(element, MouseOnItemOrIngredient),
                      std::move(release));
        return object;
    };
    element->itemSpriteObject =
        picture("Result", row, -0.744f, GLOAMVAT_OPERATION(element, MouseOffResultIngredient));

    // The signs stand midway between the pictures: the plus at 0.434 is the middle of 0.089 and
    // 0.779, and the equals sign is close to the middle of -0.744 and 0.089. Moving a picture
    // means moving its sign too.
    element->equalsGroup = NewSceneObject("Equals Group", row);
    Label(element->equalsGroup, "Equals", {-0.33f, 0, 0}, 0.26f, kParchment, 30)->text = "=";
    Label(element->equalsGroup, "Plus", {0.434f, 0, 0}, 0.26f, kParchment, 30)->text = "+";
    element->firstIngredientItemSpriteObject = picture("First Ingredient", element->equalsGroup, 0.089f,
                                                       GLOAMVAT_OPERATION(element, MouseOffFirstIngredient));
    element->secondIngredientItemSpriteObject =
        picture("Second Ingredient", element->equalsGroup, 0.779f,
                GLOAMVAT_OPERATION(element, MouseOffSecondIngredient));

    // The unlock button spans x -0.17 to 1.03 and so covers the place of both ingredients. This
    // group and the equals group should not be visible together.
    element->unlockGroup = NewSceneObject("Unlock Group", row);
    element->unlockGroup->localPosition = {0.43f, -0.02f, 0};
    SceneObject* shadow = Plate(element->unlockGroup, "Unlock Shadow", {0.03f, -0.045f, 0.5f}, {1.2f, 0.4f}, "Textures/UI/ButtonShadow",
                                Color::FromBytes(20, 14, 10), 21);
    element->unlockButtonDownShadow = shadow;
    SceneObject* face = NewSceneObject("Unlock Button", element->unlockGroup);
    // The division by 3 gives a width of 1.2 for a sprite three units wide and one unit high. The
    // scale is on the face alone; the word, coin and price are its siblings, so they are not
    // squeezed with it.
    face->localScale = {1.2f / 3, 0.4f, 1};
    auto* faceSprite = face->AddComponent<SpriteRenderer>();
    faceSprite->sprite = Assets::LoadSprite("Textures/UI/Button");
    faceSprite->sortingOrder = 22;
    element->unlockButtonBackgroundSprite = face;
    // The touch area has its own unscaled object, so its size is given in plain units and does not
    // change when the face is moved or hidden.
    SceneObject* pressable = NewSceneObject("Unlock Touch", element->unlockGroup);
    MakePressable(pressable, {1.2f, 0.4f}, GLOAMVAT_OPERATION(element, MouseOnUnlockButton),
                  GLOAMVAT_OPERATION(element, MouseOffUnlockButton));
    // The word, the coin and the price in a line: the word is as long as the language makes it,
    // so the coin follows its drawn end and the price follows the coin. A long word and a price of
    // four digits are drawn smaller so that the line stays on the button.
    TextMesh* word = TranslatedLabel(element->unlockGroup, "Unlock Label", "unlock", {-0.24f, 0, 0}, 0.15f, kDark, 30);
    scene_building::FitToWidth(word, 0.44f);
    SceneObject* coin = Picture(element->unlockGroup, "Coin", {0.22f, 0, 0}, 0.24f, Assets::LoadSprite("Textures/Items/Coin"), 30);
    TextMesh* price = Label(element->unlockGroup, "Price", {0.36f, 0, 0}, 0.17f, kDark, 31);
    scene_building::FitToWidth(price, 0.27f);
    price->anchor = TextAnchor::MiddleLeft;
    price->alignment = TextAlignment::Left;
    element->unlockPriceText = price->gameObject();
    // The places form a chain from word to coin to price. The coin is centred on its position, so
    // its shift of 0.13 allows for half its width of 0.24 plus 0.01. The price is anchored at its
    // left end and needs just 0.02.
    auto* coinPosition = coin->AddComponent<ButtonPosition>();
    coinPosition->objectToMoveFrom = word->gameObject();
    coinPosition->objectPosition = ButtonPosition::Position::left;
    coinPosition->shift = 0.13f;
    auto* pricePosition = price->gameObject()->AddComponent<ButtonPosition>();
    pricePosition->objectToMoveFrom = coin;
    pricePosition->objectPosition = ButtonPosition::Position::left;
    pricePosition->shift = 0.02f;

    TextMesh* name = Label(row, "Character Name", {0.43f, 0.24f, 0}, 0.1f, kGold, 31);
    element->characterNameText = name->gameObject();
    // Starts hidden, so a row shows no character name until the object behind this field is
    // activated.
    element->characterNameText->SetActive(false);
    return row;
}
}  // namespace

void BuildRecipeBook(NamesHolder& names) {
    SceneObject* screen = names.recipesScreen;
    auto* recipes = screen->AddComponent<RecipesScreen>();
    ScreenBackground(screen);
    Assets::RegisterTemplate("Prefabs/RecipeMenuElement", BuildRecipeRow);

    // The large area behind the list: a press anywhere on it drags the list.
    TouchArea* dragArea = TouchBlocker(screen, {0, 0, 10}, {3.6f, 8.5f}, 1);
    // The handlers hold a Ref and check it at each touch, so they do nothing once the screen
    // component is gone.
    Ref<RecipesScreen> owner(recipes);
    dragArea->onPress = [owner] {
        if (RecipesScreen* r = owner.get()) r->MouseDownOnBigItemsColldier();
    };
    dragArea->onRelease = [owner] {
        if (RecipesScreen* r = owner.get()) r->MouseUpOnBigItemsCollider();
    };

    recipes->recipeTitleAndItemsHolder = NewSceneObject("Recipe Title And Items", screen);
    TextMesh* title = Title(recipes->recipeTitleAndItemsHolder, "recipes", -0.15f);
    // Replaces the position that Title gave, moving the title left to make room for the coin and
    // the gold amount on the same line.
    title->gameObject()->localPosition = {-0.5f, -0.08f, 0};
    Picture(recipes->recipeTitleAndItemsHolder, "Gold Coin", {0.72f, -0.08f, 0}, 0.28f, Assets::LoadSprite("Textures/Items/Coin"), 50);
    TextMesh* gold = Label(recipes->recipeTitleAndItemsHolder, "Gold", {0.9f, -0.08f, 0}, 0.22f, kGold);
    gold->anchor = TextAnchor::MiddleLeft;
    gold->alignment = TextAlignment::Left;
    recipes->goldText = gold->gameObject();
    // The rows' holder lies inside the title's holder, so title, gold and rows scroll as one while
    // the bar below stays in place.
    recipes->recipeItemsHolder = NewSceneObject("Recipe Items", recipes->recipeTitleAndItemsHolder);

    SceneObject* bar = NewSceneObject("Filters And Back", screen);
    recipes->controlButtonsAndBackButtonHolder = bar;
    Plate(bar, "Bar", {0, 0.3f, 0.5f}, {3.6f, 2.0f}, "Textures/UI/BarBackground", Color::FromBytes(30, 24, 34), kBarLayer + 10);
    // Covers the same rectangle as the plate. At 85 it lies above the rows' touch areas at 20 and
    // below the bar's buttons, which are given layer 100.
    TouchBlocker(bar, {0, 0.3f, 0}, {3.6f, 2.0f}, kBarLayer + 5);

    // The order must match the loop index: the button showing "1" has i = 0 and calls
    // PressDungeonID0.
    const ButtonBinding dungeonPresses[] = {
        GLOAMVAT_OPERATION(recipes, PressDungeonID0), GLOAMVAT_OPERATION(recipes, PressDungeonID1),
        GLOAMVAT_OPERATION(recipes, PressDungeonID2), GLOAMVAT_OPERATION(recipes, PressDungeonID3),
        GLOAMVAT_OPERATION(recipes, PressDungeonID4)};
    for (int i = 0; i < 5; ++i) {
        SceneObject* button =
            TextButton(bar, "Dungeon " + std::to_string(i + 1), dungeonPresses[i],
                       {-1.24f + 0.62f * i, 0.9f, 0}, {0.56f, 0.38f}, std::to_string(i + 1), kBarLayer + 20);
        // The array receives the whole button objects, not just their texts, in the same order as
        // the locks.
        recipes->textObjectsForDungeonsArray.push_back(button);
        SceneObject* lock = Picture(button, "Lock", {0.17f, 0.07f, -0.1f}, 0.2f, Assets::LoadSprite("Textures/UI/Lock"), kBarLayer + 70);
        recipes->levelLocksArray.push_back(lock);
    }
    // The pointer to member lets one loop store each button in its own named field of the screen.
    // A new category needs an entry here and a higher loop count, and the row has no width left
    // for a sixth.
    struct Category {
        ButtonBinding press;
        const char* key;
        SceneObject* RecipesScreen::*field;
    };
    const Category categories[] = {
        {GLOAMVAT_OPERATION(recipes, PressAllTypes), "allTypes", &RecipesScreen::allTypesText},
        {GLOAMVAT_OPERATION(recipes, PressMonsterTypes), "monstersType", &RecipesScreen::monstersTypeText},
        {GLOAMVAT_OPERATION(recipes, PressWeaponTypes), "weaponsType", &RecipesScreen::weaponsTypeText},
        {GLOAMVAT_OPERATION(recipes, PressCharacterTypes), "charactersType",
         &RecipesScreen::charactersTypeText},
        {GLOAMVAT_OPERATION(recipes, PressMiscTypes), "miscType", &RecipesScreen::miscTypeText},
    };
    for (int i = 0; i < 5; ++i) {
        const Category& category = categories[i];
        recipes->*(category.field) =
            ActionButton(bar, category.key, category.press, {-1.24f + 0.62f * i, 0.5f, 0}, {0.6f, 0.38f},
                         category.key, kBarLayer + 20);
        // The category names are longer than the dungeon numbers.
        if (auto* sharp = (recipes->*(category.field))->GetComponentInChildren<SharpTextOnStart>()) {
            // The label already exists at the button's usual size, so the new size is set first
            // and then applied by ChangeValues.
            sharp->sizeInUnits = 0.11f;
            sharp->ChangeValues();
        }
    }
    // Both highlights start at x 0, on the third button of their row. Their y values equal those
    // of the rows, 0.9 and 0.5, so following a selection needs a change of x alone.
    recipes->dungeonSelectionSprite = Face(bar, "Dungeon Highlight", {0, 0.9f, 1}, {0.64f, 0.46f}, Color::FromBytes(255, 250, 230), kBarLayer + 35);
    recipes->typeSelectionSprite = Face(bar, "Category Highlight", {0, 0.5f, 1}, {0.68f, 0.46f}, Color::FromBytes(255, 250, 230), kBarLayer + 35);
    ActionButton(bar, "Back Button", GLOAMVAT_OPERATION(recipes, BackButtonPressed), {0, 0.08f, 0},
                 {1.4f, 0.38f}, "back", kBarLayer + 20);
}

}  // namespace menu_building
