#pragma once
// Board cells of scenario scripts: "Type[:health][!effect]", "." a closed tile, and in
// expectations "_" an empty tile and "*" any item that is not a closed tile.
#include <optional>
#include <string>
#include <vector>

#include "game/core/ItemCurrentEffect.h"
#include "game/core/ItemType.h"

namespace board_cells {

struct CellError {
    std::string why;
};

struct Cell {
    enum class Kind { Item, Closed, Empty, Any };
    Kind kind = Kind::Item;
    ItemType type = ItemType::Null;
    std::optional<int> health;
    std::optional<ItemCurrentEffect> effect;
};

// The largest number a cell may give an item, and its negative the smallest.
constexpr int kMaxItemHealth = 1000000;

// Throws CellError for a tile outside the 5 x 6 board.
void CheckTile(int column, int row);
// Throws CellError for a malformed cell or one not allowed here.
Cell Parse(const std::string& text, bool forExpectation);
// "burning", "poisoned", "none", or an ItemCurrentEffect name.
std::optional<ItemCurrentEffect> EffectFromText(const std::string& text);

// Replaces every item of the battle (no effects, counts or sounds), then recomputes the locks,
// clears pending moves and the delayed tap, and leaves the machine waiting with both timers at 0.
void ReplaceBoard(const std::vector<std::string>& rowsTopFirst);
void PlaceOne(int column, int row, const std::string& cell);
// A held weapon, created and handed over without sound; "none" takes it away.
void SetHeldWeapon(const std::string& cell);

bool TileMatches(int column, int row, const std::string& cell, std::string& got, std::string& why);
std::string DescribeTile(int column, int row);
std::string DescribeHeldWeapon();
bool WeaponMatches(const std::string& cell, std::string& why);

struct Mismatch {
    std::string expected;
    std::string got;
};
std::vector<Mismatch> CompareBoard(const std::vector<std::string>& rowsTopFirst, std::string& why);

}  // namespace board_cells
