#include "engine/Renderers.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/Scene.h"

void ParticleEmitter::OnEnable() {
    // Drops leftovers of an earlier activation, so re-enabling starts afresh.
    particles_.clear();
    pendingBurst_ = playOnEnable;
}

void ParticleEmitter::Emit(int count) {
    Vector3 origin = gameObject()->position();
    // Cosmetic only: draws from its own sequence so effects never change the game's dice. The
    // sequence begins anew with every scene, so a game started twice in one process (a replay
    // beside the battle it replays, a test after another) throws the same particles.
    static uint32_t state = 12345;
    static uint64_t sequenceOfScene = Scene::Generation();
    if (sequenceOfScene != Scene::Generation()) {
        sequenceOfScene = Scene::Generation();
        state = 12345;
    }
    for (int i = 0; i < count; ++i) {
        auto next = [&] {
            state = state * 1664525u + 1013904223u;
            return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
        };
        float angle = next() * 6.2831853f;
        float speed = startSpeed * (0.5f + next());
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
        p.lifetime = startLifetime * (0.7f + 0.6f * next());
        p.size = startSize * (0.7f + 0.6f * next());
        p.color = startColor;
        particles_.push_back(p);
    }
}

// Particles only fly and fade, with the frame time, frame by frame (in a jump too); the frame of
// a burst only emits.
void ParticleEmitter::ListClocks(FrameClocks& clocks) {
    if (pendingBurst_ || particles_.empty()) return;
    clocks.Advance(*this, [](Component& emitter, float deltaTime) { static_cast<ParticleEmitter&>(emitter).Advance(deltaTime); });
}

void ParticleEmitter::Update() {
    if (!pendingBurst_) return;
    pendingBurst_ = false;
    Play();
}

void ParticleEmitter::Advance(float dt) {
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        // Fades linearly: at age 0.3 of a 0.6 lifetime, alpha is half the start colour's.
        p.color.a = startColor.a * std::max(0.0f, 1.0f - p.age / p.lifetime);
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
}
