#pragma once
// Owns the switching of screens: which screen is active, the black fade and camera slide that
// cover a switch, the refresh of the arriving screen, the back key, and the game's start-up.
#include <cstdint>
#include <functional>

#include "engine/SceneObject.h"
#include "game/core/Direction.h"
#include "game/core/SingletonMono.h"

class MenuManager : public SingletonMono<MenuManager> {
public:
    SceneObject* activeScreen = nullptr;
    int32_t chosenLevelID = 0;
    bool startingAnimationWasShown = false;
    Direction cameraMovementDirection = Direction::NULL_;
    // The tutorial's overlay, switched off with the screens, and what shows and hides it; the
    // scene sets them, so navigation knows no screen's header.
    SceneObject* mainTutorialPanel = nullptr;
    std::function<void()> showTutorialOnTheFirstGameStart;
    std::function<void()> hideMainTutorial;

    void SwitchScreenToThis(SceneObject* screen, bool trueIfTransitionEffect, Direction cameraMovementDirection);
    void SceneTransitionFinished();
    // True while a faded switch has not reached its middle.
    bool transitionRunning() const { return transitionRunning_; }
    bool IsQuiet() const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void TurnOffAllScreens();
    void BackOrEscapeButtonPress();
    void ArriveAtTheMainMenu();
    void ArriveAtTheBattle();
    bool transitionRunning_ = false;
};

// On the black overlay: the transition clips call it at full black.
class BlackObjectForTransitions : public Component {
public:
    void TransitionAnimationIsInTheMiddle();
};
