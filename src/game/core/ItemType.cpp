/*
 * Translates item types to names by array index and names to types by a hash map built from the
 * same array.
 */
#include "game/core/ItemType.h"

#include <array>
#include <unordered_map>

namespace {
// The enumeration and this table expand the same list, so a type's value is its index here.
constexpr std::array<std::string_view, kItemTypeCount> kNames = {
#define ITEM_TYPE(name) #name,
#include "game/core/ItemTypeList.inc"
#undef ITEM_TYPE
};
}  // namespace

std::string_view ItemTypeName(ItemType type) {
    auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= kItemTypeCount) return {};
    return kNames[index];
}

std::optional<ItemType> ItemTypeFromName(std::string_view name) {
    // Built on the first call and kept; its keys view string literals, which outlive it.
    static const auto byName = [] {
        std::unordered_map<std::string_view, ItemType> map;
        for (int32_t i = 0; i < kItemTypeCount; ++i) map.emplace(kNames[i], static_cast<ItemType>(i));
        return map;
    }();
    auto found = byName.find(name);
    if (found == byName.end()) return std::nullopt;
    return found->second;
}
