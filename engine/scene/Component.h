// A component: behaviour attached to a scene object. Hooks run in this order:
// OnCreate when added (at once), OnEnabled when it becomes active and enabled,
// OnFirstFrame before its first OnFrame, then OnFrame and OnLateFrame each
// frame while active and enabled, OnDisabled when it stops being so, OnDestroyed
// when it (or its object) is really destroyed, OnQuit when the app quits.
//
// OnCreate runs while the component is added, except inside a template build
// (Templates::Instantiate), where the creation steps of all its components run
// once the whole clone is built and placed, in the order they were added.
//
// Per-frame steps run in the order the components were created. A component
// added during a frame gets its OnFirstFrame in the next frame at the latest.
// Once Destroy is requested (for it or an object above it), or it is destroyed
// at once, it gets no further steps; it stays readable until the end of the
// frame (Destroy) or reads absent at once (DestroyNow).
//
// Delayed and repeating calls go by method name: register a callable once
// with RegisterMethod, then CallLater / CallRepeating it on scaled time. They
// keep running while the component is disabled or its object inactive (as
// timers do), and end when it is destroyed. Routines (Routine.h) started here
// stop when this component is destroyed or its object deactivated.
#pragma once

#include "engine/scene/Object.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {

class SceneObject;
class Transform;
class Routine;
class RoutineHandle;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool ActiveAndEnabled() const;

    // Lookups on the owner (see SceneObject).
    template <class T>
    T* GetComp() const;
    template <class T>
    T* GetCompInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetCompInParent() const;

    // --- calls by method name, on scaled time --------------------------------
    void RegisterMethod(std::string name, std::function<void()> fn);
    // Runs `name` once after `delay` scaled seconds (0: on the next call pass).
    // An unregistered name is an error on the log and schedules nothing.
    void CallLater(std::string_view name, float delay);
    // Runs `name` after `delay`, then every `period`; a period shorter than a
    // frame runs once per frame. Nothing runs while the time scale is 0.
    void CallRepeating(std::string_view name, float delay, float period);
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool IsCalling(std::string_view name) const;
    bool IsCallingAny() const;

    // --- routines --------------------------------------------------------------
    // Runs the routine at once up to its first wait. Refused (error line, stale
    // handle) while the object is inactive or the component is being destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDestroyed() {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class SceneRuntime;  // the frame loop's internals
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enabledFired_ = false;
    bool destroyPending_ = false;
    bool dying_ = false;
    std::map<std::string, std::function<void()>, std::less<>> methods_;
};

}  // namespace eng
