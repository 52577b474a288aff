#pragma once
#include "engine/SceneObject.h"

// Two item objects whose tiles are exchanged later in the turn.
struct ItemsSwapPendingData {
    ObjectRef item1;
    ObjectRef item2;
    ItemsSwapPendingData(SceneObject* first, SceneObject* second) : item1(first), item2(second) {}
};
