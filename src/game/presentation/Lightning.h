#pragma once
// One lightning bolt: a zig-zag line from near its start to near its end that drifts and thins
// out, then removes its object. Lives on the lightning template with a LineRenderer.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class Lightning : public Component {
public:
    float initialLineThickness = 0.15f;
    float timeForLineDisappearAnimation = 1;
    float zPosition = -0.5f;
    Vector3 startPoint, endPoint;
    int32_t approximateNumberOfBreakPoints = 5;
    std::vector<Vector3> listOfPoints;
    std::vector<Vector3> coordinatesArray;
    std::vector<Vector3> shiftArray;
    float averageLineLength = 0;
    float animationTimer = 0;
    bool animationShowing = false;
    float currentLineThickness = 0;

    void DrawLightningFromHereToHere(Vector3 start, Vector3 finish, int32_t numberOfBreaksApprox);
    void CreateLightningPointsList();
    void CreateShiftArray();

    static constexpr int kMaxPoints = 100;

protected:
    void Update() override;

private:
    void GiveTheLinePoints();
};
