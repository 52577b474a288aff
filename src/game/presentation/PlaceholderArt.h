#pragma once
// Pictures drawn in code until the real ones exist. Each is registered under the asset path the
// game asks for, so an image file of that path (PATH.png or PATH.svg under the asset root) takes
// its place without any change to the code.
//   Textures/Items/<ItemType name>       one per item type: a shape per family, coloured per
//                                        family, stages told apart by a tint ramp and pips
//   Textures/Tiles/LevelID<n>/...        BackgroundTile, UndiscoveredTile, UndiscoveredTileLocked
//                                        and UndiscoveredTileLockUp for levels 0 to 6
//   Textures/ItemParts/...               the item template's own parts (below)
// Item pictures stand on a point 0.175 of their height above their bottom edge, so that the
// template's downward shift of 0.26 centres them on the tile and the breathing loop squashes them
// from the feet; pictures that turn (crystals, cannons, flamethrowers, closed tiles) are centred.

namespace ItemPartSprites {
inline constexpr const char* kTileShadow = "Textures/ItemParts/TileShadow";
inline constexpr const char* kTileFlashingLayer = "Textures/ItemParts/TileFlashingLayer";
inline constexpr const char* kTileDirectionArrow = "Textures/ItemParts/TileDirectionArrow";
inline constexpr const char* kItemShadow = "Textures/ItemParts/ItemShadow";
inline constexpr const char* kLightningOverlay = "Textures/ItemParts/LightningOverlay";
inline constexpr const char* kFireEffect = "Textures/ItemParts/FireEffect";
inline constexpr const char* kPoisonEffect = "Textures/ItemParts/PoisonEffect";
inline constexpr const char* kContractCompleted = "Textures/ItemParts/ContractCompleted";
inline constexpr const char* kContractIncomplete = "Textures/ItemParts/ContractIncomplete";
}  // namespace ItemPartSprites

// The number of levels that get tile pictures (IDs 0 to kPlaceholderTileLevels - 1).
inline constexpr int kPlaceholderTileLevels = 7;

// Registers every placeholder picture (again, replacing earlier registrations of the same paths).
// Pictures are drawn on first use and then shared, so each is one texture however often it is used.
void RegisterPlaceholderArt();
