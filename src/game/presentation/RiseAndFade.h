#pragma once
// Floats its object up while fading every picture and text under it, then removes the object:
// the coin pop-up and the numbers shown over a struck or healed character.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class RiseAndFade : public Component {
public:
    float rise = 0.6f;      // units over the whole life
    float lifetime = 0.9f;  // seconds
    float holdFraction = 0.4f;  // fully visible for this part of the life
    bool IsQuiet() const override;
    void CatchUp() override;

protected:
    void Start() override;
    void ListClocks(FrameClocks& clocks) override;
    void Update() override;

private:
    void Show();
    float age_ = 0;
    Vector3 start_;
    std::vector<float> alphas_;
};
