#pragma once
// Owns the switching of screens: which screen is active, the black fade and camera slide that
// cover a switch, the refresh of the arriving screen, the back key, and the game's start-up.
#include <cstdint>
#include <functional>

#include "engine/SceneObject.h"
#include "game/core/Direction.h"
#include "game/core/SingletonMono.h"

class NamesHolder;

class MenuManager : public SingletonMono<MenuManager> {
public:
    SceneObject* activeScreen = nullptr;
    int32_t chosenLevelID = 0;
    bool startingAnimationWasShown = false;
    Direction cameraMovementDirection = Direction::NULL_;
    // What shows the tutorial at the first battle; the scene sets it, so navigation knows no
    // screen's header.
    std::function<void()> showTutorialOnTheFirstGameStart;
    // Asked when the battle screen arrives: true when it rebuilt a battle saved by an earlier
    // launch there, which then goes on instead of a new level (and without the tutorial).
    std::function<bool()> arriveAtASavedBattle;

    void SwitchScreenToThis(SceneObject* screen, bool trueIfTransitionEffect, Direction cameraMovementDirection);
    // The screen switch of every button and gesture: to the screen of that registry field, with
    // the black fade unless `trueIfTransitionEffect` is false (a switch without it never slides).
    static void GoTo(SceneObject* NamesHolder::*screen, bool trueIfTransitionEffect = true,
                     Direction cameraMovementDirection = Direction::NULL_);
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
