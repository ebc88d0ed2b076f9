/*
 * Emits, moves and fades particles. OnFrame ages the live ones, drops the expired, then emits new
 * ones while playing; EmitDraw turns the survivors into quads offset from the object's transform.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/WorldQuad.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kRate = 20;        // particles a second
constexpr float kLifetime = 0.6f;  // seconds
constexpr float kSpeed = 1.2f;     // units a second
constexpr float kSize = 0.12f;

}  // namespace

void ParticleSystem::Play() {
    playing_ = true;
    played_ = 0;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::OnEnabled() {
    if (playOnEnable_) Play();
}

void ParticleSystem::OnFrame() {
    float dt = unscaled_ ? Time::UnscaledDelta() : Time::Delta();
    for (Particle& p : particles_) {
        p.age += dt;
        p.offset += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= kLifetime; });
    if (!playing_) return;
    played_ += dt;
    owed_ += kRate * dt;
    // Whole particles are paid out and the fraction carries over: with 0.02 s frames 0.4 is owed
    // each time, so the third frame emits one and keeps 0.2.
    for (; owed_ >= 1; owed_ -= 1) {
        // A cheap spread of directions; the look is a stand-in.
        seed_ = seed_ * 1664525u + 1013904223u;
        // The seed's top 24 bits over 2^24 give a fraction of a full turn, from 0 to just under 1.
        float angle = float(seed_ >> 8) / float(1u << 24) * 2 * std::numbers::pi_v<float>;
        particles_.push_back({{0, 0}, Vec2(std::cos(angle), std::sin(angle)) * kSpeed, 0});
    }
    if (!loop_ && played_ >= duration_) playing_ = false;
}

void ParticleSystem::EmitDraw(DrawList& list) const {
    for (const Particle& p : particles_) {
        Color c = color_;
        // OnFrame has removed expired particles, so this factor stays above 0; at 0.3 s it is 0.5.
        c.a *= 1 - p.age / kLifetime;
        DrawCommand& cmd = AddWorldQuad(list, GetTransform(), {kSize, kSize}, p.offset, c, nullptr);
        cmd.material = material_;
    }
}

}  // namespace eng
