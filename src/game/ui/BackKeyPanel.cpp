/*
 * Finds the open panel with the highest order among the scene's active objects, and runs its close
 * button's action for the back key.
 */
#include "game/ui/BackKeyPanel.h"

#include "engine/Scene.h"
#include "game/ui/Button.h"

void BackKeyPanel::PressBack() {
    if (Button* button = closeButton.get(); button && button->action) button->action();
}

BackKeyPanel* BackKeyPanel::TopmostOpen() {
    BackKeyPanel* topmost = nullptr;
    if (Scene* scene = Scene::Current())
        scene->ForEachActiveObject([&](SceneObject* object) {
            // With >= a later panel of equal order replaces the earlier one: orders 5, 7, 7 in
            // scene order give the last.
            if (auto* panel = object->GetComponent<BackKeyPanel>();
                panel && panel->enabled() && (!topmost || panel->order >= topmost->order))
                topmost = panel;
        });
    return topmost;
}

BackKeyPanel* BackKeyPanel::Attach(SceneObject* panel, int order, SceneObject* closeButton) {
    if (!panel) return nullptr;
    auto* back = panel->AddComponent<BackKeyPanel>();
    back->order = order;
    if (closeButton) back->closeButton = Ref<Button>(closeButton->GetComponent<Button>());
    return back;
}
