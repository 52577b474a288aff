#pragma once
// What can be drawn: sprites, text meshes, lines and simple particles. Drawing order: sorting
// order, then z (larger z further away, drawn first), then scene order.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

class SpriteRenderer : public Component {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };

// A text drawn in the world. Its line height in world units is fontSize x characterSize.
class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::White();
    int fontSize = 32;
    float characterSize = 0.01f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    float lineSpacing = 1;
    int sortingOrder = 0;
    // Which font the back end uses (an index into its font list; languages pick theirs).
    int fontIndex = 0;
    float lineHeightInUnits() const { return static_cast<float>(fontSize) * characterSize; }
};

class LineRenderer : public Component {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.05f;
    float endWidth = 0.05f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    int sortingOrder = 0;
};

// A burst emitter: Emit() throws particles out from the object's position; they fall, fade and die.
// With playOnEnable the burst comes on the first frame after it is enabled, so that a copied
// template is placed before it emits.
class ParticleEmitter : public Component {
public:
    Color startColor = Color::White();
    float startSize = 0.12f;
    float startSpeed = 2.0f;
    float startLifetime = 0.6f;
    float gravity = 3.0f;
    int burstCount = 12;
    bool playOnEnable = true;
    int sortingOrder = 10;

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        Color color;
    };
    void Emit(int count);
    void Play() { Emit(burstCount); }
    const std::vector<Particle>& particles() const { return particles_; }
    bool IsQuiet() const override { return !pendingBurst_; }

protected:
    void OnEnable() override;
    void ListClocks(FrameClocks& clocks) override;
    void Update() override;

private:
    void Advance(float deltaTime);
    std::vector<Particle> particles_;
    bool pendingBurst_ = false;
};
