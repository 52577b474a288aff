#pragma once
// Everything that stands on a board tile carries one component derived from Item. It holds the
// tile's shared state and the virtual operations through which the battle talks to any tile.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/core/DamageType.h"
#include "game/core/ItemCurrentEffect.h"
#include "game/core/ItemType.h"
#include "game/items/ItemIdleAnimationType.h"

class ItemNamesHolder;

class Item : public Component {
    // The tile, written only by BattleData::PlaceThisItemAtThisCoordinate so that the board's
    // grid always agrees with it; and how many entries of the board list name this item's object.
    friend class BattleData;
    int32_t tileColumn_ = 0;
    int32_t tileRow_ = 0;
    int32_t entriesOnTheMap_ = 0;

public:
    // The item's tile (read only; see BattleData::PlaceThisItemAtThisCoordinate).
    const int32_t& column = tileColumn_;
    const int32_t& row = tileRow_;
    ItemType thisItemType = ItemType::Null;
    ItemType nextItemType = ItemType::Null;
    ItemType assignedNextItemType = ItemType::Null;
    int32_t numberOfTurnsThisItemExists = 0;
    ItemIdleAnimationType itemIdleAnimationType = ItemIdleAnimationType::UpAndDown;
    Color thisItemColor = Color::FromBytes(80, 80, 80);
    int32_t numberOfTimesCurrentStatusHasBeenApplied = 0;
    bool thisItemFellDown = false;

    // The number on the tile; never negative through the setter.
    int32_t Health() const { return health; }
    void SetHealth(int32_t value);
    ItemCurrentEffect ThisTtemCurrentEffect() const { return itemCurrentEffect; }
    void SetThisTtemCurrentEffect(ItemCurrentEffect effect);

    void ShowIdleAnimationAfterRandomDelay();
    Routine ShowIdleAnimationAfterDelay(float delay);
    void ShowDeathEffectAndSound();
    void ShowActivationEffectAndSound();
    void ShowSnandardColorsDeathEffect();
    void PlaceThisItemAtTheCorrectPosition();
    void SetCorrectLocalScale();
    void PlaceItemSpriteAtTheCorrectLocalPosition();
    void HideCurrentEffects();
    // Writes `health` into the three number texts.
    void WriteHealthTexts();
    // The number's colour (its shadows keep theirs).
    void SetNumberColour(const Color& colour);
    ItemNamesHolder* namesHolder() const;

    // The virtual operations, in slot order.
    virtual void SetItemColor();
    virtual void SetStartingEffect();
    virtual int32_t GetInitialHealth();
    virtual void SetIdleAnimationType();
    virtual void ShowDeathEffect();
    virtual void PlayDeathSound();
    virtual void ShowActivationEffect();
    virtual void PlayActivationSound();
    virtual void ShowHealthIfItShouldBeShown();
    virtual Vector3 GetItemSpriteShift();
    virtual Vector3 GetCorrectScaleForThisItem();
    virtual void ClickOnThisItem();
    virtual ItemType GetNextItemTypeForThisType();
    virtual void GetThisMuchDamage(int32_t damageValue, Vector2 directionFromSourceToThisItem, DamageType damageType);
    virtual void GetThisMuchHealth(int32_t healing, Vector2 directionFromSourceToThisItem, DamageType damageType);
    virtual void GiveGoldWhenActivatedOrMerged();
    virtual void RechargePowersWhenActivatedOrMerged();
    virtual void ExecuteLogicAfterNewTurn();
    virtual void ExecuteStatusEffectAfterMerge();
    virtual ItemType GetBombItemTypeIfThisItemIsAMine();
    virtual void OpenAjacentItemsInAllDirections();
    virtual void OpenLeftAndRightItem();

protected:
    int32_t health = 0;
    ItemCurrentEffect itemCurrentEffect = ItemCurrentEffect::NoEffect;
};

// Sits on the animated part of the item template; the appear clip's last event calls it.
class ItemAppearAnimation : public Component {
public:
    SceneObject* itemObject = nullptr;
    void ShowIdleAnimationAfterAppearing();
};
