/*
 * Builds a switched-off top-level screen with the dungeon wall behind it and one back button in a
 * group held to the bottom edge. The screen's component is added first, because the button is
 * bound to an operation on it.
 */
#include "game/scene/LoadGameScreenBuilding.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/scene/MenuBuilding.h"
#include "game/screens/LoadGameOrStartNewScreen.h"
#include "game/ui/Button.h"
#include "game/ui/ScreenAnchor.h"

void BuildLoadGameOrStartNewScreen() {
    SceneObject* screen = NewSceneObject("Load Game Or Start New Screen");
    auto* component = screen->AddComponent<LoadGameOrStartNewScreen>();
    menu_building::ScreenBackground(screen);
    SceneObject* bottom = NewSceneObject("Bottom", screen);
    auto* anchor = bottom->AddComponent<ScreenAnchor>();
    anchor->edge = ScreenAnchor::Edge::bottom;
    // The edge is chosen before Place is called, so that the group is placed by the bottom edge.
    anchor->Place();
    SceneObject* back =
        menu_building::ActionButton(bottom, "Back Button", GLOAMVAT_OPERATION(component, BackButtonPressed),
                                    {0, 0.4f, 0}, {1.4f, 0.4f}, "back");
    // The screen's operation plays the click itself.
    if (auto* button = back->GetComponent<Button>()) button->playsMenuClick = false;
    screen->SetActive(false);
}
