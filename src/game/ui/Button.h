#pragma once
// A pressable control: a touch area that calls its operation when released over itself.
// `operation` names what it calls (PressPlayButton, ClickRestart, ...); the simulator finds
// buttons by it.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Input.h"
#include "engine/Object.h"

// What a button calls, together with the operation name the simulator presses it by, so that the
// two cannot drift apart. Made with GLOAMVAT_OPERATION(component, Operation), which names the
// binding after the handler it calls; for the few buttons whose operation is named for another
// component's handler (or calls one with an argument), with an explicit name and action.
struct ButtonBinding {
    std::string operation;
    std::function<void()> action;
};

// Calls `handler` on `component` for as long as the component lives.
template <class Component_, class Owner>
ButtonBinding BindOperation(const char* operation, Component_* component, void (Owner::*handler)()) {
    static_assert(std::is_base_of_v<Owner, Component_>, "the handler belongs to another class");
    Ref<Component_> target(component);
    return {operation, [target, handler] {
                if (Component_* c = target.get()) (c->*handler)();
            }};
}

// Calls `handler` on the single instance of its class as it is when the button is pressed (for a
// button built before the component it calls).
template <class Singleton>
ButtonBinding BindSingletonOperation(const char* operation, void (Singleton::*handler)()) {
    return {operation, [handler] {
                if (Singleton* s = Singleton::Instance()) (s->*handler)();
            }};
}

#define GLOAMVAT_OPERATION(component, Operation) \
    BindOperation(#Operation, (component), &std::remove_pointer_t<decltype(component)>::Operation)
#define GLOAMVAT_SINGLETON_OPERATION(Class, Operation) \
    BindSingletonOperation<Class>(#Operation, &Class::Operation)

class Button : public Component {
public:
    std::string operation;
    std::function<void()> action;
    bool playsMenuClick = true;

    // Names the button's operation and what it calls, in one step.
    void Bind(ButtonBinding binding);

    // Plays the click (where the control does) and calls the operation.
    void Press();
    // The visible button bound to that operation, or null.
    static Button* FindVisible(const std::string& operation);
    // Every visible button bound to that operation, in scene order (a list's order, for rows
    // built one after the other).
    static std::vector<Button*> FindAllVisible(const std::string& operation);

protected:
    void Awake() override;
};
