/*
 * Carries out the spells tapped on the board. A spell finds its targets through ItemBoard and asks
 * BattleTurn to open, replace or destroy items, or damages monsters directly. Its own work comes
 * first because it depends on the spell's tile and number; after that all but the copy spell
 * finish through Item::ClickOnThisItem. When the board or the turn is missing, the step that needs
 * it is skipped.
 */
#include "game/items/Spells.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "game/core/BattleEffects.h"
#include "game/core/GameSound.h"
#include "game/items/BattleTurn.h"
#include "game/items/ItemBoard.h"
#include "game/items/Monsters.h"

namespace {
// Columns run 0 .. 4 and rows 0 .. 5, with row numbers growing upwards. The scans and the
// wrap-around below rely on both, so a change of board size must reach these constants too.
constexpr int32_t kColumns = 5;
constexpr int32_t kRows = 6;
constexpr int32_t kSkeletonStrikes = 3;

bool IsClosedTile(const Item* item) { return item && item->thisItemType == ItemType::UndiscoveredTile; }

// The score stops at the largest int instead of wrapping.
void AddToTheScore(int32_t amount) {
    ItemBoard* data = ItemBoard::Find("AddToTheScore in Spells.cpp");
    if (!data) return;
    // Added in 64 bits, so a score near the int limit cannot overflow before it is capped.
    int64_t score = static_cast<int64_t>(data->GameScore()) + amount;
    data->SetGameScore(static_cast<int32_t>(std::min<int64_t>(score, std::numeric_limits<int32_t>::max())));
}

// Asks for each column without testing the tile, leaving it to the callee to pass over tiles that
// are already open.
void OpenTheClosedTilesOfRow(int32_t row) {
    if (BattleTurn* machine = BattleTurn::Find("OpenTheClosedTilesOfRow in Spells.cpp"))
        for (int32_t column = 0; column < kColumns; ++column) machine->OpenUndiscoveredTileAtThisCoordinate(column, row);
}

void OpenTheClosedTilesOfColumn(int32_t column) {
    if (BattleTurn* machine = BattleTurn::Find("OpenTheClosedTilesOfColumn in Spells.cpp"))
        for (int32_t row = 0; row < kRows; ++row) machine->OpenUndiscoveredTileAtThisCoordinate(column, row);
}
}  // namespace

// ---- CopySpell ----

void CopySpell::ClickOnThisItem() {
    ItemBoard* data = ItemBoard::Find("CopySpell::ClickOnThisItem");
    BattleTurn* machine = BattleTurn::Find("CopySpell::ClickOnThisItem");
    // Both ways this spell can end go through the turn, so without it the spell stays on its tile
    // unused.
    if (!data || !machine) return;
    // From row 2 the scan looks at rows 3, 4 and 5, passing over gaps and closed tiles. From row 5
    // there is nothing to scan and the spell is destroyed below.
    for (int32_t above = row + 1; above < kRows; ++above) {
        Item* model = data->GetItemAtThisCoordinate(column, above);
        if (!model || IsClosedTile(model)) continue;
        // The type comes from the model and the number from the spell: a spell of 4 under a sword
        // of 2 becomes a sword of 4.
        machine->ReplaceThisItemObjectWithThisObjectTypeAndHealth(gameObject(), model->thisItemType, Health());
        return;
    }
    machine->DestroyThisItemObject(gameObject());
}

// ---- DestroyUndiscoveredItemsSpell ----

int32_t DestroyUndiscoveredItemsSpell::GetInitialHealth() { return 1; }

void DestroyUndiscoveredItemsSpell::RemoveTheClosedTilesLeftAndRightOf(int32_t column, int32_t row) {
    ItemBoard* data = ItemBoard::Find("DestroyUndiscoveredItemsSpell::RemoveTheClosedTilesLeftAndRightOf");
    BattleTurn* machine = BattleTurn::Find("DestroyUndiscoveredItemsSpell::RemoveTheClosedTilesLeftAndRightOf");
    if (!data || !machine) return;
    // At the left edge this asks for column -1. The step relies on the lookup answering null
    // there, which IsClosedTile treats as not closed.
    for (int32_t beside : {column - 1, column + 1}) {
        Item* item = data->GetItemAtThisCoordinate(beside, row);
        if (IsClosedTile(item)) machine->ReplaceThisItemObjectWithThisObjectTypeAndGenerateHealthForIt(item->gameObject(), ItemType::Null);
    }
}

void DestroyUndiscoveredItemsSpell::ClickOnThisItem() {
    RemoveTheClosedTilesLeftAndRightOf(column, row);
    Item::ClickOnThisItem();
}

// ---- SkeletonHeadSpell ----

void SkeletonHeadSpell::ClickOnThisItem() {
    // Each call strikes at most one skeleton and records it, so three calls reach three different
    // ones. With two on the board the third call finds nobody.
    for (int32_t strike = 0; strike < kSkeletonStrikes; ++strike) DealDamageToRandomSkeleton();
    listOfSkeletonsThatHaveReceivedDamage.clear();
    DestroyUndiscoveredItemsSpell::ClickOnThisItem();
}

void SkeletonHeadSpell::DealDamageToRandomSkeleton() {
    ItemBoard* data = ItemBoard::Find("SkeletonHeadSpell::DealDamageToRandomSkeleton");
    if (!data) return;
    // Random::Range excludes its upper end: a start column in 1 .. 4 and a start row in 1 .. 5;
    // the wrap-around still visits every tile.
    int32_t startColumn = Random::Range(1, 5);
    int32_t startRow = Random::Range(1, 6);
    for (int32_t i = 0; i < kColumns; ++i) {
        // Starting at column 3 the order is 3, 4, 0, 1, 2; rows wrap the same way, so 5 x 6 = 30
        // tiles are covered.
        int32_t c = (startColumn + i) % kColumns;
        for (int32_t j = 0; j < kRows; ++j) {
            int32_t r = (startRow + j) % kRows;
            SceneObject* object = data->GetItemObjectAtThisCoordinate(c, r);
            auto* skeleton = object ? object->GetComponent<SkeletonCommon>() : nullptr;
            if (!skeleton) continue;
            // Compared by object rather than by tile, so the record does not depend on where a
            // skeleton stands.
            bool alreadyStruck = std::any_of(listOfSkeletonsThatHaveReceivedDamage.begin(), listOfSkeletonsThatHaveReceivedDamage.end(),
                                             [object](const ObjectRef& struck) { return struck == object; });
            if (alreadyStruck) continue;
            // Damages the skeleton directly instead of through its receive rule, since no weapon
            // has to pay for the strike.
            skeleton->GetThisMuchDamage(1, {0, 1}, DamageType::Sword);
            PlayGameSound(GameSound::Sword1);
            if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowSwordSheetAndParticles(c, r);
            listOfSkeletonsThatHaveReceivedDamage.push_back(ObjectRef(object));
            return;
        }
    }
}

// ---- DiscoverySpell and MushroomDiscovery ----

int32_t DiscoverySpell::GetInitialHealth() { return 1; }

void DiscoverySpell::ClickOnThisItem() {
    AddToTheScore(Health());
    OpenTheClosedTilesOfRow(row);
    Item::ClickOnThisItem();
}

int32_t MushroomDiscovery::GetInitialHealth() { return 1; }

void MushroomDiscovery::ClickOnThisItem() {
    AddToTheScore(Health());
    OpenTheClosedTilesOfRow(row);
    // Row and column cross on the spell's own tile, which is therefore asked for twice; it holds
    // the spell, not a closed tile.
    OpenTheClosedTilesOfColumn(column);
    Item::ClickOnThisItem();
}

// ---- BloodBones ----

void BloodBones::ClickOnThisItem() {
    if (ItemBoard* data = ItemBoard::Find("BloodBones::ClickOnThisItem")) {
        std::vector<Item*> monsters;
        for (int32_t c = 0; c < kColumns; ++c) {
            SceneObject* object = data->GetItemObjectAtThisCoordinate(c, row);
            if (object && object->GetComponent<EnemyItem>()) monsters.push_back(object->GetComponent<Item>());
        }
        // An empty list must not reach the draw, as there would be no valid index. With three
        // monsters, Range(0, 3) gives 0, 1 or 2.
        if (!monsters.empty()) {
            Item* victim = monsters[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(monsters.size())))];
            // Uses the victim's full health as damage and bypasses the receive rule, so nothing is
            // charged for the kill.
            victim->GetThisMuchDamage(victim->Health(), {0, 0}, DamageType::CharacterHit);
        }
    }
    Item::ClickOnThisItem();
}
