// Turn-end logic, status effects after merges, the character abilities, and the danger colours.
#include <algorithm>

#include "engine/Log.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleStateMachine.h"
#include "game/core/BattleEffects.h"
#include "game/core/BoardSize.h"
#include "game/core/CharacterID.h"
#include "game/core/GameSound.h"
#include "game/items/Devices.h"
#include "game/items/Item.h"
#include "game/items/Monsters.h"

namespace {
// Every item object on the board, column by column, looked up at the moment its tile is visited.
template <class Visit>
void ForEveryItemObject(Visit visit) {
    // With no battle running there is nothing to walk, so the callers below need no check of their
    // own.
    if (BattleData* data = BattleData::Instance())
        data->ForEveryTile(BoardWalk::ColumnByColumn, [&](SceneObject* object, int32_t, int32_t) {
            // Empty tiles are skipped here, so a visitor can use its object without a null test.
            if (object) visit(object);
        });
}

// False for an empty tile as well as for an item that is not a monster.
bool HoldsEnemy(BattleData* data, int32_t column, int32_t row) {
    SceneObject* object = data->GetItemObjectAtThisCoordinate(column, row);
    return object && object->GetComponent<EnemyItem>();
}
}  // namespace

void BattleStateMachine::IncreaseItemsTurnCounters() {
    // Each call ages the items by one, including an item that appeared during the turn, so one
    // call stands for one turn.
    ForEveryItemObject([](SceneObject* object) {
        if (auto* item = object->GetComponent<Item>()) item->numberOfTurnsThisItemExists += 1;
    });
}

// A cannon's shot can break monsters and open tiles; the tiles after it are looked up as they
// are then.
void BattleStateMachine::ExecuteItemsLogicAfterTurn() {
    ForEveryItemObject([](SceneObject* object) {
        if (auto* item = object->GetComponent<Item>()) item->ExecuteLogicAfterNewTurn();
    });
}

// Only a burning or poisoned item does anything here, and its damage can break it.
void BattleStateMachine::ExecuteItemsStatusEffectsAfterMerge(SceneObject* createdByTheMerge) {
    // The new item is recognised by its pointer and sits this pass out; passing null excludes
    // nobody.
    ForEveryItemObject([&](SceneObject* object) {
        auto* item = object->GetComponent<Item>();
        if (object != createdByTheMerge && item) item->ExecuteStatusEffectAfterMerge();
    });
    // The character's own effect advances once per call, after the items have had theirs, even if
    // no item on the board was affected.
    ExecuteCharacterStatusEffect();
}

// Healing over time gives one health per call and counts that call. The limit is tested whatever
// the current effect is, so the counter has to be reset elsewhere when a new effect starts.
void BattleStateMachine::ExecuteCharacterStatusEffect() {
    BattleData* data = battle.Data("BattleStateMachine::ExecuteCharacterStatusEffect");
    if (!data) return;
    if (data->CharacterCurrentEffect() == ItemCurrentEffect::HealingOverTime) {
        data->SetCurrentCharacterHealth(data->CurrentCharacterHealth() + 1);
        data->numberOfTimesCurrentStatusHasBeenApplied += 1;
    }
    // The comparison is strict: with a limit of 3, the effect survives the call that brings the
    // counter to 3 and is cleared by the one that brings it to 4.
    if (data->numberOfTimesCurrentStatusHasBeenApplied > data->numberOfTurnsThatBluePotionShouldWork)
        data->SetCharacterCurrentEffect(ItemCurrentEffect::NoEffect);
}

// Finds horizontal runs of three or more monsters by sliding a window of three over columns 0 to
// 4. Each monster is listed once, rows in ascending order. The pointers are plain, so a caller
// that deals damage should turn them into ObjectRefs first.
std::vector<SceneObject*> BattleStateMachine::GetListOfEnemiesInARow() {
    std::vector<SceneObject*> list;
    BattleData* data = battle.Data("BattleStateMachine::GetListOfEnemiesInARow");
    if (!data) return list;
    for (int32_t row = 0; row < BoardSize::rows; ++row)
        for (int32_t middle = 1; middle <= 3; ++middle) {
            // The middle stays within 1 to 3 so that both neighbours fall in columns 0 to 4; a
            // wider board would need a new upper bound.
            if (!HoldsEnemy(data, middle - 1, row) || !HoldsEnemy(data, middle, row) || !HoldsEnemy(data, middle + 1, row))
                continue;
            // The middle comes first, which sets the order of the hits. Monsters in columns 0 to 3
            // give 1, 0, 2 from the first window, and the second adds only 3.
            for (int32_t column : {middle, middle - 1, middle + 1}) {
                SceneObject* object = data->GetItemObjectAtThisCoordinate(column, row);
                // Windows overlap in runs of four or five, and without this test a shared monster
                // would be damaged once per window.
                if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
            }
        }
    return list;
}

void BattleStateMachine::DealDamageToSeveralEnemiesInARowIfCharacterIsCat() {
    BattleData* data = battle.Data("BattleStateMachine::DealDamageToSeveralEnemiesInARowIfCharacterIsCat");
    if (!data || data->characterID != CharacterID::Cat) return;
    // References replace the raw pointers because one hit may remove another monster on the list;
    // a reference whose object is gone tests false and is skipped below.
    std::vector<ObjectRef> list;
    for (SceneObject* object : GetListOfEnemiesInARow()) list.emplace_back(object);
    if (list.empty()) return;
    // Reached only when there is something to strike, so a board without a row leaves the timer
    // alone.
    SetExecutionTimerForThisTimeIfItIsCurrentlyLess(0.3f, "cat row attack");
    for (auto& ref : list) {
        Item* item = ref ? ref->GetComponent<Item>() : nullptr;
        if (!item) continue;
        PlayGameSound(GameSound::MonsterHit);
        // The effect is drawn before the damage, while the item's column and row can still be
        // read. Without a BattleEffects the damage still lands.
        if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowMonsterClawsSheetAndParticles(item->column, item->row);
        item->GetThisMuchDamage(1, {0, 1}, DamageType::Sword);
    }
}

// Sets fire to the monsters sharing the merge's row, for the Mage only. Column and row are those
// of the merge.
void BattleStateMachine::BurnEnemiesInASameRowAfterMergeIfItIsMage(int32_t column, int32_t row) {
    BattleData* data = battle.Data("BattleStateMachine::BurnEnemiesInASameRowAfterMergeIfItIsMage");
    if (!data || data->characterID != CharacterID::Mage) return;
    for (int32_t c = 0; c < BoardSize::columns; ++c) {
        // The merge's own tile is spared, even if a monster stands on it.
        if (c == column) continue;
        // Each tile is looked up when its turn comes, so a change caused by an earlier burn is
        // seen and no stale pointer is used.
        SceneObject* object = data->GetItemObjectAtThisCoordinate(c, row);
        EnemyItem* enemy = object ? object->GetComponent<EnemyItem>() : nullptr;
        if (!enemy) continue;
        // The fire goes through the monster's own answer to fire, as a fire wand's does: trees,
        // mushrooms and jellyfish catch fire, a fire element feeds on it. Nobody pays it back.
        enemy->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(ItemType::Null, 1, {0, 1}, DamageType::Fire);
        if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowFireImpactAtThisCoordinate(c, row);
        PlayGameSound(GameSound::FireWandHit);
    }
}

// Picks the monsters whose fall flag is set. The flag is read through Item without a null test, so
// whatever carries an EnemyItem must carry an Item too.
std::vector<SceneObject*> BattleStateMachine::GetListOfEnemiesThatFell() {
    std::vector<SceneObject*> list;
    BattleData* data = battle.Data("BattleStateMachine::GetListOfEnemiesThatFell");
    if (!data) return list;
    data->ForEveryTile(BoardWalk::RowByRow, [&](SceneObject* object, int32_t, int32_t) {
        if (object && object->GetComponent<EnemyItem>() && object->GetComponent<Item>()->thisItemFellDown) list.push_back(object);
    });
    return list;
}

void BattleStateMachine::DealDamageToEnemiesThatFellAndClearFallData() {
    BattleData* data = battle.Data("BattleStateMachine::DealDamageToEnemiesThatFellAndClearFallData");
    if (data && data->characterID == CharacterID::Wanderer) {
        std::vector<ObjectRef> list;
        // The list is gathered before any damage, so a monster that starts falling because of
        // these hits is not struck in the same pass.
        for (SceneObject* object : GetListOfEnemiesThatFell()) list.emplace_back(object);
        if (!list.empty()) SetExecutionTimerForThisTimeIfItIsCurrentlyLess(0.3f, "wanderer hits fallen monsters");
        for (auto& ref : list) {
            Item* item = ref ? ref->GetComponent<Item>() : nullptr;
            if (!item) continue;
            PlayGameSound(GameSound::Sword1);
            if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowSwordSheetAndParticles(item->column, item->row);
            item->GetThisMuchDamage(1, {0, 1}, DamageType::Sword);
        }
    }
    // Runs for every character, not just the Wanderer, and after the hits, which depend on the
    // flags. Left set, a flag would count the same fall again next time.
    ClearFallDataFromItems();
}

void BattleStateMachine::ClearFallDataFromItems() {
    BattleData* data = battle.Data("BattleStateMachine::ClearFallDataFromItems");
    if (!data) return;
    for (const auto& ref : data->listOfAllItemObjectsOnTheMap)
        if (ref)
            if (auto* item = ref->GetComponent<Item>()) item->thisItemFellDown = false;
}

// Compares each monster's health with the character's and recolours the items' numbers. It has to
// be called again whenever either health or the weapon changes, since nothing here keeps the
// colours up to date.
void BattleStateMachine::ShowCorrectColorForEveryItemOnTheMapDependingonWhetherTheCharacterWillDieAttackingTheItem() {
    BattleData* data = battle.Data("BattleStateMachine::ShowCorrectColorForEveryItemOnTheMapDependingonWhetherTheCharacterWillDieAttackingTheItem");
    if (!data) return;
    const Color calm{0.8117647f, 0.7764706f, 0.72156864f, 1};
    const Color danger{0.9019608f, 0.28235295f, 0.18039216f, 1};
    int32_t characterHealth = data->CurrentCharacterHealth();
    // A weapon counts only while its own health is at least 1; a missing or used-up one leaves
    // this false.
    bool usableWeapon = false;
    if (SceneObject* weapon = data->CharacterWeaponObject())
        if (auto* weaponItem = weapon->GetComponent<Item>()) usableWeapon = weaponItem->Health() >= 1;
    for (const auto& ref : data->listOfAllItemObjectsOnTheMap) {
        SceneObject* object = ref.get();
        Item* item = object ? object->GetComponent<Item>() : nullptr;
        if (!item) continue;
        Color colour = calm;
        // Equal health is already deadly: with character health 5 and no usable weapon, a monster
        // of 5 is shown in danger and one of 4 is calm. A usable weapon makes them all calm,
        // however strong the monster.
        if (object->GetComponent<EnemyItem>() && item->Health() >= characterHealth && !usableWeapon) colour = danger;
        // Set for calm items too, so a warning from an earlier call is taken back.
        item->SetNumberColour(colour);
    }
}

// One ring of a chain: every monster orthogonally next to one already struck, not yet struck,
// takes the full attack once. Callers run it ten times with the same growing list.
void BattleStateMachine::SpreadTheLightning(std::vector<ObjectRef>& struck, int32_t attackValue) {
    BattleData* data = battle.Data("BattleStateMachine::SpreadTheLightning");
    if (!data) return;
    auto contains = [](const std::vector<ObjectRef>& list, SceneObject* object) {
        return std::any_of(list.begin(), list.end(), [&](const ObjectRef& ref) { return ref.get() == object; });
    };
    // New victims are kept apart from the struck list until the loop ends, so lightning moves one
    // step per call. From a monster at column 1, with others at 2 and 3, the first call hits
    // column 2 and the second hits column 3.
    std::vector<ObjectRef> ring;
    try {
        for (size_t i = 0; i < struck.size(); ++i) {
            SceneObject* source = struck[i].get();
            Item* sourceItem = source ? source->GetComponent<Item>() : nullptr;
            // A struck monster that is gone no longer has a position, so the chain cannot continue
            // from it.
            if (!sourceItem) continue;
            const int offsets[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
            for (const auto& offset : offsets) {
                SceneObject* neighbour = data->GetItemObjectAtThisCoordinate(sourceItem->column + offset[0], sourceItem->row + offset[1]);
                auto* enemy = neighbour ? neighbour->GetComponent<EnemyItem>() : nullptr;
                // Checking the ring matters when two struck monsters share a neighbour, which
                // would otherwise take the attack twice.
                if (!enemy || contains(ring, neighbour) || contains(struck, neighbour)) continue;
                enemy->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(ItemType::Null, attackValue, {0, 1},
                                                                                                   DamageType::Electricity);
                if (BattleEffects* graphics = BattleEffects::Find()) {
                    graphics->ShowLightHitEffectOnThisItem(neighbour, false);
                    graphics->ShowYellowLightningFromThisItemToThisItem(source, neighbour);
                }
                ring.emplace_back(neighbour);
            }
        }
    } catch (const std::exception& error) {
        // A failure ends this ring early, but the monsters already recorded in it are still merged
        // below, so later calls can pass them over.
        Log::Write(std::string("Error when spreading lightning: ") + error.what());
    }
    for (auto& member : ring) {
        if (contains(struck, member.get()))
            Log::Write("ERROR! trying to add card that is already in the list");
        else
            struck.push_back(member);
    }
}
