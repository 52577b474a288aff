#pragma once
// The one checked lookup into the player data's lists: the entry at `index`, or `outside` for an
// index outside the list (a list from an old or damaged save may be shorter than the game's
// tables, and a stored ID may be anything).
#include <cstddef>
#include <cstdint>
#include <vector>

template <class T>
T EntryOr(const std::vector<T>& values, int32_t index, typename std::vector<T>::value_type outside = T()) {
    return index >= 0 && static_cast<size_t>(index) < values.size()
               ? static_cast<T>(values[static_cast<size_t>(index)])
               : outside;
}
