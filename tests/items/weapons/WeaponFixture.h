#pragma once
// A started battle on a board of closed tiles, with helpers to place items, hand the character a
// weapon and strike with it directly (below the input and the turn).
#include <algorithm>
#include <string>
#include <vector>

#include "support/StartedBattle.h"
#include "app/sim/BoardCells.h"
#include "engine/Log.h"
#include "game/battle/BattleData.h"
#include "game/items/Item.h"
#include "game/items/ItemNamesHolder.h"
#include "game/items/Weapons.h"
#include "support/LogLines.h"
#include "support/PlayedSounds.h"

struct WeaponFixture : StartedBattle {
    void SetUp() override {
        StartedBattle::SetUp();
        ClosedBoard();
        Log::Clear();
    }

    WeaponItem* WeaponAt(int column, int row) const {
        SceneObject* object = At(column, row);
        return object ? object->GetComponent<WeaponItem>() : nullptr;
    }

    WeaponItem* Held() const {
        SceneObject* object = data->CharacterWeaponObject();
        return object ? object->GetComponent<WeaponItem>() : nullptr;
    }
    WeaponItem* Hold(const std::string& cell) {
        board_cells::SetHeldWeapon(cell);
        return Held();
    }
    // The held weapon strikes the monster at the tile, as a tap on the monster would.
    void StrikeWithTheHeldWeapon(int column, int row) { Held()->AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(At(column, row)); }

    bool OnTheBoardList(SceneObject* object) const {
        const auto& list = data->listOfAllItemObjectsOnTheMap;
        return std::any_of(list.begin(), list.end(), [&](const ObjectRef& ref) { return ref.get() == object; });
    }

    // How many times a sound started since `from` entries of the audio record.
    int TimesPlayed(const std::string& clip, size_t from = 0) { return ::TimesPlayed(game.audio(), clip, from); }
};
