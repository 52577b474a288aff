/*
 * Positions an object relative to the safe area and repositions it when that area moves. Place
 * stores the distances it used, and IsQuiet compares them with fresh ones, so Update acts on a
 * difference. Both go through Measure, which recomputes the shared ScreenParameters when the
 * window, safe area or camera size has changed.
 */
#include "game/ui/ScreenAnchor.h"

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "game/presentation/ScreenParameters.h"

namespace {
// The measures follow the camera and the window; they are read afresh whenever either changed.
void Measure() {
    static int width = 0, height = 0;
    static float size = 0;
    static Rect safe{};
    Camera* camera = Camera::main();
    float orthographic = camera ? camera->orthographicSize : 0;
    Rect area = Screen::safeArea();
    // The last condition forces a new measurement for as long as the pixel scale is not positive.
    if (width == Screen::width() && height == Screen::height() && size == orthographic && safe.x == area.x &&
        safe.y == area.y && safe.width == area.width && safe.height == area.height &&
        ScreenParameters::numberOfPixelsInOneWorldPoint > 0)
        return;
    width = Screen::width();
    height = Screen::height();
    size = orthographic;
    safe = area;
    ScreenParameters::Initialize();
}
}  // namespace

float ScreenAnchor::SafeTop() {
    Measure();
    return ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints;
}

float ScreenAnchor::SafeBottom() {
    Measure();
    float perUnit = ScreenParameters::numberOfPixelsInOneWorldPoint;
    // Converts the inset from pixels to world units: 100 pixels at 100 per unit is 1, so a screen
    // bottom 5 units down gives a safe bottom of 4.
    float inset = perUnit > 0 ? ScreenParameters::distanceFromBottomOfTheScreenToTheBottomOfSafeAreaInPixels / perUnit : 0;
    if (inset < 0) inset = 0;
    return ScreenParameters::distanceFromTheCenterOfTheScreenToTheBottomOfTheScreenInWorldPoints - inset;
}

void ScreenAnchor::Place() {
    // A later change of edge or offset does not alter these two values, so it needs its own call
    // to Place.
    placedTop_ = SafeTop();
    placedBottom_ = SafeBottom();
    Vector3 position = gameObject()->localPosition;
    switch (edge) {
        case Edge::top: position.y = placedTop_ - offset; break;
        case Edge::bottom: position.y = -placedBottom_ + offset; break;
        // With the top at 4 and the bottom at 5, the middle lies at -0.5, and the offset is added
        // to that.
        case Edge::centre: position.y = (placedTop_ - placedBottom_) / 2 + offset; break;
    }
    gameObject()->localPosition = position;
}

void ScreenAnchor::OnEnable() { Place(); }

void ScreenAnchor::Update() {
    if (!IsQuiet()) Place();
}

// Quiet while the safe area is the one it was placed for.
bool ScreenAnchor::IsQuiet() const { return SafeTop() == placedTop_ && SafeBottom() == placedBottom_; }
