// A particle effect, drawn as a placeholder: while playing it gives off
// small tinted quads that drift outwards and fade over their lifetime, on
// scaled time (or unscaled, to go on while the game is paused). Stop ends
// the emission and lets the live particles finish; Clear removes them at once.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace eng {

class DrawList;

class ParticleSystem : public Component {
public:
    void Play();
    void Stop();
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return playing_; }
    // Playing or with particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return int(particles_.size()); }

    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool on) { playOnEnable_ = on; }
    // Seconds one play emits for (looping plays go on until stopped).
    float Duration() const { return duration_; }
    void SetDuration(float s) { duration_ = s; }
    bool Loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    const MaterialRef& GetMaterial() const { return material_; }
    void SetMaterial(MaterialRef m) { material_ = std::move(m); }
    int SortingOrder() const { return order_; }
    bool UnscaledTime() const { return unscaled_; }
    void SetUnscaledTime(bool on) { unscaled_ = on; }
    void SetSortingOrder(int order) { order_ = order; }

    void EmitDraw(DrawList& list) const;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    struct Particle {
        Vec2 offset;
        Vec2 velocity;
        float age;
    };
    bool playing_ = false;
    bool playOnEnable_ = false;
    float duration_ = 1;
    bool loop_ = false;
    bool unscaled_ = false;
    float played_ = 0;
    float owed_ = 0;
    unsigned seed_ = 1;
    Color color_{1, 0.9f, 0.5f, 1};
    MaterialRef material_;
    int order_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace eng
