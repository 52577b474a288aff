/*
 * Walks a random path from start towards finish, hands it to the object's LineRenderer, then
 * shifts and thins it each frame until the object is destroyed. DrawLightningFromHereToHere must
 * run first, as Update waits for the flag it sets. The order inside it matters too: the points are
 * made, then copied, and the shifts are sized by that copy.
 */
#include "game/presentation/Lightning.h"

#include <algorithm>

#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "game/presentation/EffectRandom.h"

void Lightning::DrawLightningFromHereToHere(Vector3 start, Vector3 finish, int32_t numberOfBreaksApprox) {
    animationTimer = 0;
    currentLineThickness = initialLineThickness;
    startPoint = {start.x, start.y, zPosition};
    endPoint = {finish.x, finish.y, zPosition};
    // At least 1, because the path's length is divided by this number.
    approximateNumberOfBreakPoints = std::max<int32_t>(numberOfBreaksApprox, 1);
    CreateLightningPointsList();
    coordinatesArray = listOfPoints;
    CreateShiftArray();
    GiveTheLinePoints();
    animationShowing = true;
}

void Lightning::CreateLightningPointsList() {
    listOfPoints.clear();
    listOfPoints.push_back(startPoint);
    Vector3 p = startPoint;
    averageLineLength = Vector3::Distance(endPoint, startPoint) / static_cast<float>(approximateNumberOfBreakPoints);
    // Start and finish coincide, so there is no direction to walk in and the list keeps its single
    // point.
    if (averageLineLength <= 0) return;
    for (int added = 0; added < kMaxPoints; ++added) {
        Vector3 d = (endPoint - p).normalized();
        Vector3 side = EffectRandom::value() < 0.5f ? Vector3(d.y, -d.x, 0) : Vector3(-d.y, d.x, 0);
        // Halfway between straight ahead and sideways, so the blend below bends each step by 0 to
        // 45 degrees to one side.
        Vector3 w = (d + side).normalized();
        float t = EffectRandom::value();
        Vector3 u = (w * t + d * (1 - t)).normalized();
        // Steps are 0.5 to 1.5 times the average: a distance of 5 with 5 breaks gives an average
        // of 1 and steps of 0.5 to 1.5. The walk stops within one average length of the finish, or
        // at kMaxPoints.
        p = p + u * (averageLineLength * (EffectRandom::value() + 0.5f));
        listOfPoints.push_back({p.x, p.y, zPosition});
        if (Vector3::Distance(p, endPoint) < averageLineLength) break;
    }
}

void Lightning::CreateShiftArray() {
    Vector3 common = Vector3(EffectRandom::value() - 0.5f, EffectRandom::value() - 0.5f, 0).normalized();
    shiftArray.clear();
    for (size_t i = 0; i < coordinatesArray.size(); ++i) {
        Vector3 own = Vector3(EffectRandom::value() - 0.5f, EffectRandom::value() - 0.5f, 0).normalized();
        // Blends each point's own direction with one shared by the bolt: near 0 it drifts alone,
        // near 1 with the rest.
        float k = std::clamp(EffectRandom::value(), 0.0f, 1.0f);
        shiftArray.push_back((own + (common - own) * k).normalized());
    }
}

void Lightning::GiveTheLinePoints() {
    if (auto* line = gameObject()->GetComponent<LineRenderer>()) {
        line->positions = coordinatesArray;
        line->startWidth = line->endWidth = currentLineThickness;
    }
}

void Lightning::Update() {
    if (!animationShowing) return;
    float dt = Time::deltaTime();
    animationTimer += dt;
    currentLineThickness -= initialLineThickness / timeForLineDisappearAnimation * dt;
    // The width falls evenly, so with the default 1 s the bolt goes after about 0.99 s.
    if (currentLineThickness < initialLineThickness * 0.01f) {
        animationShowing = false;
        Destroy(gameObject());
        return;
    }
    if (currentLineThickness < 0) currentLineThickness = 0;
    // Longer bolts drift faster; the ends stay where they are.
    float speed = Vector3::Distance(endPoint, startPoint) / 20.0f;
    if (coordinatesArray.size() >= 3)
        for (size_t i = 1; i + 1 < coordinatesArray.size() && i < shiftArray.size(); ++i)
            coordinatesArray[i] += shiftArray[i] * (dt * speed);
    GiveTheLinePoints();
}
