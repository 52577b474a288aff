#pragma once
// A closed tile. Its content is drawn only when it opens; a monster on one of its four sides
// locks it, shown as a locked picture with an arrow towards each such monster.
#include "game/items/Item.h"

class UndiscoveredTile : public Item {
public:
    void ClickOnThisItem() override;
    ItemType GetNextItemTypeForThisType() override;
    Vector3 GetItemSpriteShift() override { return {0, 0, 0}; }
    Vector3 GetCorrectScaleForThisItem() override { return {0.95f, 0.95f, 1}; }
    void SetIdleAnimationType() override { itemIdleAnimationType = ItemIdleAnimationType::Null; }
    void GetThisMuchDamage(int32_t, Vector2, DamageType) override {}
    void ShowDeathEffect() override;
    void ShowActivationEffect() override;
    void PlayDeathSound() override;
    void PlayActivationSound() override;
    void ShowHealthIfItShouldBeShown() override;

    void ShowUndiscoveredTileSprite();
    void ShowDirectionalLocks();
};
