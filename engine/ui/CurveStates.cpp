/*
 * Plays named curve poses on one object. Play finds a state by name, stores that name and the
 * time, and applies the pose; OnFrame looks the stored name up again, advances the time and goes
 * through the same Apply. Because a name is kept and not a pointer, AddState may replace or move
 * states while one is playing.
 */
#include "engine/ui/CurveStates.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/RectNode.h"

#include <algorithm>
#include <cmath>

namespace eng {

int CurveStates::AddLayer() {
    layers_.emplace_back();
    return int(layers_.size()) - 1;
}

void CurveStates::AddState(int layer, CurveState state) {
    if (layer < 0) layer = 0;
    // Any gap is filled with empty layers: layer 3 on an empty list makes layers 0 to 3.
    if (int(layers_.size()) <= layer) layers_.resize(layer + 1);
    auto& states = layers_[layer];
    auto same = std::find_if(states.begin(), states.end(), [&](const CurveState& s) { return s.name == state.name; });
    if (same != states.end())
        *same = std::move(state);
    else
        states.push_back(std::move(state));
}

int CurveStates::LayerOf(std::string_view name) const {
    for (std::size_t l = 0; l < layers_.size(); ++l)
        for (const CurveState& s : layers_[l])
            if (s.name == name) return int(l);
    return -1;
}

const CurveState* CurveStates::Find(std::string_view name) const {
    const int layer = LayerOf(name);
    if (layer < 0) return nullptr;
    for (const CurveState& s : layers_[layer])
        if (s.name == name) return &s;
    return nullptr;
}

bool CurveStates::Play(std::string_view name, float time) {
    const CurveState* state = Find(name);
    if (!state) return false;
    current_ = state->name;
    // NaN or infinity becomes 0; a finite time is not clamped here.
    time_ = std::isfinite(time) ? time : 0;
    Apply(*state, time_);
    return true;
}

void CurveStates::OnFrame() {
    // At speed 0 the pose is not applied again, so a position set by other code after Play stays.
    if (speed_ == 0 || current_.empty()) return;
    const CurveState* state = Find(current_);
    if (!state) return;
    // Time runs as a fraction of the state: with length 2, speed 1 and a frame of 0.5 s it moves
    // by 0.25. A length of 0 or less counts as 1, which keeps the division valid.
    const float length = state->length > 0 ? state->length : 1;
    time_ += Time::Delta() * speed_ / length;
    // Subtracting the floor wraps both ways: 1.25 becomes 0.25 and, at negative speed, -0.25
    // becomes 0.75.
    if (state->loop)
        time_ -= std::floor(time_);
    else
        time_ = std::clamp(time_, 0.0f, 1.0f);
    Apply(*state, time_);
}

void CurveStates::Apply(const CurveState& state, float time) {
    if (!state.x.Empty() || !state.y.Empty()) {
        if (RectNode* rect = GetComp<RectNode>()) {
            // Starts from the present position so that an axis with an empty curve keeps its
            // value.
            Vec2 at = rect->AnchoredPosition();
            if (!state.x.Empty()) at.x = state.x.At(time);
            if (!state.y.Empty()) at.y = state.y.At(time);
            rect->SetAnchoredPosition(at);
        } else {
            Vec3 at = GetTransform().LocalPosition();
            if (!state.x.Empty()) at.x = state.x.At(time);
            if (!state.y.Empty()) at.y = state.y.At(time);
            GetTransform().SetLocalPosition(at);
        }
    }
    if (!state.scale.Empty()) GetTransform().SetLocalScale(Vec3(state.scale.At(time)));
    if (!state.alpha.Empty()) {
        FadeGroup* group = GetComp<FadeGroup>();
        if (!group) group = Owner().AddComp<FadeGroup>();
        group->SetAlpha(std::clamp(state.alpha.At(time), 0.0f, 1.0f));
    }
}

}  // namespace eng
