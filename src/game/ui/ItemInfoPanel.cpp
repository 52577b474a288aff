/*
 * Records the item type the panel was last asked to show.
 */
#include "game/ui/ItemInfoPanel.h"

void ItemInfoPanel::ShowInfoAboutThisItemType(ItemType type) { shownItemType = type; }
