#pragma once
// A rectangular two-dimensional table indexed [row, column], stored row by row, as the player
// data's per-character and per-power tables are ([ID, level]).
#include <cassert>
#include <cstdint>
#include <vector>

template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(int32_t rows, int32_t columns, const T& fill = T{})
        : rows_(rows < 0 ? 0 : rows),
          columns_(columns < 0 ? 0 : columns),
          cells_(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), fill) {}

    // Length along dimension 0 (rows) or 1 (columns); 0 for any other dimension.
    int32_t GetLength(int dimension) const { return dimension == 0 ? rows_ : dimension == 1 ? columns_ : 0; }
    bool Contains(int32_t row, int32_t column) const {
        return row >= 0 && row < rows_ && column >= 0 && column < columns_;
    }
    bool empty() const { return cells_.empty(); }

    typename std::vector<T>::reference operator()(int32_t row, int32_t column) {
        assert(Contains(row, column));
        return cells_[Index(row, column)];
    }
    typename std::vector<T>::const_reference operator()(int32_t row, int32_t column) const {
        assert(Contains(row, column));
        return cells_[Index(row, column)];
    }
    // The value at [row, column], or `outside` for a position off the table.
    T GetOr(int32_t row, int32_t column, const T& outside) const {
        return Contains(row, column) ? T(cells_[Index(row, column)]) : outside;
    }

    // Every cell, row-major: [i, j] is at i * columns + j.
    const std::vector<T>& Cells() const { return cells_; }
    std::vector<T>& Cells() { return cells_; }

    bool operator==(const Array2D& other) const = default;

private:
    size_t Index(int32_t row, int32_t column) const {
        return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
    }

    int32_t rows_ = 0;
    int32_t columns_ = 0;
    std::vector<T> cells_;
};
