#include "game/screens/ItemInfoPanel.h"

void ItemInfoPanel::ShowInfoAboutThisItemType(ItemType type) { shownItemType = type; }
