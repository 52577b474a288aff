#pragma once
// Turns a vertical swipe on the menus into a switch between the main menu and the level
// selection, and a sideways one into a turn between the two level pages. Reads only the first
// touch, by its phase.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/core/Direction.h"

class NamesHolder;

class SwipeControl : public Component {
public:
    Vector2 startPos;
    Vector2 directionVector;
    SceneObject* debugText = nullptr;
    bool directionVectorChosen = false;
    bool swipeIsInProcess = false;

    Direction swipeDirection() const { return swipeDirection_; }
    // The direction a finished swipe names: NULL when it is shorter than 0.09 screen widths or
    // exactly diagonal.
    static Direction ClassifySwipe(Vector2 vector, float screenWidth);
    bool IsQuiet() const override;

protected:
    void Update() override;

private:
    void ActOnSwipe(Direction direction);
    void SwitchLevelPage(SceneObject* NamesHolder::*page, int storedPage, Direction cameraDirection);
    Direction swipeDirection_ = Direction::NULL_;
};
