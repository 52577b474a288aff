#pragma once
// Board coordinates <-> positions: one unit per tile, the board centred on the items' holder.
#include "engine/Math.h"

class ItemPositions {
public:
    // The tile's centre relative to the items' holder: (column - 2, row - 2.5, 0).
    static Vector3 GetLocalPosV3ForThisColumnAndRow(int column, int row);
    // Whole-number (column, row), truncated toward zero and not clamped: the caller checks bounds.
    static Vector2 GetColumnAndRowFromThisWorldPos(Vector3 worldPosition);
};
