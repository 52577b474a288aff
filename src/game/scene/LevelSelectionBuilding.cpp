/*
 * Fills the two level selection screens with a title, a column of dungeon buttons and the buttons
 * for changing page. For each screen the page component is added first, because the page buttons
 * bind to its click methods; the shared page builder then makes the dungeon buttons, and the page
 * keeps the returned list. Each dungeon button carries its own LevelButton with its level number
 * and the parts it works on.
 */
#include "game/scene/LevelSelectionBuilding.h"

#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Assets.h"
#include "engine/Renderers.h"
#include "game/presentation/NamesHolder.h"
#include "game/scene/PanelBuilding.h"
#include "game/scene/MenuBackgroundBuilding.h"
#include "game/scene/SceneBuilding.h"
#include "game/screens/LevelButton.h"
#include "game/screens/LevelSelection.h"
#include "game/screens/LevelSelection2.h"
#include "game/ui/Button.h"
#include "game/ui/ScreenAnchor.h"

namespace {
using namespace scene_building;

const Color kParchment = Color::FromBytes(207, 198, 184);
const Color kGold = Color::FromBytes(244, 180, 27);
const Color kInk = Color::FromBytes(36, 28, 22);
constexpr float kButtonHeight = 1.0f;
// Measured from centre to centre, so with a height of 1.0 there is 0.2 of free space between two
// plates.
constexpr float kButtonGap = 1.2f;

SceneObject* Sign(SceneObject* parent, const std::string& name, const char* path, Vector3 position) {
    SceneObject* object = NewSceneObject(name, parent);
    object->localPosition = position;
    object->localScale = {0.42f, 0.42f, 1};
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->sprite = Assets::LoadSprite(path);
    sprite->sortingOrder = 45;
    return object;
}

// A dungeon's button: a wide plate with the name and the high score or unlock condition at the
// left and the play or lock sign at the right.
SceneObject* BuildLevelButton(SceneObject* parent, int levelID, float y) {
    // Level numbers start at 0 but the object names at 1, so level 0 becomes "Level Button 1". The
    // built-in label stays empty because the name and requirement are separate texts.
    SceneObject* object = MakeButton(parent, "Level Button " + std::to_string(levelID + 1), {}, {0, y, 0},
                                     {2.9f, kButtonHeight}, "");
    auto* button = object->AddComponent<LevelButton>();
    button->levelID = levelID;
    // Relies on MakeButton having added the Button component; the click goes to the LevelButton,
    // so that one must exist before the binding.
    object->GetComponent<Button>()->Bind(GLOAMVAT_OPERATION(button, ClickOnTheButton));
    button->backgroundSprite = object->Find("Plate");
    TextMesh* name = Text(object, "Dungeon Name", {-0.28f, 0.17f, 0}, 0.3f, kInk, 42);
    button->dungeonNameText = name->gameObject();
    TextMesh* requirement = Text(object, "Requirement", {-0.22f, -0.22f, 0}, 0.125f, Color::FromBytes(70, 54, 40), 42);
    button->unlockRequirementText = requirement->gameObject();
    // Both signs are built at the same spot and both left active here; the LevelButton holds them
    // so that one can be shown in place of the other.
    button->playSign = Sign(object, "Play Sign", "Textures/UI/PlaySign", {1.08f, 0, 0});
    button->lockSign = Sign(object, "Lock Sign", "Textures/UI/LockSign", {1.08f, 0, 0});
    return object;
}

SceneObject* PageButton(SceneObject* parent, const std::string& name, ButtonBinding binding, float x,
                        const std::string& key) {
    // The holder carries the position and the Animation while the button sits at its origin, so an
    // animation can move or scale the holder without disturbing the button's own placement. The
    // holder is what the caller gets back.
    SceneObject* holder = NewSceneObject(name + " Holder", parent);
    holder->localPosition = {x, 0.42f, 0};
    holder->AddComponent<Animation>();
    SceneObject* button =
        panel_building::PanelButton(holder, name, std::move(binding), {0, 0, 0}, {1.4f, 0.48f}, key, 0);
    // Dividing by the font size keeps the label 0.18 high whatever font size the panel button
    // chose: a size of 60 gives 0.003, and 60 x 0.003 = 0.18.
    if (SceneObject* label = button->Find("Label"))
        if (auto* text = label->GetComponent<TextMesh>()) text->characterSize = 0.18f / static_cast<float>(text->fontSize);
    return holder;
}

// A page: title at the top, the dungeons' buttons in the middle, the page buttons at the bottom.
std::vector<SceneObject*> BuildPage(SceneObject* screen, int firstLevel, int lastLevel, const std::string& pageLine) {
    SceneObject* top = Anchored(screen, "Top", ScreenAnchor::Edge::top, 0);
    panel_building::TranslatedText(top, "Title", "chooseDungeon", {0, -0.5f, 0}, 0.26f, kGold, 50);
    Text(top, "Page", {0, -0.86f, 0}, 0.16f, kParchment)->text = pageLine;
    SceneObject* middle = Anchored(screen, "Levels", ScreenAnchor::Edge::centre, 0.1f);
    std::vector<SceneObject*> buttons;
    int count = lastLevel - firstLevel + 1;
    // Centres the column on the middle anchor. Three buttons start at 1.2 x 2 / 2 = 1.2 and stand
    // at 1.2, 0 and -1.2; two stand at 0.6 and -0.6.
    float topY = kButtonGap * static_cast<float>(count - 1) / 2;
    for (int level = firstLevel; level <= lastLevel; ++level)
        buttons.push_back(BuildLevelButton(middle, level, topY - kButtonGap * static_cast<float>(level - firstLevel)));
    return buttons;
}
}  // namespace

void BuildLevelSelectionPages(NamesHolder& names) {
    if (SceneObject* screen = names.levelSelectionScreen) {
        auto* page = screen->AddComponent<LevelSelection>();
        menu_background::DungeonWall(screen);
        // Both ends of the range count, so this page holds levels 0 to 2 and the other 3 and 4.
        // The list starts at 0 on each page: entry 0 of the second page is level 3. The page line
        // is fixed text, so another page means changing it on both.
        page->levelButtonsList = BuildPage(screen, 0, 2, "1 / 2");
        SceneObject* bottom = Anchored(screen, "Bottom", ScreenAnchor::Edge::bottom, 0);
        page->backMenuHolder =
            PageButton(bottom, "Back Button", GLOAMVAT_OPERATION(page, BackButtonClick), -0.8f, "back");
        page->forwardMenuHolder = PageButton(
            bottom, "Forward Button", GLOAMVAT_OPERATION(page, ForwardButtonClick), 0.8f, "moreDungeons");
    }
    if (SceneObject* screen = names.levelSelectionScreen2) {
        auto* page = screen->AddComponent<LevelSelection2>();
        menu_background::DungeonWall(screen);
        page->levelButtonsList = BuildPage(screen, 3, 4, "2 / 2");
        SceneObject* bottom = Anchored(screen, "Bottom", ScreenAnchor::Edge::bottom, 0);
        // The last page has no forward button, so this one is centred. On the first page two
        // buttons 1.4 wide at -0.8 and 0.8 leave a gap of 0.2.
        page->backMenuHolder =
            PageButton(bottom, "Back Button", GLOAMVAT_OPERATION(page, BackButtonClick), 0, "back");
    }
}
