/*
 * Assembles the main menu, the gold display and the quit-game box from scene objects, and hands
 * their parts on as they are made. MainMenu and GoldAndGemsPanel receive pointers to the objects
 * they work with, and the registry receives the ones that are looked up by name. MainMenu is added
 * to the screen before its contents, because most buttons are bound to its operations. The parts
 * hang on groups anchored to the top, middle or bottom of the screen, so their positions are
 * offsets within those groups. The quit box is built by a call of its own, on an object the
 * registry must already hold.
 */
#include "game/scene/MainMenuBuilding.h"

#include <string>

#include "engine/Animation.h"
#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/Renderers.h"
#include "game/presentation/NamesHolder.h"
#include "game/scene/MenuBackgroundBuilding.h"
#include "game/scene/PanelBuilding.h"
#include "game/scene/SceneBuilding.h"
#include "game/screens/GoldAndGemsPanel.h"
#include "game/screens/MainMenu.h"
#include "game/screens/QuitGamePanel.h"
#include "game/screens/TutorialPanel.h"
#include "game/ui/BackKeyPanel.h"
#include "game/ui/Button.h"
#include "game/ui/ScreenAnchor.h"

namespace {
using namespace scene_building;
using panel_building::PanelButton;

// These two repeat the values of menu_building's colours of the same names, so a change of shade
// there has to be made here as well.
const Color kParchment = Color::FromBytes(207, 198, 184);
const Color kGold = Color::FromBytes(244, 180, 27);

// Here size is the plain scale on both axes, so the drawn height is size times the sprite's own
// height. menu_building::Picture differs: it divides by the sprite's height to reach a height in
// units, so a number can't be carried from one to the other unchanged.
SpriteRenderer* Picture(SceneObject* parent, const std::string& name, const std::string& path, Vector3 position, float size,
                        int order) {
    SceneObject* object = NewSceneObject(name, parent);
    object->localPosition = position;
    object->localScale = {size, size, 1};
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->sprite = Assets::LoadSprite(path);
    sprite->sortingOrder = order;
    return sprite;
}

// A menu button whose label is a translated key, at a smaller text than the plate's own.
SceneObject* MenuButton(SceneObject* parent, const std::string& name, ButtonBinding binding, Vector3 position,
                        Vector2 size, const std::string& key, float textHeight) {
    SceneObject* button = PanelButton(parent, name, std::move(binding), position, size, key, 0);
    // The character size is the wanted height divided by the font size, so at a font size of 60 a
    // height of 0.3 would give 0.005. The cast keeps the division in floating point whatever the
    // type of fontSize. A button with no child called Label simply keeps the text size it was
    // built with.
    if (SceneObject* label = button->Find("Label"))
        if (auto* text = label->GetComponent<TextMesh>()) text->characterSize = textHeight / static_cast<float>(text->fontSize);
    button->AddComponent<Animation>();
    return button;
}

void BuildPowerSlots(SceneObject* parent, MainMenu& menu) {
    // The whole row is one button. The slots below get pictures but no touch areas of their own,
    // so a tap on a slot belongs to the row and calls PressPowersButton.
    SceneObject* row = PanelButton(parent, "Power Slots", GLOAMVAT_OPERATION(&menu, PressPowersButton),
                                   {0, -0.42f, 0}, {2.2f, 0.72f}, "", 0);
    // The plate is the row's background; the slots sit on it.
    row->AddComponent<Animation>();
    menu.powersSpriteHolder = row;
    panel_building::TranslatedText(row, "Caption", "powers", {0, -0.44f, 0}, 0.14f, kParchment, 46, 30);
    for (int slot = 0; slot < MainMenu::numberOfPowerSlots; ++slot) {
        size_t i = static_cast<size_t>(slot);
        SceneObject* holder = NewSceneObject("Slot " + std::to_string(slot), row);
        // Slots stand 0.72 apart around the middle one: slots 0, 1 and 2 land at -0.72, 0 and
        // 0.72. The subtracted 1 is the middle index of a row of three, so a different number of
        // slots needs a different offset to stay centred.
        holder->localPosition = {0.72f * static_cast<float>(slot - 1), 0, 0};
        holder->AddComponent<Animation>();
        menu.powerAnimationHolder[i] = holder;
        // The four pictures share one spot and are told apart by their order, from the dark frame
        // at 45 up to the plus sign at 48. All of them start switched on, and the menu keeps each
        // under the slot's index. The power begins with the dark slot's picture, drawn a little
        // smaller than the frame.
        menu.powerForegroundDark[i] = Picture(holder, "Empty Frame", "Textures/UI/SlotDark", {0, 0, 0}, 0.6f, 45)->gameObject();
        menu.powerSprite[i] = Picture(holder, "Power", "Textures/UI/SlotDark", {0, 0, 0}, 0.5f, 46)->gameObject();
        menu.powerForegroundLight[i] = Picture(holder, "Filled Frame", "Textures/UI/SlotLight", {0, 0, 0}, 0.6f, 47)->gameObject();
        menu.plusSign[i] = Picture(holder, "Plus", "Textures/UI/PlusSign", {0, 0, 0}, 0.3f, 48)->gameObject();
    }
}

// The question is a child of the menu screen, so it can't be seen while that screen is off. It is
// completed first and then hidden, and the menu keeps the pointer through which it can be opened.
void BuildResetQuestion(SceneObject* screen, MainMenu& menu) {
    using namespace panel_building;
    SceneObject* panel = Panel(screen, "Reset Question", {2.9f, 1.7f}, kMenuPanelOrder);
    TranslatedText(panel, "Question", "resetDataQuestion", {0, 0.35f, 0}, 0.17f, kParchment, kMenuPanelOrder + 5, 28);
    // The chained call needs the built object to carry a Button, as there is no check for null on
    // the way. The ordinary menu click is turned off for this button only; the No button keeps its
    // setting.
    PanelButton(panel, "Yes Button", GLOAMVAT_OPERATION(&menu, ResetDataButtonClicked), {-0.68f, -0.45f, 0},
                {1.15f, 0.42f}, "resetData", kMenuPanelOrder)
        ->GetComponent<Button>()
        ->playsMenuClick = false;
    SceneObject* no = PanelButton(panel, "No Button", GLOAMVAT_OPERATION(&menu, CancelResetData),
                                  {0.68f, -0.45f, 0}, {1.15f, 0.42f}, "cancel", kMenuPanelOrder);
    // The back key is tied to the No button, so that leaving the question this way cancels and
    // doesn't reset anything.
    BackKeyPanel::Attach(panel, kMenuPanelOrder, no);
    panel->SetActive(false);
    menu.resetDataPanel = panel;
}
}  // namespace

// Fills the registry while building: the screen, the promotion icon with its holder, the version
// text and the gold group. The screen itself is left switched on, unlike the reset question and
// the quit box.
void BuildMainMenuScreen(NamesHolder& names) {
    SceneObject* screen = NewSceneObject("Main Menu Screen");
    names.mainMenuScreen = screen;
    auto* menu = screen->AddComponent<MainMenu>();
    menu_background::DungeonWall(screen);

    // Top: the promotion icon at the left, the title under it.
    SceneObject* top = Anchored(screen, "Top", ScreenAnchor::Edge::top, 0);
    names.TheOrvaneMainScreenIconHolder = NewSceneObject("Promotion Icon Holder", top);
    names.TheOrvaneMainScreenIconHolder->localPosition = {-1.22f, -0.36f, 0};
    names.TheOrvaneMainScreenIconHolder->AddComponent<Animation>();
    SceneObject* promotion =
        MakeButton(names.TheOrvaneMainScreenIconHolder, "Promotion Icon",
                   GLOAMVAT_OPERATION(menu, TheOrvaneGamesButtonClicked), {0, 0, 0}, {0.5f, 0.5f}, "");
    // Only the plate child is switched off. The button and its touch area sit on the parent
    // object, so the icon can still be pressed.
    if (SceneObject* plate = promotion->Find("Plate")) plate->SetActive(false);
    SpriteRenderer* icon = Picture(promotion, "Icon", MainMenu::PromotionPicturePath(0), {0, 0, 0}, 0.25f, 45);
    names.TheOrvaneMainScreenIcon = icon->gameObject();
    Text(top, "Title", {0, -0.98f, 0}, 0.46f, kGold)->text = "Gloamvat";

    // Middle: the character, the power slots and the play button.
    SceneObject* middle = Anchored(screen, "Middle", ScreenAnchor::Edge::centre, 0.42f);
    // The hero and the power row are buttons too: each says under it where it leads.
    SceneObject* character =
        MakeButton(middle, "Character Button", GLOAMVAT_OPERATION(menu, PressCharacterButton), {0, 0.74f, 0},
                   {1.3f, 1.3f}, "");
    if (SceneObject* plate = character->Find("Plate")) plate->SetActive(false);
    character->AddComponent<Animation>();
    // The touch area covers the portrait and its caption, and stops short of the title above.
    if (auto* area = character->GetComponent<TouchArea>()) {
        // Measured from the button's centre, the area runs from -0.11 - 0.6 = -0.71 up to -0.11 +
        // 0.6 = 0.49. The caption, 0.14 tall around -0.63, ends at about -0.70 and so is just
        // inside, while the top stays below the 0.65 that a 1.3 tall button would reach.
        area->size = {1.2f, 1.2f};
        area->center = {0, -0.11f};
    }
    // The holder is the whole button, so moving or scaling it takes the caption along;
    // characterIcon is the portrait alone.
    menu->characterSpriteHolder = character;
    menu->characterIcon = Picture(character, "Character Icon", "Textures/Items/Character_Knight_0", {0, 0, 0}, 1.05f, 45)->gameObject();
    panel_building::TranslatedText(character, "Caption", "characters", {0, -0.63f, 0}, 0.14f, kParchment, 46, 30);
    BuildPowerSlots(middle, *menu);
    SceneObject* play = MenuButton(middle, "Play Button", GLOAMVAT_OPERATION(menu, PressPlayButton),
                                   {0, -1.3f, 0}, {1.9f, 0.6f}, "play", 0.3f);
    menu->playSpriteHolder = play;

    // Bottom: three rows of smaller buttons, then the version.
    SceneObject* bottom = Anchored(screen, "Bottom", ScreenAnchor::Edge::bottom, 0);
    // The columns stand at -1.07, 0 and 1.07, which leaves 0.05 between plates 1.02 wide. The
    // three together reach from -1.58 to 1.58, so widening a plate needs a wider gap too and
    // pushes the outer columns towards the screen's edges.
    const float wide = 1.02f, gap = 1.07f;
    SceneObject* contracts =
        MenuButton(bottom, "Contracts Button", GLOAMVAT_OPERATION(menu, PressContractsButton),
                   {-gap, 1.32f, 0}, {wide, 0.5f}, "contracts", 0.13f);
    // The label stands right of the scroll, so it is a size smaller than its row to fit beside it.
    constexpr float besideTheScroll = 0.13f;
    if (SceneObject* label = contracts->Find("Label")) {
        label->localPosition = {besideTheScroll, 0, 0};
        // The label is centred 0.13 right of the plate's middle, so the room shrinks by that much
        // on both sides: 1.02 - 0.26 = 0.76, less a margin at each end. The text then stops one
        // margin short of the plate's right edge, since 0.13 + 0.38 = 0.51 is half the plate.
        if (auto* text = label->GetComponent<TextMesh>()) FitToWidth(text, wide - 2 * (besideTheScroll + kLabelMargin));
    }
    menu->contractSprite = Picture(contracts, "Contracts Icon", "Textures/UI/ContractsIconOn", {-0.38f, 0, 0}, 0.3f, 45)->gameObject();
    menu->contractRewardPulsingSprite =
        Picture(contracts, "Reward Marker", "Textures/UI/RewardMarker", {0.45f, 0.2f, 0}, 0.18f, 46)->gameObject();
    // The row's longest label, a size smaller so that it fits its plate.
    menu->achievementsAnimationHolder =
        MenuButton(bottom, "Achievements Button", GLOAMVAT_OPERATION(menu, PressAchievementsButton),
                   {0, 1.32f, 0}, {wide, 0.5f}, "achievements", 0.14f);
    menu->recipeAnimationHolder =
        MenuButton(bottom, "Recipes Button", GLOAMVAT_OPERATION(menu, PressRecipesButton), {gap, 1.32f, 0},
                   {wide, 0.5f}, "recipes", 0.15f);
    MenuButton(bottom, "Preferences Button", GLOAMVAT_OPERATION(menu, PreferencesButtonClicked),
               {-gap, 0.78f, 0}, {wide, 0.44f}, "preferences", 0.14f);
    MenuButton(bottom, "Credits Button", GLOAMVAT_OPERATION(menu, CreditsButtonClicked), {0, 0.78f, 0},
               {wide, 0.44f}, "credits", 0.14f);
    // The tutorial is built after the menu, so the button finds it when pressed.
    SceneObject* howToPlay = PanelButton(
        bottom, "How To Play Button",
        GLOAMVAT_SINGLETON_OPERATION(TutorialPanel, ShowTutorialWhenTheTutorialButtonIsPressedinTheMainMenu),
        {gap, 0.78f, 0}, {wide, 0.44f}, "howToPlay", 0);
    // This button doesn't come from MenuButton, so its text height is set here by the same
    // division. The Animation goes on the label and not on the button, so a clip played on it
    // moves the words and leaves the plate still.
    if (SceneObject* label = howToPlay->Find("Label")) {
        if (auto* text = label->GetComponent<TextMesh>()) text->characterSize = 0.14f / static_cast<float>(text->fontSize);
        label->AddComponent<Animation>();
    }
    MenuButton(bottom, "Reset Button", GLOAMVAT_OPERATION(menu, AskToResetData), {-gap, 0.28f, 0},
               {wide, 0.38f}, "resetData", 0.12f);
    // The button starts with an empty binding, because the component it should call sits on the
    // button's own object and can be added only once that object exists. Bind then connects the
    // two.
    SceneObject* quit = PanelButton(bottom, "Quit Button", {}, {gap, 0.28f, 0}, {wide, 0.38f}, "quit", 0);
    auto* quitButton = quit->AddComponent<QuitGameButton>();
    quit->GetComponent<Button>()->Bind(GLOAMVAT_OPERATION(quitButton, Click));
    if (SceneObject* label = quit->Find("Label"))
        if (auto* text = label->GetComponent<TextMesh>()) text->characterSize = 0.12f / static_cast<float>(text->fontSize);
    // Where quitting isn't offered, the button is still built and bound but stays hidden. Its
    // place in the row is left empty, so the other buttons stand the same in both cases.
    if (!QuitGamePanel::QuittingIsOffered()) quit->SetActive(false);
    TextMesh* version = Text(bottom, "Version Text", {0, 0.28f, 0}, 0.12f, Color::FromBytes(140, 132, 120));
    names.versionText = version->gameObject();
    menu->versionText = names.versionText;
    BuildResetQuestion(screen, *menu);

    // The gold display serves several menu screens, so it is a screen-wide group of its own.
    SceneObject* gold = NewSceneObject("Gold Display");
    names.goldAndEmeraldsMenuGroup = gold;
    SceneObject* goldTop = Anchored(gold, "Gold Top", ScreenAnchor::Edge::top, 0);
    // The component sits on the group's top object, while the coin and texts hang on the anchored
    // child, so the anchor moves them without touching the group itself.
    auto* panel = gold->AddComponent<GoldAndGemsPanel>();
    // In the top right corner, the amount ending at the coin: a growing amount grows leftwards,
    // away from the window's edge, and the screens keep their titles left of it.
    Picture(goldTop, "Coin", "Textures/Items/Coin", {1.43f, -0.4f, 0}, 0.3f, 60);
    TextMesh* amount = Text(goldTop, "Gold Text", {1.25f, -0.36f, 0}, 0.22f, kGold, 60);
    amount->anchor = TextAnchor::MiddleRight;
    amount->alignment = TextAlignment::Right;
    amount->gameObject()->AddComponent<Animation>();
    panel->goldText = amount->gameObject();
    // The number's rise moves it up from its own origin, which a holder places under the amount.
    SceneObject* coinUpPlace = NewSceneObject("Coin Up Place", goldTop);
    coinUpPlace->localPosition = {1.25f, -0.76f, 0};
    TextMesh* coinUp = Text(coinUpPlace, "Coin Up Text", {0, 0, 0}, 0.18f, Color::FromBytes(255, 220, 110), 61);
    coinUp->anchor = TextAnchor::MiddleRight;
    coinUp->alignment = TextAlignment::Right;
    coinUp->gameObject()->AddComponent<Animation>();
    panel->coinUpText = coinUp->gameObject();
    // Only the rising number starts switched off. The coin and the amount show whenever the group
    // is on.
    panel->coinUpText->SetActive(false);
}

// Does nothing when the registry has no object for the panel, so that object has to be registered
// before this call. Nothing checks for an earlier build, so a second call on the same holder would
// add a second component and a second box.
void BuildQuitGamePanel(NamesHolder& names) {
    using namespace panel_building;
    SceneObject* holder = names.mainMenuScreenQuitGamePanel;
    if (!holder) return;
    auto* panelComponent = holder->AddComponent<QuitGamePanel>();
    SceneObject* panel = Panel(holder, "Quit Game Box", {2.9f, 1.6f}, kMenuPanelOrder);
    TranslatedText(panel, "Question", "quitGameQuestion", {0, 0.32f, 0}, 0.19f, kParchment, kMenuPanelOrder + 5, 24);
    PanelButton(panel, "Quit Button", GLOAMVAT_OPERATION(panelComponent, QuitGameClicked), {-0.68f, -0.4f, 0},
                {1.15f, 0.44f}, "quit", kMenuPanelOrder);
    SceneObject* cancel =
        PanelButton(panel, "Cancel Button", GLOAMVAT_OPERATION(panelComponent, CancelClicked),
                    {0.68f, -0.4f, 0}, {1.15f, 0.44f}, "cancel", kMenuPanelOrder);
    // Attached to the holder and not to the box inside it, because the holder is what is switched
    // off below and carries the QuitGamePanel. The back key is tied to Cancel, so it doesn't quit.
    BackKeyPanel::Attach(holder, kMenuPanelOrder, cancel);
    holder->SetActive(false);
}
