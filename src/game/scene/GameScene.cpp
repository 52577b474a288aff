/*
 * Puts the whole game together in code. GameScene::Build registers art, clips and prefabs, adds
 * the logic components to one "Managers" object, then builds the camera, the main menu, the battle
 * screen and the other screens. NamesHolder is the shared meeting point: builders store their
 * objects in it and later builders read them, so the order of the calls matters. Once BattleScreen
 * exists, the battle's components are handed a common BattleContext. MenuManager is added near the
 * end, because creating it starts the game. A list of text keys lets TranslationData report the
 * ones its table lacks.
 */
#include "game/scene/GameScene.h"

#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Platform.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "game/alchemy/AlchemyLogic.h"
#include "game/alchemy/AlchemyRecipes.h"
#include "game/alchemy/AlchemySaveData.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleInput.h"
#include "game/core/BattleScreen.h"
#include "game/battle/BattleStateMachine.h"
#include "game/battle/Character.h"
#include "game/battle/LevelCreator.h"
#include "game/battle/TypeAndDifficultyGen.h"
#include "game/items/ItemCreator.h"
#include "game/localisation/LanguageFonts.h"
#include "game/localisation/TranslationData.h"
#include "game/powers/BattlePowerLogic.h"
#include "game/powers/PowerData.h"
#include "game/presentation/CameraAspectScript.h"
#include "game/presentation/EffectTemplates.h"
#include "game/presentation/Graphics1.h"
#include "game/presentation/ItemClips.h"
#include "game/presentation/LightningController.h"
#include "game/presentation/Movement.h"
#include "game/presentation/NamesHolder.h"
#include "game/presentation/PlaceholderArt.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/presentation/SoundAndMusic.h"
#include "game/progression/AchievementData.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/CharacterData.h"
#include "game/progression/ContractsLogic.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataPlatform.h"
#include "game/progression/UnlockManager.h"
#include "game/scene/BattleOverlaysBuilding.h"
#include "game/scene/GameServices.h"
#include "game/scene/ItemPrefab.h"
#include "game/scene/LevelSelectionBuilding.h"
#include "game/scene/LoadGameScreenBuilding.h"
#include "game/scene/MainMenuBuilding.h"
#include "game/scene/MenuBuilding.h"
#include "game/scene/PanelBuilding.h"
#include "game/scene/PowersBuilding.h"
#include "game/scene/SavedBattleBuilding.h"
#include "game/scene/SceneBuilding.h"
#include "game/ui/AdsManager.h"
#include "game/ui/BlackTransition.h"
#include "game/ui/Button.h"
#include "game/screens/BattleScreenLayout.h"
#include "game/screens/ItemInfoPanel.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MessageManager.h"
#include "game/ui/ScreenClips.h"
#include "game/ui/SwipeControl.h"

namespace {
const Color kParchment = Color::FromBytes(207, 198, 184);
const Color kGold = Color::FromBytes(244, 180, 27);

// The camera hangs under nested holders, one for animations and one for shaking, each with its own
// Animation. A shake therefore adds to a running camera movement and does not overwrite it.
// Changing the nesting would change how the two combine.
void BuildCamera(NamesHolder& names) {
    names.cameraHolder = NewSceneObject("Camera Holder");
    names.cameraHolderForAnimations = NewSceneObject("Camera Holder For Animations", names.cameraHolder);
    names.cameraHolderForAnimations->AddComponent<Animation>();
    names.cameraHolderForShakeAnimation = NewSceneObject("Camera Holder For Shake", names.cameraHolderForAnimations);
    names.cameraHolderForShakeAnimation->AddComponent<Animation>();
    SceneObject* cameraObject = NewSceneObject("Main Camera", names.cameraHolderForShakeAnimation);
    cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<CameraAspectScript>();

    // The black overlay of screen switches, in front of everything.
    SceneObject* black = NewSceneObject("Black Overlay", cameraObject);
    // As a child of the camera the overlay follows every movement of the holders, so it keeps
    // covering the view while the camera is animated or shaken.
    black->localPosition = {0, 0, 90};
    black->localScale = {12, 16, 1};
    auto* sprite = black->AddComponent<SpriteRenderer>();
    sprite->sprite = scene_building::SolidSprite("Textures/UI/Black", Color::Black());
    // White leaves the black picture as it is, and alpha 0 makes it start fully transparent:
    // activating the object darkens nothing until the alpha is raised.
    sprite->color = Color(1, 1, 1, 0);
    sprite->sortingOrder = 1000;
    black->AddComponent<Animation>();
    black->AddComponent<BlackObjectForTransitions>();
    // NamesHolder sits on the "Managers" object, so that is the object handed over as gameManager.
    black->AddComponent<BlackTransition>()->gameManager = names.gameObject();
    black->SetActive(false);
    names.cameraBlackObjectForTransitions = black;
}

// Sound effects and music go through separate mixers, so that one group can be adjusted without
// the other. All sources hang under one "Sounds" object below the object that carries
// SoundAndMusic.
void BuildSounds(SoundAndMusic& sounds) {
    sounds.soundAudioMixer = std::make_shared<AudioMixer>("Sound");
    sounds.musicAudioMixer = std::make_shared<AudioMixer>("Music");
    SceneObject* holder = NewSceneObject("Sounds", sounds.gameObject());
    // Each entry pairs a name with a pointer to a SoundAndMusic member. The same name serves as
    // the object's name, the clip's name and the argument to SoundClip, so renaming a sound
    // touches all three, and a new entry needs no new code in this loop.
    for (const auto& named : SoundAndMusic::AllSoundFields()) {
        SceneObject* object = NewSceneObject(named.name, holder);
        // Deactivated before the components are added, so that none of them is attached to an
        // active object. The music objects below follow the same order.
        object->SetActive(false);
        auto* source = object->AddComponent<AudioSource>();
        // Holds its own copy of the name and makes the clip only when called, so the loop itself
        // creates no clips.
        source->clipMaker = [name = std::string(named.name)] { return scene_building::SoundClip(name); };
        source->clipName = named.name;
        source->outputAudioMixerGroup = sounds.soundAudioMixer;
        // Writes the new component into the member the entry points to, which is how code
        // elsewhere reaches a sound by field and not by name.
        sounds.*(named.field) = object->AddComponent<SoundObject>();
    }
    // The choice of field at the end of this loop compares text, not pointers. A name other than
    // "MenuMusic" lands in battleMusicObject, so a third track would need a case of its own or it
    // would replace the battle music there.
    for (const char* name : {"MenuMusic", "BattleMusic"}) {
        SceneObject* object = NewSceneObject(name, holder);
        object->SetActive(false);
        auto* source = object->AddComponent<AudioSource>();
        source->clipMaker = [name = std::string(name)] { return scene_building::SoundClip(name); };
        source->clipName = name;
        source->loop = true;
        source->volume = 0.8f;
        source->outputAudioMixerGroup = sounds.musicAudioMixer;
        object->AddComponent<MusicController>();
        auto* music = object->AddComponent<MusicObject>();
        // The list holds the tracks together, while the two separate fields tell them apart.
        sounds.listOfAllMusicObjects.push_back(music);
        (std::string(name) == "MenuMusic" ? sounds.menuMusicObject : sounds.battleMusicObject) = music;
    }
}

// Creates the battle's objects and hands them to BattleScreen through its fields. BattleInput and
// Character are added here without their BattleContext, because that context needs the finished
// BattleScreen; Build hands it over afterwards.
void BuildBattleScreen(NamesHolder& names) {
    using namespace scene_building;
    SceneObject* screen = NewSceneObject("Battle Screen");
    names.battleScreen = screen;
    auto* battle = screen->AddComponent<BattleScreen>();

    // The items' holder carries the board's scale: board input reads it to turn points into tiles.
    const float tileSize = 0.6f;
    // Top bar, character row, board and the powers' band under it: placed by the layout.
    SceneObject* topBar = NewSceneObject("Top Bar", screen);
    SceneObject* row = NewSceneObject("Character Row", screen);
    SceneObject* board = NewSceneObject("Board", screen);
    SceneObject* frame = NewSceneObject("Board Frame", board);
    frame->localPosition = {0, 0, 5};
    // A quarter of a tile larger than the 5 by 6 board in each direction: 3.15 by 3.75 against the
    // touch area's 3.0 by 3.6, which leaves an edge of 0.075 on every side.
    frame->localScale = {5.25f * tileSize, 6.25f * tileSize, 1};
    auto* frameSprite = frame->AddComponent<SpriteRenderer>();
    frameSprite->sprite = SolidSprite("Textures/UI/BoardFrame", Color::FromBytes(38, 32, 40));
    frameSprite->sortingOrder = -10;
    battle->backgroundTilesHolder = NewSceneObject("Background Tiles", board);
    // Has the same scale as the items' holder below, so both count in tiles: one unit inside
    // either is 0.6 on the board. Changing only one would move the items off their background
    // tiles.
    battle->backgroundTilesHolder->localScale = {tileSize, tileSize, 1};
    battle->itemsHolder = NewSceneObject("Items", board);
    battle->itemsHolder->localScale = {tileSize, tileSize, 1};
    // The board's touch area covers the 30 tiles.
    auto* boardArea = board->AddComponent<TouchArea>();
    // The board itself gets no scale here, unlike the two holders, so the tile size has to be
    // multiplied in: 5 and 6 tiles become 3.0 and 3.6.
    boardArea->size = {5 * tileSize, 6 * tileSize};
    board->AddComponent<BattleInput>();
    SceneObject* powerBand = NewSceneObject("Power Band", board);
    auto* layout = screen->AddComponent<BattleScreenLayout>();
    // The layout works on exactly these objects, so anything that should move with the bar, the
    // row or the board has to be a child of one of them.
    layout->topBar = topBar;
    layout->characterRow = row;
    layout->board = board;
    layout->boardFrame = frame;
    layout->powerBand = powerBand;

    battle->levelText = Text(topBar, "Level Text", {0.2f, 0, 0}, 0.2f, kParchment);
    battle->scoreText = Text(row, "Score Text", {1.12f, -0.1f, 0}, 0.34f, kGold);
    battle->scoreText->gameObject()->AddComponent<Animation>();
    panel_building::TranslatedText(row, "Score Label", "score", {1.12f, 0.24f, 0}, 0.14f, kParchment, 50);

    battle->characterHolder = NewSceneObject("Character", row);
    battle->characterHolder->localPosition = {-1.1f, 0, 0};
    battle->characterHolder->AddComponent<Animation>();
    battle->characterHolder->AddComponent<Character>();
    // The scale sits on the portrait alone and not on the character's holder, so the effects
    // holder, another child of that holder, is not shrunk to 0.68 with it.
    SceneObject* portrait = NewSceneObject("Character Sprite", battle->characterHolder);
    portrait->localScale = {0.68f, 0.68f, 1};
    battle->characterSprite = portrait->AddComponent<SpriteRenderer>();
    battle->characterSprite->sortingOrder = 5;

    // The heart and the number are children of one animated holder, so an animation on it moves
    // both together.
    battle->characterHealthAnimationHolder = NewSceneObject("Character Health", row);
    battle->characterHealthAnimationHolder->localPosition = {-0.42f, -0.2f, 0};
    battle->characterHealthAnimationHolder->AddComponent<Animation>();
    SceneObject* heart = NewSceneObject("Heart", battle->characterHealthAnimationHolder);
    heart->localPosition = {-0.2f, 0, 0};
    heart->localScale = {0.3f, 0.3f, 1};
    auto* heartSprite = heart->AddComponent<SpriteRenderer>();
    heartSprite->sprite = Assets::LoadSprite("Textures/Items/HealingPotion");
    heartSprite->sortingOrder = 5;
    battle->characterHealthText = Text(battle->characterHealthAnimationHolder, "Health Text", {0.12f, 0, 0}, 0.3f,
                                       Color::FromBytes(230, 72, 46));

    battle->characterWeaponHolder = NewSceneObject("Character Weapon", row);
    battle->characterWeaponHolder->localPosition = {0.3f, -0.1f, 0};
    // Large enough that the held weapon's number (half an item's size) reads as well as the health.
    battle->characterWeaponHolder->localScale = {0.8f, 0.8f, 1};

    battle->characterEffectsHolder = NewSceneObject("Character Effects", battle->characterHolder);
    // Builds one status picture at the lower right of the portrait. Its sorting order 6 puts it in
    // front of the portrait's 5, and it starts hidden. The pictures share the same spot.
    auto effect = [&](const char* name, const char* picture, Color tint) {
        SceneObject* object = NewSceneObject(name, battle->characterEffectsHolder);
        object->localPosition = {0.28f, -0.28f, 0};
        object->localScale = {0.3f, 0.3f, 1};
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->sprite = Assets::LoadSprite(picture);
        sprite->color = tint;
        sprite->sortingOrder = 6;
        object->SetActive(false);
        return object;
    };
    // A white tint leaves the pictures' own colours unchanged.
    battle->characterFireEffectSprite = effect("Fire Effect", "Textures/Effects/Fire", Color::White());
    battle->characterPoisonedEffectSprite = effect("Poison Effect", "Textures/Effects/Poison", Color::White());
    battle->characterHealingEffectSprite = effect("Healing Effect", "Textures/Effects/Healing", Color::White());

    // While a power waits for its target, its line covers the dungeon's name in the top bar.
    battle->topPowerTextGroup = NewSceneObject("Power Text", topBar);
    SceneObject* powerTextPlate = NewSceneObject("Plate", battle->topPowerTextGroup);
    powerTextPlate->localPosition = {0.2f, 0, 1};
    powerTextPlate->localScale = {2.4f, 0.34f, 1};
    auto* powerTextSprite = powerTextPlate->AddComponent<SpriteRenderer>();
    powerTextSprite->sprite = SolidSprite("Textures/UI/PowerTextPlate", Color::FromBytes(38, 32, 40));
    // One below the text's 53, so that the plate covers what lies behind it but not the line
    // written on it.
    powerTextSprite->sortingOrder = 52;
    battle->topPowerActionText = Text(battle->topPowerTextGroup, "Power Action Text", {0.2f, 0, 0}, 0.16f, kParchment, 53);
    // The plate and the text share this group, so one call shows or hides both.
    battle->topPowerTextGroup->SetActive(false);
}

// Every screen and panel object exists from the start; the builders below give each its parts.
void BuildOtherScreens(NamesHolder& names) {
    // A pointer to a member lets one loop fill many NamesHolder fields, without an assignment
    // written out for each screen.
    struct Entry {
        SceneObject* NamesHolder::*field;
        const char* name;
    };
    // Builders that run later find their screen through these fields, so a new screen needs a row
    // here before anything can be built into it. BuildQuitToMenuPanel, for example, returns
    // without building when battleScreenQuitToMenuPanel is null.
    const Entry entries[] = {
        {&NamesHolder::levelSelectionScreen, "Level Selection Screen"},
        {&NamesHolder::levelSelectionScreen2, "Level Selection Screen 2"},
        {&NamesHolder::recipesScreen, "Recipes Screen"},
        {&NamesHolder::achievementsScreen, "Achievements Screen"},
        {&NamesHolder::contractsScreen, "Contracts Screen"},
        {&NamesHolder::powersScreen, "Powers Screen"},
        {&NamesHolder::powersUpgradeInfoScreen, "Powers Upgrade Info Screen"},
        {&NamesHolder::characterSelectionScreen, "Character Selection Screen"},
        {&NamesHolder::characterUpgradeInfoScreen, "Character Upgrade Info Screen"},
        {&NamesHolder::preferencesScreen, "Preferences Screen"},
        {&NamesHolder::languagesScreen, "Languages Screen"},
        {&NamesHolder::creditsScreen, "Credits Screen"},
        {&NamesHolder::theOrvaneGameScreen, "Other Games Screen"},
        {&NamesHolder::battleScreenQuitToMenuPanel, "Quit To Menu Panel"},
        {&NamesHolder::mainMenuScreenQuitGamePanel, "Quit Game Panel"},
        {&NamesHolder::itemInfoPanel, "Item Info Panel"},
        {&NamesHolder::battleScreenPowerInfoPanel, "Power Info Panel"},
    };
    for (const auto& entry : entries) names.*(entry.field) = NewSceneObject(entry.name);
    // Has to follow the loop, which creates the object this component is added to.
    names.itemInfoPanel->AddComponent<ItemInfoPanel>();
}
}  // namespace

const std::vector<std::string>& GameScene::TextKeysTheGameLooksUp() {
    // Filled once, on the first call, by a lambda that runs on the spot; later calls return the
    // same vector, so the reference stays valid. A text key newly used in the code is passed to
    // TranslationData's report only if it is added here or follows from one of the loops.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all = {
            // the main menu and its questions
            "play", "contracts", "achievements", "recipes", "preferences", "credits", "howToPlay", "resetData", "quit",
            "resetDataQuestion", "cancel", "quitGameQuestion",
            // powers, characters, contracts, unlocks, recipes, game over, item information, saves
            "selectTargetEnemy", "selectMoveDirection", "seelctTargetItem", "selectTargetCoin", "select", "deselect",
            "selected", "toUnlockGet", "inTheLevel", "strength", "reload", "maxl", "level", "highscore",
            "characterHealth", "recipe", "contractCompleted", "dunlock", "dungeon", "charUnlocked", "powerUnlocked",
            "recipeUnlocked", "hscore", "bscore", "monster", "commonWeapon", "vampireWeapon", "poisonedWeapon",
            "ingredient", "saveFailed"};
        // Each character gives two keys, the name and the name with "_ABILITY". The name comes
        // from the function the unlock notice also translates, so both follow when a name changes.
        for (int32_t id = 0; id < CharacterData::numberOfCharactersInTheGame; ++id) {
            all.push_back(CharacterData::GetCharacterNameBasedOnID(id));
            all.push_back(CharacterData::GetCharacterNameBasedOnID(id) + "_ABILITY");
        }
        // Powers work the same way with another ending: a power named X gives the keys X and
        // X_DESCRIPTION.
        for (int32_t id = 0; id < PowerData::numberOfPowersInTheGame; ++id) {
            all.push_back(PowerData::GetPowerNameBasedOnPowerID(id));
            all.push_back(PowerData::GetPowerNameBasedOnPowerID(id) + "_DESCRIPTION");
        }
        // The numbers start at 0, so three achievements would give "achievement0" to
        // "achievement2".
        for (int32_t id = 0; id < AchievementData::numberOfAchievements; ++id) all.push_back("achievement" + std::to_string(id));
        return all;
    }();
    return keys;
}

void GameScene::Build() {
    InstallGameServices();
    // The coin-and-coin recipe belongs to the character of the battle being played.
    AlchemyRecipes::SetCharacterIDSource([] {
        // Looked up at every call, because BattleData is added only further down and the character
        // can differ from battle to battle. While there is no BattleData, character 0 is used.
        BattleData* data = BattleData::Instance();
        return data ? data->characterID : 0;
    });
#ifdef GLOAMVAT_GENERATED_ASSET_DIR
    // Fills the folder in only when it is still empty, so a root chosen before Build is kept.
    if (Assets::generatedRoot().empty()) Assets::SetGeneratedRoot(GLOAMVAT_GENERATED_ASSET_DIR);
#endif
    // The registrations come before any object is built, because the builders already ask for
    // pictures by path while they run, as BuildBattleScreen does for the heart.
    RegisterPlaceholderArt();
    scene_building::RegisterSceneArt();
    RegisterItemClips();
    RegisterScreenClips();
    RegisterItemPrefab();
    panel_building::RegisterMenuClipsAndPictures();
    RegisterEffectTemplates();

    // The player data's files live in the platform's folders.
    if (Platform* platform = Platform::Get()) {
        // Set before GameData is added below, so that the folders are known from its creation on.
        // Without a Platform these fields keep the values they had.
        GameDataPlatform& files = GameDataPlatform::Current();
        files.persistentDataPath = platform->persistentDataPath();
        files.applicationDataPath = platform->dataPath();
        files.versionText = platform->version();
    }

    // Managers first: everything below may ask for them.
    SceneObject* managers = NewSceneObject("Managers");
    managers->AddComponent<GameData>();
    // The report runs as soon as the component exists, before any screen is built.
    managers->AddComponent<TranslationData>()->ReportWhatTheTableLacks(TextKeysTheGameLooksUp());
    managers->AddComponent<LanguageFonts>();
    managers->AddComponent<PrefabsAndTextures>();
    managers->AddComponent<Movement>();
    managers->AddComponent<Graphics1>();
    managers->AddComponent<LightningController>();
    // Kept in a variable, like a few others below, because the BattleContext needs it or because
    // the component is to receive that context.
    auto* battleData = managers->AddComponent<BattleData>();
    auto* battleStateMachine = managers->AddComponent<BattleStateMachine>();
    auto* itemCreator = managers->AddComponent<ItemCreator>();
    managers->AddComponent<TypeAndDifficultyGen>();
    managers->AddComponent<AlchemySaveData>();
    managers->AddComponent<AlchemyLogic>();
    managers->AddComponent<MessageManager>();
    auto* levelCreator = managers->AddComponent<LevelCreator>();
    auto* levelDestroyer = managers->AddComponent<LevelDestroyer>();
    auto* battlePowers = managers->AddComponent<BattlePowerLogic>();
    managers->AddComponent<AchievementLogic>();
    managers->AddComponent<ContractsLogic>();
    managers->AddComponent<UnlockManager>();
    managers->AddComponent<AdsManager>();
    BuildSounds(*managers->AddComponent<SoundAndMusic>());

    // Added before the first builder that takes it; from here on the builders write their objects
    // into it and read those of earlier ones.
    auto* names = managers->AddComponent<NamesHolder>();
    BuildCamera(*names);
    BuildMainMenuScreen(*names);
    // Must come before the context: it adds the BattleScreen that BattleScreen::Instance() is
    // asked for and sets names->battleScreen, under which the game-over panel is later placed.
    BuildBattleScreen(*names);
    // What acts on the battle is handed its parts here.
    const BattleContext battle{battleData, battleStateMachine, itemCreator, BattleScreen::Instance()};
    // The context goes to the powers, the state machine, the level creator and destroyer, the
    // board input and the character. A new component that works on a BattleContext has to be added
    // to these assignments, and they must come before MenuManager starts the game.
    battlePowers->battle = battle;
    battleStateMachine->battle = battle;
    levelCreator->battle = battle;
    levelDestroyer->battle = battle;
    // The results of this search and the next are used without a null check, so the battle screen
    // has to contain both components. BuildBattleScreen puts BattleInput on the board and
    // Character on the character's holder.
    names->battleScreen->GetComponentInChildren<BattleInput>(true)->battle = battle;
    names->battleScreen->GetComponentInChildren<Character>(true)->battle = battle;
    // Creates the empty screens that the following builders fill, so it has to stay ahead of them.
    BuildOtherScreens(*names);
    BuildLevelSelectionPages(*names);
    BuildQuitGamePanel(*names);
    // Finds the bar by the name BuildBattleScreen gave it, so the two texts must stay equal; with
    // no bar, no quit button is built. The BattleStateMachine already exists at this point, which
    // the overlays need to set their callbacks.
    BuildBattleOverlays(*names, names->battleScreen->Find("Top Bar"));
    menu_building::BuildMenuScreens(*names);
    powers_building::BuildPowers(*names);
    BuildLoadGameOrStartNewScreen();

    managers->AddComponent<SwipeControl>();

    // Last: its creation runs the start-up and shows the main menu.
    ConnectOverlaysToNavigation(*managers->AddComponent<MenuManager>());
    // Runs with the managers and screens in place, MenuManager included.
    BuildSavedBattleControls(*names, managers);
}
