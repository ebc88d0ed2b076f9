/*
 * Passes a component's timer, routine and activation requests on to SceneRuntime, handing over the
 * component itself where the request concerns it. Only the enabled flag and the table of named
 * callables change here. A callable has to be registered under its name before a delayed or
 * repeating call asks for it.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace eng {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    // Without this return, setting the same value again would trigger another activation refresh.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SceneRuntime::RefreshActivation(*this);
}

// A component without an owner reads as inactive here, whereas GetTransform needs the owner to be
// set.
bool Component::ActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::RegisterMethod(std::string name, std::function<void()> fn) {
    // Registering a name again replaces its callable.
    methods_[std::move(name)] = std::move(fn);
}

void Component::CallLater(std::string_view name, float delay) { SceneRuntime::AddCall(*this, name, delay, 0, false); }

void Component::CallRepeating(std::string_view name, float delay, float period) {
    SceneRuntime::AddCall(*this, name, delay, period, true);
}

void Component::CancelCalls(std::string_view name) { SceneRuntime::CancelCalls(*this, name, false); }
void Component::CancelAllCalls() { SceneRuntime::CancelCalls(*this, {}, true); }
bool Component::IsCalling(std::string_view name) const { return SceneRuntime::HasCall(*this, name, false); }
bool Component::IsCallingAny() const { return SceneRuntime::HasCall(*this, {}, true); }

RoutineHandle Component::StartRoutine(Routine routine) { return SceneRuntime::StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(const RoutineHandle& handle) { SceneRuntime::StopRoutine(handle); }
void Component::StopAllRoutines() { SceneRuntime::StopRoutines(*this); }

}  // namespace eng
