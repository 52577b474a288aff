/*
 * Turns a touch release into a call of the button's action. Awake hooks the release on a touch
 * area, adding one if the object has none; the hook checks that the pointer is still over the area
 * and calls Press. The two finders look through the scene's active objects by operation name, so a
 * button can be found and pressed without a touch.
 */
#include "game/ui/Button.h"

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "game/presentation/SoundAndMusic.h"

void Button::Awake() {
    TouchArea* area = GetComponent<TouchArea>();
    if (!area) area = gameObject()->AddComponent<TouchArea>();
    // The hook keeps a Ref instead of a bare pointer, since the button may be gone by the time the
    // touch is released.
    Ref<Button> self(this);
    area->onRelease = [self] {
        Button* button = self.get();
        if (!button || !button->isActiveAndEnabled()) return;
        Camera* camera = Camera::main();
        TouchArea* touch = button->GetComponent<TouchArea>();
        if (!camera || !touch) return;
        Vector3 world = camera->ScreenToWorldPoint(Input::mousePosition());
        if (touch->ContainsWorldPoint(world)) button->Press();
    };
}

void Button::Bind(ButtonBinding binding) {
    operation = std::move(binding.operation);
    action = std::move(binding.action);
}

void Button::Press() {
    if (playsMenuClick)
        if (SoundAndMusic* sounds = SoundAndMusic::Instance(); sounds && sounds->MenuClick) sounds->MenuClick->PlayAttachedSound(1, 1);
    if (action) action();
}

Button* Button::FindVisible(const std::string& operation) {
    std::vector<Button*> all = FindAllVisible(operation);
    return all.empty() ? nullptr : all.front();
}

std::vector<Button*> Button::FindAllVisible(const std::string& operation) {
    std::vector<Button*> found;
    if (Scene* scene = Scene::Current())
        scene->ForEachActiveObject([&](SceneObject* object) {
            if (auto* button = object->GetComponent<Button>(); button && button->enabled() && button->operation == operation)
                found.push_back(button);
        });
    return found;
}
