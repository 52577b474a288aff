/*
 * Converts between board coordinates and positions, with tile (0, 0) centred at (-2, -2.5) in the
 * holder's own space.
 */
#include "game/battle/ItemPositions.h"

#include <cmath>

#include "game/battle/BattleScreen.h"

Vector3 ItemPositions::GetLocalPosV3ForThisColumnAndRow(int column, int row) {
    return {static_cast<float>(column) - 2.5f + 0.5f, static_cast<float>(row) - 3.0f + 0.5f, 0};
}

// Takes away the holder's shift and its x scale, which serves both axes, then cuts off the
// fraction.
Vector2 ItemPositions::GetColumnAndRowFromThisWorldPos(Vector3 worldPosition) {
    Vector3 holder{};
    float scale = 1;
    if (BattleScreen* screen = BattleScreen::Instance(); screen && screen->itemsHolder) {
        holder = screen->itemsHolder->position();
        scale = screen->itemsHolder->localScale.x;
    }
    if (scale == 0) scale = 1;
    // Unshifted and at scale 1, x = -1.7 becomes 0.8 and so column 0.
    float column = std::trunc((worldPosition.x - holder.x) / scale + 2.5f);
    float row = std::trunc((worldPosition.y - holder.y) / scale + 3.0f);
    return {column, row};
}
