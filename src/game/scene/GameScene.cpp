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
#include "game/battle/BattleScreen.h"
#include "game/battle/BattleStateMachine.h"
#include "game/battle/Character.h"
#include "game/battle/LevelCreator.h"
#include "game/battle/TypeAndDifficultyGen.h"
#include "game/items/ItemCreator.h"
#include "game/localisation/TranslationData.h"
#include "game/powers/BattlePowerLogic.h"
#include "game/presentation/CameraAspectScript.h"
#include "game/presentation/EffectTemplates.h"
#include "game/presentation/Graphics1.h"
#include "game/presentation/ItemClips.h"
#include "game/presentation/LightningController.h"
#include "game/presentation/Movement.h"
#include "game/presentation/NamesHolder.h"
#include "game/presentation/PlaceholderArt.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/presentation/ScreenClips.h"
#include "game/presentation/SoundAndMusic.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/ContractsLogic.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataPlatform.h"
#include "game/progression/UnlockManager.h"
#include "game/scene/ItemPrefab.h"
#include "game/scene/SceneBuilding.h"
#include "game/ui/AdsManager.h"
#include "game/ui/Button.h"
#include "game/screens/GameOverPanel.h"
#include "game/screens/ItemInfoPanel.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MessageManager.h"
#include "game/ui/SwipeControl.h"

namespace {
const Color kParchment = Color::FromBytes(207, 198, 184);
const Color kGold = Color::FromBytes(244, 180, 27);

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
    black->localPosition = {0, 0, 90};
    black->localScale = {12, 16, 1};
    auto* sprite = black->AddComponent<SpriteRenderer>();
    sprite->sprite = scene_building::SolidSprite("Textures/UI/Black", Color::Black());
    sprite->color = Color(1, 1, 1, 0);
    sprite->sortingOrder = 1000;
    black->AddComponent<Animation>();
    black->AddComponent<BlackObjectForTransitions>();
    black->SetActive(false);
    names.cameraBlackObjectForTransitions = black;
}

void BuildSounds(SoundAndMusic& sounds) {
    sounds.soundAudioMixer = std::make_shared<AudioMixer>("Sound");
    sounds.musicAudioMixer = std::make_shared<AudioMixer>("Music");
    SceneObject* holder = NewSceneObject("Sounds", sounds.gameObject());
    for (const auto& named : SoundAndMusic::AllSoundFields()) {
        SceneObject* object = NewSceneObject(named.name, holder);
        object->SetActive(false);
        auto* source = object->AddComponent<AudioSource>();
        source->clipMaker = [name = std::string(named.name)] { return scene_building::SoundClip(name); };
        source->outputAudioMixerGroup = sounds.soundAudioMixer;
        sounds.*(named.field) = object->AddComponent<SoundObject>();
    }
    for (const char* name : {"MenuMusic", "BattleMusic"}) {
        SceneObject* object = NewSceneObject(name, holder);
        object->SetActive(false);
        auto* source = object->AddComponent<AudioSource>();
        source->clipMaker = [name = std::string(name)] { return scene_building::SoundClip(name); };
        source->loop = true;
        source->volume = 0.8f;
        source->outputAudioMixerGroup = sounds.musicAudioMixer;
        object->AddComponent<MusicController>();
        auto* music = object->AddComponent<MusicObject>();
        sounds.listOfAllMusicObjects.push_back(music);
        (std::string(name) == "MenuMusic" ? sounds.menuMusicObject : sounds.battleMusicObject) = music;
    }
}

void BuildBattleScreen(NamesHolder& names) {
    using namespace scene_building;
    SceneObject* screen = NewSceneObject("Battle Screen");
    names.battleScreen = screen;
    auto* battle = screen->AddComponent<BattleScreen>();

    // The items' holder carries the board's scale: board input reads it to turn points into tiles.
    const float tileSize = 0.6f;
    SceneObject* board = NewSceneObject("Board", screen);
    board->localPosition = {0, -1.06f, 0};
    SceneObject* frame = NewSceneObject("Board Frame", board);
    frame->localPosition = {0, 0, 5};
    frame->localScale = {5.25f * tileSize, 6.25f * tileSize, 1};
    auto* frameSprite = frame->AddComponent<SpriteRenderer>();
    frameSprite->sprite = SolidSprite("Textures/UI/BoardFrame", Color::FromBytes(38, 32, 40));
    frameSprite->sortingOrder = -10;
    battle->backgroundTilesHolder = NewSceneObject("Background Tiles", board);
    battle->backgroundTilesHolder->localScale = {tileSize, tileSize, 1};
    battle->itemsHolder = NewSceneObject("Items", board);
    battle->itemsHolder->localScale = {tileSize, tileSize, 1};
    // The board's touch area covers the 30 tiles.
    auto* boardArea = board->AddComponent<TouchArea>();
    boardArea->size = {5 * tileSize, 6 * tileSize};
    board->AddComponent<BattleInput>();

    battle->levelText = Text(screen, "Level Text", {0, 2.64f, 0}, 0.2f, kParchment);
    battle->scoreText = Text(screen, "Score Text", {1.12f, 1.62f, 0}, 0.34f, kGold);
    battle->scoreText->gameObject()->AddComponent<Animation>();
    Text(screen, "Score Label", {1.12f, 1.95f, 0}, 0.14f, kParchment)->text = "score";

    battle->characterHolder = NewSceneObject("Character", screen);
    battle->characterHolder->localPosition = {-1.1f, 1.72f, 0};
    battle->characterHolder->AddComponent<Animation>();
    battle->characterHolder->AddComponent<Character>();
    SceneObject* portrait = NewSceneObject("Character Sprite", battle->characterHolder);
    portrait->localScale = {0.68f, 0.68f, 1};
    battle->characterSprite = portrait->AddComponent<SpriteRenderer>();
    battle->characterSprite->sortingOrder = 5;

    battle->characterHealthAnimationHolder = NewSceneObject("Character Health", screen);
    battle->characterHealthAnimationHolder->localPosition = {-0.42f, 1.5f, 0};
    battle->characterHealthAnimationHolder->AddComponent<Animation>();
    SceneObject* heart = NewSceneObject("Heart", battle->characterHealthAnimationHolder);
    heart->localPosition = {-0.2f, 0, 0};
    heart->localScale = {0.3f, 0.3f, 1};
    auto* heartSprite = heart->AddComponent<SpriteRenderer>();
    heartSprite->sprite = Assets::LoadSprite("Textures/Items/HealingPotion");
    heartSprite->sortingOrder = 5;
    battle->characterHealthText = Text(battle->characterHealthAnimationHolder, "Health Text", {0.12f, 0, 0}, 0.3f,
                                       Color::FromBytes(230, 72, 46));

    battle->characterWeaponHolder = NewSceneObject("Character Weapon", screen);
    battle->characterWeaponHolder->localPosition = {0.3f, 1.62f, 0};
    battle->characterWeaponHolder->localScale = {0.6f, 0.6f, 1};

    battle->characterEffectsHolder = NewSceneObject("Character Effects", battle->characterHolder);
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
    battle->characterFireEffectSprite = effect("Fire Effect", "Textures/Effects/Fire", Color::White());
    battle->characterPoisonedEffectSprite = effect("Poison Effect", "Textures/Effects/Poison", Color::White());
    battle->characterHealingEffectSprite = effect("Healing Effect", "Textures/Effects/Healing", Color::White());

    battle->topPowerTextGroup = NewSceneObject("Power Text", screen);
    battle->topPowerTextGroup->localPosition = {0, 2.36f, 0};
    battle->topPowerActionText = Text(battle->topPowerTextGroup, "Power Action Text", {0, 0, 0}, 0.16f, kParchment);
    battle->topPowerTextGroup->SetActive(false);

    SceneObject* restart = MakeButton(screen, "Restart Button", "RestartButtonPressed", {-1.26f, 2.64f, 0}, {0.56f, 0.24f}, "restart");
    auto* restarter = restart->AddComponent<RestartLevelDebugButton>();
    restart->GetComponent<Button>()->action = [restarter] { restarter->RestartButtonPressed(); };

    // The game-over panel lies over the board; its holder stays on, the panel is switched.
    names.gameOverPanelHolder = NewSceneObject("Game Over Panel Holder", screen);
    names.gameOverPanelHolder->AddComponent<GameOverPanel>();
    SceneObject* panel = NewSceneObject("Game Over Panel", names.gameOverPanelHolder);
    panel->localPosition = {0, 0, -5};
    SceneObject* backdrop = NewSceneObject("Backdrop", panel);
    backdrop->localScale = {3.0f, 2.0f, 1};
    auto* backdropSprite = backdrop->AddComponent<SpriteRenderer>();
    backdropSprite->sprite = SolidSprite("Textures/UI/Panel", Color::FromBytes(24, 20, 28));
    backdropSprite->color = Color(1, 1, 1, 0.94f);
    backdropSprite->sortingOrder = 200;
    Text(panel, "Game Over Title", {0, 0.55f, 0}, 0.3f, kParchment, 201)->text = "game over";
    names.gameOverPanel = panel;
    panel->SetActive(false);
}

void BuildMainMenu(NamesHolder& names) {
    using namespace scene_building;
    SceneObject* screen = NewSceneObject("Main Menu Screen");
    names.mainMenuScreen = screen;
    Text(screen, "Title", {0, 1.6f, 0}, 0.5f, kGold)->text = "Gloamvat";
    Text(screen, "Subtitle", {0, 1.15f, 0}, 0.16f, kParchment)->text = "merge your way through the dungeon";
    SceneObject* play = MakeButton(screen, "Play Button", "PressPlayButton", {0, -0.4f, 0}, {1.6f, 0.5f}, "play");
    play->GetComponent<Button>()->action = [] {
        MenuManager* menus = MenuManager::Instance();
        NamesHolder* registry = NamesHolder::Instance();
        if (!menus || !registry) return;
        menus->chosenLevelID = 0;
        menus->SwitchScreenToThis(registry->battleScreen, true, Direction::DOWN);
    };
    names.goldAndEmeraldsMenuGroup = NewSceneObject("Gold Display", screen);
    names.versionText = NewSceneObject("Version Text", screen);
}

// Screens of later work exist from the start so navigation and the registry are whole.
void BuildOtherScreens(NamesHolder& names) {
    struct Entry {
        SceneObject* NamesHolder::*field;
        const char* name;
    };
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
    names.itemInfoPanel->AddComponent<ItemInfoPanel>();
}
}  // namespace

void GameScene::Build() {
    // The coin-and-coin recipe belongs to the character of the battle being played.
    AlchemyRecipes::SetCharacterIDSource([] {
        BattleData* data = BattleData::Instance();
        return data ? data->characterID : 0;
    });
#ifdef GLOAMVAT_GENERATED_ASSET_DIR
    if (Assets::generatedRoot().empty()) Assets::SetGeneratedRoot(GLOAMVAT_GENERATED_ASSET_DIR);
#endif
    RegisterPlaceholderArt();
    scene_building::RegisterSceneArt();
    RegisterItemClips();
    RegisterScreenClips();
    RegisterItemPrefab();
    RegisterEffectTemplates();

    // The player data's files live in the platform's folders.
    if (Platform* platform = Platform::Get()) {
        GameDataPlatform& files = GameDataPlatform::Current();
        files.persistentDataPath = platform->persistentDataPath();
        files.applicationDataPath = platform->dataPath();
        files.versionText = platform->version();
    }

    // Managers first: everything below may ask for them.
    SceneObject* managers = NewSceneObject("Managers");
    managers->AddComponent<GameData>();
    managers->AddComponent<TranslationData>();
    managers->AddComponent<PrefabsAndTextures>();
    managers->AddComponent<Movement>();
    managers->AddComponent<Graphics1>();
    managers->AddComponent<LightningController>();
    managers->AddComponent<BattleData>();
    managers->AddComponent<BattleStateMachine>();
    managers->AddComponent<ItemCreator>();
    managers->AddComponent<TypeAndDifficultyGen>();
    managers->AddComponent<AlchemySaveData>();
    managers->AddComponent<AlchemyLogic>();
    managers->AddComponent<MessageManager>();
    managers->AddComponent<LevelCreator>();
    managers->AddComponent<LevelDestroyer>();
    managers->AddComponent<BattlePowerLogic>();
    managers->AddComponent<AchievementLogic>();
    managers->AddComponent<ContractsLogic>();
    managers->AddComponent<UnlockManager>();
    managers->AddComponent<AdsManager>();
    BuildSounds(*managers->AddComponent<SoundAndMusic>());

    auto* names = managers->AddComponent<NamesHolder>();
    BuildCamera(*names);
    BuildMainMenu(*names);
    BuildBattleScreen(*names);
    BuildOtherScreens(*names);

    managers->AddComponent<SwipeControl>();

    // Last: its creation runs the start-up and shows the main menu.
    managers->AddComponent<MenuManager>();
}
