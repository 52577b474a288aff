#pragma once
// The item template "Prefabs/ItemPrefab": the object tree every board item is copied from, with
// its ItemNamesHolder filled in. One tile is 1 x 1 unit centred on the top object:
//   ItemPrefab                              ItemNamesHolder (the item class is added on creation)
//     TileHolder                            tile group, hidden while the character holds a weapon
//       TileShadow, Tile, TileFlashingLayer, TileDirectionArrowHolder/TileDirectionArrow
//     SpriteHolderForShiftAnimation         jerks when hit, follows the finger
//       SpriteHolderForScaleAnimation       Animation (appear, heal) + ItemAppearAnimation
//         Shadow
//         SpriteIdleAnimationHolder         Animation (idle loops)
//           SpriteScaleHolder               the family's scale
//             ItemSprite, ItemLightningEffectSprite, UndiscoveredTileLockGroup/four arrows
//       FireEffectSprite, PoisonEffectSprite   left edge
//       ContractGroupHolder/Completed..., Incomplete...   upper left corner
//       NumberGroup                         lower right corner; NumberBadge (grows in with the
//                                           picture, marks a deadly monster's number)
//         HealthText/HealthTextShadow, HealthTextShadow2, NumberPlate, DeadlyMark
//                                           the shadows, plate and mark are children so they
//                                           hide with the number
// Sorting orders put the tile under the item picture, the picture under the markers and the
// number on top (ItemPrefabSortingOrder).
class SceneObject;

namespace ItemPrefabSortingOrder {
inline constexpr int kTileShadow = 0;
inline constexpr int kTile = 1;
inline constexpr int kTileFlashingLayer = 2;
inline constexpr int kTileDirectionArrow = 3;
inline constexpr int kItemShadow = 4;
inline constexpr int kItemSprite = 5;
inline constexpr int kLightningEffect = 6;
inline constexpr int kLocks = 7;
inline constexpr int kMarkers = 8;  // fire, poison, contract
inline constexpr int kNumberPlate = 8;
inline constexpr int kHealthTextShadow2 = 9;
inline constexpr int kHealthTextShadow = 10;
inline constexpr int kHealthText = 11;
}  // namespace ItemPrefabSortingOrder

// Builds one copy of the template under `parent` (null: a scene root) and returns its top object.
SceneObject* BuildItemPrefab(SceneObject* parent);

// Registers the template under "Prefabs/ItemPrefab".
void RegisterItemPrefab();
