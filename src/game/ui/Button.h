#pragma once
// A pressable control: a touch area that calls its operation when released over itself.
// `operation` names what it calls (PressPlayButton, ClickRestart, ...); the simulator finds
// buttons by it.
#include <functional>
#include <string>
#include <vector>

#include "engine/Input.h"

class Button : public Component {
public:
    std::string operation;
    std::function<void()> action;
    bool playsMenuClick = true;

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
