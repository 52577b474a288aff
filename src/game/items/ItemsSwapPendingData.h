#pragma once
#include "engine/SceneObject.h"

// Where a weapon's strike knocks a monster. The partner of such a swap is found only when the
// swap is carried out, from the tile where the monster stands then: an item may have fallen or
// been cleared in the meantime, and the swap must never cross a diagonal.
enum class KnockBack { None, Left, Down, Up, ToTheBottomRow };

// Two item objects whose tiles are exchanged later in the turn; for a knock-back, the monster
// (item1) and the way it is knocked, with item2 left empty until the swap.
struct ItemsSwapPendingData {
    ObjectRef item1;
    ObjectRef item2;
    KnockBack knockBack = KnockBack::None;
    ItemsSwapPendingData(SceneObject* first, SceneObject* second) : item1(first), item2(second) {}
    ItemsSwapPendingData(SceneObject* monster, KnockBack knock) : item1(monster), knockBack(knock) {}
};
