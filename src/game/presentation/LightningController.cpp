/*
 * Starts each bolt of a volley as its own routine, which copies the lightning template, colours
 * its line and has its Lightning component draw the path. The template is fetched on first use and
 * kept.
 */
#include "game/presentation/LightningController.h"

#include "engine/Log.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "game/presentation/EffectRandom.h"
#include "game/presentation/Lightning.h"
#include "game/presentation/PrefabsAndTextures.h"

void LightningController::Initiate() {
    if (PrefabsAndTextures* pictures = PrefabsAndTextures::Instance()) lightningPrefab = pictures->GetLightningPrefab();
    isInitiated = true;
}

void LightningController::FireLightningsFromHereToHere(Vector3 startPoint, Vector3 endPoint, bool trueIfBlieFalseIfGold) {
    if (!isInitiated || !lightningPrefab) Initiate();
    // The bolts share one colour, as copies of one template's line material do.
    Color colour = trueIfBlieFalseIfGold ? Blue() : Gold();
    // One draw decides both optional bolts: 0.95 gives two in all, 0.5 gives three and 0.2 gives
    // four, counting the late one.
    float r = EffectRandom::value();
    lastVolleySize = 0;
    auto fire = [&](float delay) {
        ++lastVolleySize;
        StartRoutine(FireOneBolt(delay, startPoint, endPoint, colour));
    };
    fire(0);
    if (r < 0.9f) fire(0);
    if (r < 0.3f) fire(0);
    fire(0.17f);
}

Routine LightningController::FireOneBolt(float delay, Vector3 startPoint, Vector3 endPoint, Color colour) {
    if (delay > 0) co_await WaitForSeconds(delay);
    // Tried again here because the template may still have been unavailable when the volley was
    // fired.
    if (!lightningPrefab) Initiate();
    if (!lightningPrefab) {
        Log::Write("ERROR: failed to load lightning prefab");
        co_return;
    }
    SceneObject* bolt = Instantiate(lightningPrefab);
    if (!bolt) co_return;
    if (auto* line = bolt->GetComponent<LineRenderer>()) line->startColor = line->endColor = colour;
    // Every bolt gets the same ends; the random path drawn for each is what sets them apart.
    if (auto* lightning = bolt->GetComponent<Lightning>()) lightning->DrawLightningFromHereToHere(startPoint, endPoint, 5);
}
