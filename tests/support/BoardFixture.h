#pragma once
// A headless scene with what item creation needs: the item template, its clips and pictures, the
// effects' templates, a battle screen with its items holder, the state machine handed the
// battle's parts, and player data kept in the test's own folders: a board and its rules without
// the rest of the game.
#include <gtest/gtest.h>

#include <string>

#include "engine/Assets.h"
#include "engine/EngineFixture.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleStateMachine.h"
#include "game/battle/Character.h"
#include "game/core/BattleScreen.h"
#include "game/items/Item.h"
#include "game/items/ItemCreator.h"
#include "game/items/ItemNamesHolder.h"
#include "game/presentation/EffectTemplates.h"
#include "game/presentation/ItemClips.h"
#include "game/presentation/PlaceholderArt.h"
#include "game/progression/GameDataPlatform.h"
#include "game/scene/GameServices.h"
#include "game/scene/ItemPrefab.h"
#include "support/BoardQueries.h"

struct ItemFixture : EngineFixture, BoardQueries {
    SceneObject* itemsHolder = nullptr;
    BattleStateMachine* machine = nullptr;

    ItemFixture() {
        Assets::SetRoot(GLOAMVAT_ASSET_DIR);
        InstallGameServices();
        GameDataPlatform& platform = GameDataPlatform::Current();
        platform.persistentDataPath = folder.File("persistent");
        platform.applicationDataPath = folder.File("application");
        RegisterPlaceholderArt();
        RegisterItemClips();
        RegisterEffectTemplates();
        RegisterItemPrefab();
        SceneObject* screen = NewSceneObject("Battle Screen");
        itemsHolder = NewSceneObject("Items Holder", screen);
        auto* battleScreen = screen->AddComponent<BattleScreen>();
        battleScreen->itemsHolder = itemsHolder;
        data = BattleData::Instance();
        // The turn's rules act on this board as the scene would hand it to them.
        machine = BattleStateMachine::Instance();
        const BattleContext battle{data, machine, ItemCreator::Instance(), battleScreen};
        machine->battle = battle;
        Character::Instance()->battle = battle;
        Random::Seed(20240611);
        Log::Clear();
    }
    ~ItemFixture() { GameDataPlatform::Current() = GameDataPlatform{}; }

    static SceneObject* Create(int32_t column, int32_t row, ItemType type) {
        return ItemCreator::Instance()->CreateItemOfThisTypeAtThisPositionAndGenerateHealthForIt(column, row, type);
    }
    static SceneObject* CreateWithHealth(int32_t column, int32_t row, ItemType type, int32_t health) {
        return ItemCreator::Instance()->CreateItemOfThisTypeAtThisPositionWithThisHealth(column, row, type, health);
    }
    static Item* ItemOf(SceneObject* object) { return object ? object->GetComponent<Item>() : nullptr; }
    static ItemNamesHolder* NamesOf(SceneObject* object) { return object ? object->GetComponent<ItemNamesHolder>() : nullptr; }

    // Takes the item off the board and lets the frame end, so its tile is free again.
    void Remove(SceneObject* object) {
        data->RemoveItemObjectFromTheMapList(object);
        Destroy(object);
        Frames(1);
    }
};

// A rule's test on a board alone, with the character at 30 health, so that tests do not depend on
// the character catalogue.
struct BoardRules : ::testing::Test, ItemFixture {
    BoardRules() {
        data->maxCharacterHealth = 30;
        data->SetCurrentCharacterHealth(30);
    }
};
