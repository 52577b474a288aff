#pragma once
// ItemType: every kind of item, from one list in value order (ItemTypeList.inc).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class ItemType : int32_t {
#define ITEM_TYPE(name) name,
#include "game/core/ItemTypeList.inc"
#undef ITEM_TYPE
};

constexpr int32_t kItemTypeCount = 349;

// The name as saved data and asset paths spell it; "" for a value outside the enumeration.
std::string_view ItemTypeName(ItemType type);
// The value with that exact name, or nothing.
std::optional<ItemType> ItemTypeFromName(std::string_view name);
inline std::string ToString(ItemType type) { return std::string(ItemTypeName(type)); }
