/*
 * Follows one touch across frames: Began stores where it started, Moved keeps the vector from
 * there to the finger, and Ended marks that vector as ready. The same Update call then classifies
 * it and hands the direction to ActOnSwipe, which picks a screen change by the active screen. The
 * fields carry the state between calls, so the phases must arrive in order.
 */
#include "game/ui/SwipeControl.h"

#include <cmath>

#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "game/presentation/NamesHolder.h"
#include "game/ui/MenuManager.h"

Direction SwipeControl::ClassifySwipe(Vector2 vector, float screenWidth) {
    // Both axes are measured against the width, so a vertical swipe needs the same pixel length as
    // a sideways one: at width 1000 a drag of 80 gives 0.08 and names no direction.
    if (vector.magnitude() / screenWidth < 0.09f) return Direction::NULL_;
    if (std::fabs(vector.x) > std::fabs(vector.y)) return vector.x > 0 ? Direction::RIGHT : Direction::LEFT;
    if (std::fabs(vector.x) < std::fabs(vector.y)) return vector.y > 0 ? Direction::UP : Direction::DOWN;
    return Direction::NULL_;
}

void SwipeControl::Update() {
    if (IsQuiet()) return;
    Vector2 position{Input::mousePosition().x, Input::mousePosition().y};
    float width = static_cast<float>(Screen::width());
    float height = static_cast<float>(Screen::height());
    switch (Input::firstTouchPhase()) {
        case TouchPhase::Began:
            startPos = position;
            directionVectorChosen = false;
            break;
        case TouchPhase::Moved:
            directionVector = position - startPos;
            if (directionVector.magnitude() / width > 0.09f) swipeIsInProcess = true;
            break;
        case TouchPhase::Ended:
            swipeIsInProcess = false;
            // Only the start point counts: at height 1000 it must lie strictly between 100 and
            // 900, or the swipe is dropped.
            if (startPos.y > 0.1f * height && startPos.y < 0.9f * height) directionVectorChosen = true;
            break;
        default: break;
    }
    if (!directionVectorChosen) return;
    swipeDirection_ = ClassifySwipe(directionVector, width);
    ActOnSwipe(swipeDirection_);
    directionVectorChosen = false;
    directionVector = {0, 0};
}

// Quiet while no finger is on the screen.
bool SwipeControl::IsQuiet() const { return Input::touchCount() == 0 && Input::firstTouchPhase() == TouchPhase::None; }

void SwipeControl::ActOnSwipe(Direction direction) {
    MenuManager* menus = MenuManager::Instance();
    NamesHolder* names = NamesHolder::Instance();
    if (!menus || !names) return;
    // The camera direction passed on is the opposite of the swipe's, and at most one branch runs
    // per swipe.
    if (direction == Direction::UP && menus->activeScreen == names->mainMenuScreen)
        MenuManager::GoTo(&NamesHolder::levelSelectionScreen, true, Direction::DOWN);
    else if (direction == Direction::DOWN && menus->activeScreen == names->levelSelectionScreen)
        MenuManager::GoTo(&NamesHolder::mainMenuScreen, true, Direction::UP);
    // Sideways between the two level pages, remembering the page as its buttons do.
    else if (direction == Direction::LEFT && menus->activeScreen == names->levelSelectionScreen)
        SwitchLevelPage(&NamesHolder::levelSelectionScreen2, 1, Direction::RIGHT);
    else if (direction == Direction::RIGHT && menus->activeScreen == names->levelSelectionScreen2)
        SwitchLevelPage(&NamesHolder::levelSelectionScreen, 0, Direction::LEFT);
}

void SwipeControl::SwitchLevelPage(SceneObject* NamesHolder::*page, int storedPage,
                                   Direction cameraDirection) {
    // The page number is stored and saved before the switch is requested.
    Preferences::SetInt("lastDungeonScreen", storedPage);
    Preferences::Save();
    MenuManager::GoTo(page, true, cameraDirection);
}
