/*
 * Converts between tiles and positions; only the way back from a world position reads the battle
 * screen.
 */
#include "game/core/ItemPositions.h"

#include <cmath>

#include "game/core/BattleScreen.h"
#include "game/core/BoardSize.h"

namespace {
// The board is centred on the items' holder, one unit per tile.
constexpr float kHalfWidth = BoardSize::columns / 2.0f;
constexpr float kHalfHeight = BoardSize::rows / 2.0f;
}  // namespace

Vector3 ItemPositions::GetLocalPosV3ForThisColumnAndRow(int column, int row) {
    return {static_cast<float>(column) - kHalfWidth + 0.5f, static_cast<float>(row) - kHalfHeight + 0.5f, 0};
}

Vector2 ItemPositions::GetColumnAndRowFromThisWorldPos(Vector3 worldPosition) {
    Vector3 holder{};
    float scale = 1;
    if (BattleScreen* screen = BattleScreen::Instance(); screen && screen->itemsHolder) {
        holder = screen->itemsHolder->position();
        scale = screen->itemsHolder->localScale.x;
    }
    // A holder scaled to zero would make the divisions below divide by zero.
    if (scale == 0) scale = 1;
    // Undoes the holder's offset and scale, then shifts the origin to the board's left edge: 1.2
    // units right of the centre gives 1.2 + 2.5 = 3.7, so column 3.
    float column = std::trunc((worldPosition.x - holder.x) / scale + kHalfWidth);
    float row = std::trunc((worldPosition.y - holder.y) / scale + kHalfHeight);
    return {column, row};
}
