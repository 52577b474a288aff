#pragma once
// The battle board: 5 columns (0 at the left) by 6 rows (0 at the bottom). Every board walk uses
// these bounds; a coordinate outside them is a legal lookup that finds nothing.
#include <cstdint>
#include <type_traits>

// The two orders in which the battle visits the board.
enum class BoardWalk {
    ColumnByColumn,  // column 0 first, each from row 0 up
    RowByRow,        // row 0 first, each from column 0 to the right
};

// What a visit may answer: by default the walk goes on to the next tile.
enum class BoardWalkStep { Continue, Stop };

namespace BoardSize {
constexpr int32_t columns = 5;
constexpr int32_t rows = 6;

constexpr bool Contains(int32_t column, int32_t row) { return column >= 0 && column < columns && row >= 0 && row < rows; }

// Calls visit(column, row) for every tile of the board in the walk's order, until a visit
// answers BoardWalkStep::Stop (a visit that answers nothing never stops the walk).
template <class Visit>
void ForEveryTile(BoardWalk walk, Visit visit) {
    auto step = [&](int32_t column, int32_t row) {
        if constexpr (std::is_same_v<decltype(visit(column, row)), BoardWalkStep>) {
            return visit(column, row) == BoardWalkStep::Stop;
        } else {
            visit(column, row);
            return false;
        }
    };
    if (walk == BoardWalk::ColumnByColumn) {
        for (int32_t column = 0; column < columns; ++column)
            for (int32_t row = 0; row < rows; ++row)
                if (step(column, row)) return;
    } else {
        for (int32_t row = 0; row < rows; ++row)
            for (int32_t column = 0; column < columns; ++column)
                if (step(column, row)) return;
    }
}
}  // namespace BoardSize
