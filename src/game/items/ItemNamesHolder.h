/*
 * Gives other code direct pointers to the parts of one item object, from its health text and
 * sprites to its tile, lock pieces, effect sprites and contract icons. Each pointer starts null,
 * so a part that was not filled in has to be checked before use.
 */
#pragma once
// The named parts of the item template, filled in where the template is built.
#include "engine/Renderers.h"
#include "engine/SceneObject.h"

// Declares no destructor, so destroying the holder frees none of these parts; a pointer kept after
// its part is destroyed dangles.
class ItemNamesHolder : public Component {
public:
    TextMesh* healthText = nullptr;
    TextMesh* healthTextShadow = nullptr;
    TextMesh* healthTextShadow2 = nullptr;
    SceneObject* spriteHolderForShiftAnimation = nullptr;
    SceneObject* spriteHolderForScaleAnimation = nullptr;
    SceneObject* spriteScaleHolder = nullptr;
    SpriteRenderer* itemSprite = nullptr;
    SceneObject* itemLightningEffectSprite = nullptr;
    SceneObject* shadow = nullptr;
    SceneObject* spriteIdleAnimationHolder = nullptr;
    SceneObject* tileHolder = nullptr;
    SpriteRenderer* tileSpriteObject = nullptr;
    SpriteRenderer* tileShadowSpriteObject = nullptr;
    SceneObject* tileFlashingLayerForPowerActivation = nullptr;
    SceneObject* tileDirectionArrowHolder = nullptr;
    SceneObject* undiscoveredTileLockGroup = nullptr;
    SpriteRenderer* undiscoveredTileUp = nullptr;
    SpriteRenderer* undiscoveredTileRight = nullptr;
    SpriteRenderer* undiscoveredTileLeft = nullptr;
    SpriteRenderer* undiscoveredTileDown = nullptr;
    SceneObject* fireEffectSpriteObject = nullptr;
    SceneObject* poisonEffectSpriteObject = nullptr;
    SceneObject* contractGroupHolder = nullptr;
    SceneObject* completedContractIcon = nullptr;
    SceneObject* incompleteContractIcon = nullptr;
};
