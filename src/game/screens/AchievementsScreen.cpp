/*
 * Builds the achievements list from a row template and scrolls it while it is dragged.
 * RefreshScreen replaces the rows and puts the list back at its top position. From then on Update
 * moves the holder each frame through SpringScroll, using the pressed state and touch position
 * that the mouse handlers record. The list's current height is the state that refreshing and
 * scrolling share.
 */
#include "game/screens/AchievementsScreen.h"

#include <algorithm>

#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/presentation/NamesHolder.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/presentation/ScreenParameters.h"
#include "game/progression/AchievementData.h"
#include "game/screens/AchievementMenuElement.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenAnchor.h"
#include "game/ui/SpringScroll.h"

namespace {
// Both distances being 0 is taken to mean that they have not been measured yet; a measured screen
// keeps its values.
void EnsureScreenParameters() {
    if (ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints == 0 &&
        ScreenParameters::distanceFromTheCenterOfTheScreenToTheBottomOfSafeAreaInWorldPoints == 0)
        ScreenParameters::Initialize();
}
float Top() { return ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints; }
// The bottom bar keeps clear of a phone's home indicator, as every other screen's does.
float Bottom() { return ScreenAnchor::SafeBottom(); }
}  // namespace

void AchievementsScreen::RefreshScreen() {
    // Old rows are destroyed and the list cleared before new ones are made, so refreshing again
    // doesn't double them.
    for (SceneObject* row : listOfAchievements)
        if (row) Destroy(row);
    listOfAchievements.clear();

    PrefabsAndTextures* prefabs = PrefabsAndTextures::Instance();
    const Template* rowTemplate = prefabs ? prefabs->GetAchievementMenuElementPrefab() : nullptr;
    if (!rowTemplate) {
        Log::Write("ERROR! no achievement row template; the achievements list stays empty");
    } else {
        for (int32_t id = 0; id < AchievementData::numberOfAchievements; ++id) {
            SceneObject* row = Instantiate(rowTemplate, achievementsHolder);
            if (!row) continue;
            listOfAchievements.push_back(row);
            // Rows go downwards from the holder's origin: ID 0 at -firstRowOffset, and each later
            // one rowHeight lower.
            row->localPosition = {0, -rowHeight * static_cast<float>(id) - firstRowOffset, 0};
            if (auto* element = row->GetComponent<AchievementMenuElement>())
                element->ShowAchievementWithThisID(id);
            else
                Log::Write("ERROR! the achievement row template has no AchievementMenuElement");
        }
    }

    EnsureScreenParameters();
    // Bottom() is a distance from the centre, so it is subtracted: the bar sits 0.2 above the safe
    // area's lower edge.
    if (backButtonHolder) backButtonHolder->localPosition = {0, 0.2f - Bottom(), -1};
    // This is the same 0.2 below the safe top that MoveAchievementsList passes to the scroll, so a
    // refreshed list starts at that limit. Change both together.
    currentYPositionOfTheAchievementsRectangleInWorldPoints = Top() - 0.2f;
    if (achievementsAndTitleHolder) achievementsAndTitleHolder->localPosition = {0, currentYPositionOfTheAchievementsRectangleInWorldPoints, 5};
}

void AchievementsScreen::Update() { MoveAchievementsList(Time::deltaTime()); }

void AchievementsScreen::MoveAchievementsList(float frameTime) {
    // The limits are worked out anew on each call, so a changed safe area or row count counts from
    // the next frame. The content length is the first row's offset plus one rowHeight per row,
    // matching how RefreshScreen spaces them.
    const SpringScroll scroll{Top() - 0.2f, 1.4f - Bottom(),
                              firstRowOffset + rowHeight * static_cast<float>(listOfAchievements.size()), springSpeed};
    // A reference, so the step's result is stored in the field and the next frame continues from
    // it.
    float& y = currentYPositionOfTheAchievementsRectangleInWorldPoints;
    y = scroll.Step(y, frameTime, isMovingAchievementsUpOrDown, initialTouchPosition);
    if (achievementsAndTitleHolder) achievementsAndTitleHolder->localPosition = {0, y, 5};
}

void AchievementsScreen::MouseDownOnBigItemsColldier() {
    // The press position is recorded with the flag, giving the scroll a starting point for the
    // drag; releasing only clears the flag, and Update goes on stepping the list.
    isMovingAchievementsUpOrDown = true;
    initialTouchPosition = Input::mousePosition();
}

void AchievementsScreen::MouseUpOnBigItemsCollider() { isMovingAchievementsUpOrDown = false; }

// The button itself plays the menu click.
void AchievementsScreen::BackButtonPressed() {
    MenuManager::GoTo(&NamesHolder::mainMenuScreen);
}
