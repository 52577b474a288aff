#pragma once
// A headless scene with what item creation needs: the item template, its clips and pictures, a
// battle screen with its items holder, and player data kept in the test's own folders.
#include <string>

#include "engine/EngineFixture.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleStateMachine.h"
#include "game/core/BattleScreen.h"
#include "game/items/Item.h"
#include "game/items/ItemCreator.h"
#include "game/items/ItemNamesHolder.h"
#include "game/presentation/ItemClips.h"
#include "game/presentation/PlaceholderArt.h"
#include "game/progression/GameDataPlatform.h"
#include "game/scene/GameServices.h"
#include "game/scene/ItemPrefab.h"

struct ItemFixture : EngineFixture {
    SceneObject* itemsHolder = nullptr;
    BattleData* data = nullptr;

    ItemFixture() {
        InstallGameServices();
        GameDataPlatform& platform = GameDataPlatform::Current();
        platform.persistentDataPath = folder.File("persistent");
        platform.applicationDataPath = folder.File("application");
        RegisterPlaceholderArt();
        RegisterItemClips();
        RegisterItemPrefab();
        SceneObject* screen = NewSceneObject("Battle Screen");
        itemsHolder = NewSceneObject("Items Holder", screen);
        auto* battleScreen = screen->AddComponent<BattleScreen>();
        battleScreen->itemsHolder = itemsHolder;
        data = BattleData::Instance();
        // The turn's rules act on this board as the scene would hand it to them.
        BattleStateMachine* machine = BattleStateMachine::Instance();
        machine->battle = BattleContext{data, machine, ItemCreator::Instance(), battleScreen};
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
