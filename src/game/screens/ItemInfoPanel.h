#pragma once
// The panel a long press opens: the item's name, picture and recipe.
#include "engine/Component.h"
#include "game/items/ItemType.h"

class ItemInfoPanel : public Component {
public:
    ItemType shownItemType = ItemType::Null;
    void ShowInfoAboutThisItemType(ItemType type);
};
