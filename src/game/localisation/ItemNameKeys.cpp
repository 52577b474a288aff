#include "game/localisation/ItemNameKeys.h"

#include <cctype>

namespace {
// The stages of a family are its name with a number at the end (the first skeleton is the
// common one), as the item pictures count them with their diamonds.
std::string StageFamilyOf(ItemType itemType) {
    if (itemType == ItemType::SkeletonCommon) return "Skeleton";
    std::string name = ToString(itemType);
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
    return name;
}

// The name is the family's, but for the shock crystal, an item of its own that its picture
// shows as a second stage of the pushing crystal.
std::string NameFamilyOf(ItemType itemType) { return itemType == ItemType::Crystal2 ? "Crystal2" : StageFamilyOf(itemType); }

// The stage number at the end of a name, or 0 without one.
int32_t NumberAtTheEnd(const std::string& name) {
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    return digits < name.size() ? std::stoi(name.substr(digits)) : 0;
}
}  // namespace

std::string ItemNameKeys::NameKeyOf(ItemType itemType) { return "itemName_" + NameFamilyOf(itemType); }

int32_t ItemNameKeys::StageOf(ItemType itemType) {
    if (itemType == ItemType::SkeletonCommon) return 1;
    return NumberAtTheEnd(ToString(itemType));
}

int32_t ItemNameKeys::LastStageOf(ItemType itemType) {
    if (StageOf(itemType) == 0) return 0;
    const std::string family = StageFamilyOf(itemType);
    int32_t last = 0;
    // The stages of a family follow each other in the list of item types.
    for (int32_t value = static_cast<int32_t>(itemType); value < kItemTypeCount; ++value) {
        const ItemType next = static_cast<ItemType>(value);
        if (StageFamilyOf(next) != family) break;
        last = StageOf(next);
    }
    return last;
}
