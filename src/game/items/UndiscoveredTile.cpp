/*
 * Opens a closed tile and draws its locked or unlocked look. A tap is reported to the achievements
 * before the base click runs, and the content is drawn when the next type is asked for. The
 * picture follows the board's answer about the lock, while the arrows follow the turn's answers
 * about the four neighbours. Neither is kept here, so the picture must be refreshed after a
 * neighbour changes.
 */
#include "game/items/UndiscoveredTile.h"

#include "game/core/BattleAssets.h"
#include "game/core/BattleEffects.h"
#include "game/core/GameSound.h"
#include "game/items/BattleTurn.h"
#include "game/items/ItemBoard.h"
#include "game/items/ItemNamesHolder.h"
#include "game/items/NewItemTypes.h"
#include "game/progression/AchievementLogic.h"

void UndiscoveredTile::ClickOnThisItem() {
    if (AchievementLogic* achievements = AchievementLogic::Instance()) achievements->NewTileWasUnlocked();
    Item::ClickOnThisItem();
}

ItemType UndiscoveredTile::GetNextItemTypeForThisType() {
    NewItemTypes* generator = NewItemTypes::Find("UndiscoveredTile::GetNextItemTypeForThisType");
    // Each call draws anew and uses up random numbers, so two calls can give two different types.
    // Without a generator the answer is Null.
    return generator ? generator->GetRandomTypeForTheNewItem() : ItemType::Null;
}

void UndiscoveredTile::ShowDeathEffect() {
    if (BattleEffects* graphics = BattleEffects::Find()) graphics->ShowUndiscoveredBreak1AtThisCoordinate(column, row);
}

void UndiscoveredTile::ShowActivationEffect() { ShowDeathEffect(); }

void UndiscoveredTile::PlayDeathSound() {
    PlayGameSound(GameSound::Undiscovered1);
}

void UndiscoveredTile::PlayActivationSound() { PlayDeathSound(); }

void UndiscoveredTile::ShowHealthIfItShouldBeShown() {
    // Switches the number off instead of showing it, so a closed tile gives no number away.
    if (ItemNamesHolder* names = namesHolder(); names && names->healthText) names->healthText->gameObject()->SetActive(false);
}

void UndiscoveredTile::ShowUndiscoveredTileSprite() {
    ItemBoard* data = ItemBoard::Find("UndiscoveredTile::ShowUndiscoveredTileSprite");
    BattleAssets* catalogue = BattleAssets::Find();
    ItemNamesHolder* names = namesHolder();
    // All three are needed to choose a picture; if one is missing, the present look stays.
    if (!data || !catalogue || !names) return;
    bool locked = data->ThisTileIsLocked(column, row);
    if (locked) {
        if (names->itemSprite) names->itemSprite->sprite = catalogue->GetUndiscoveredLockedTileSprite();
        ShowDirectionalLocks();
    } else {
        if (names->itemSprite) names->itemSprite->sprite = catalogue->GetUndiscoveredUnlockedTileSprite();
        // Undoes what ShowDirectionalLocks switches on, for a tile that was locked at an earlier
        // redraw.
        if (names->undiscoveredTileLockGroup) names->undiscoveredTileLockGroup->SetActive(false);
    }
}

void UndiscoveredTile::ShowDirectionalLocks() {
    ItemNamesHolder* names = namesHolder();
    BattleTurn* machine = BattleTurn::Find("UndiscoveredTile::ShowDirectionalLocks");
    if (!names || !machine) return;
    if (names->undiscoveredTileLockGroup) names->undiscoveredTileLockGroup->SetActive(true);
    // Pairs an arrow with its step in columns and rows. For a tile at (2, 3) the up arrow asks
    // about (2, 4) and the left arrow about (1, 3).
    struct Arrow {
        SpriteRenderer* sprite;
        int dc, dr;
    };
    // Each arrow is switched straight to what it shows: an arrow is a bare picture, and switching
    // one off and on again (as every redraw did) made the frame gather its lists anew.
    for (Arrow arrow : {Arrow{names->undiscoveredTileUp, 0, 1}, Arrow{names->undiscoveredTileRight, 1, 0},
                        Arrow{names->undiscoveredTileDown, 0, -1}, Arrow{names->undiscoveredTileLeft, -1, 0}})
        if (arrow.sprite)
            arrow.sprite->gameObject()->SetActive(machine->ThisCoordinateContainsEnemyItem(column + arrow.dc, row + arrow.dr));
}
