#pragma once
// Pictures drawn in code where the build's atlases have none: a plain stand-in for any missing
// item or tile picture (a plate with a question mark and the stage's pips, so a missing picture
// is plain to see and the game stays playable), and the item template's own plain parts, which
// are shapes rather than pictures. Everything is registered under the asset path the game asks
// for, so the atlas (or an image file of that path) takes its place.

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
// Beside the number of a monster that would kill the character: its shape says what its colour says.
inline constexpr const char* kDeadlyMark = "Textures/ItemParts/DeadlyMark";
// Under a tile's number.
inline constexpr const char* kNumberPlate = "Textures/ItemParts/NumberPlate";
}  // namespace ItemPartSprites

// The number of levels that get tile pictures (IDs 0 to kPlaceholderTileLevels - 1).
inline constexpr int kPlaceholderTileLevels = 7;

// Registers every stand-in picture (again, replacing earlier registrations of the same paths).
// Pictures are drawn on first use and then shared, so each is one texture however often it is used.
void RegisterPlaceholderArt();
