/*
 * Plugs the higher layers into the lower ones by running each class's own static install function,
 * then gives the battle record the shared battle screen view as its listener. One function does it
 * all, so the wiring can be read in a single place.
 */
#include "game/scene/GameServices.h"

#include "game/alchemy/AlchemyLogic.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleStateMachine.h"
#include "game/battle/Character.h"
#include "game/battle/TypeAndDifficultyGen.h"
#include "game/powers/BattlePowerLogic.h"
#include "game/presentation/BattleScreenView.h"
#include "game/presentation/Graphics1.h"
#include "game/presentation/Movement.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/presentation/SoundAndMusic.h"
#include "game/presentation/TextLayout.h"
#include "game/progression/GameData.h"
#include "game/ui/MessageManager.h"

void InstallGameServices() {
    GameData::InstallAsLanguageOfTheTexts();
    MessageManager::InstallAsNoticeBoard();
    AlchemyLogic::InstallAsRecipeBook();
    BattleData::InstallAsBoardOfTheAchievements();
    // BattleData fills two separate roles, as does TypeAndDifficultyGen below, so their paired
    // calls are not duplicates; dropping one would leave that role without its provider.
    BattleData::InstallAsItemBoard();
    BattleStateMachine::InstallAsBattleTurn();
    Character::InstallAsBattleCharacter();
    TypeAndDifficultyGen::InstallAsLevelBasicTypes();
    TypeAndDifficultyGen::InstallAsNewItemTypes();
    BattlePowerLogic::InstallAsBattlePowers();
    Graphics1::InstallAsBattleEffects();
    PrefabsAndTextures::InstallAsBattleAssets();
    Movement::InstallAsBoardMovement();
    SoundAndMusic::InstallAsGameSoundPlayer();
    FitTextToWidth::InstallAsTextFitter();
    // The battle record shows its health and score changes through the battle screen's view.
    BattleData::SetListener(&BattleScreenView::Shared());
}
