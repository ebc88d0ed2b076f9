// The scene system's internals: who owns the objects, the component list in
// creation order, delayed calls, running routines, deferred destroys and the
// pending scene load. Only engine/scene uses this header.
#pragma once

#include "engine/scene/Routine.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class Component;
class SceneObject;
class Scene;
struct SceneLoad;
struct Life;

class SceneRuntime {
public:
    // --- ownership ---------------------------------------------------------------
    static SceneObject* NewObject(std::string name, SceneObject* parent, bool hidden);
    static Scene& ActiveOrUntitled();
    static Scene* Active();
    static Scene& Survivors();
    static std::vector<SceneObject*>& HiddenRoots();
    static std::vector<SceneObject*>& RootsOf(SceneObject& object);         // the list a root sits in
    static void MoveToSet(SceneObject& object, Scene* scene, bool hidden);  // subtree

    // --- components --------------------------------------------------------------
    static void Attach(SceneObject& owner, std::unique_ptr<Component> component);
    static void RunCreation(Component& component);
    static void BeginDeferredCreation();
    static void EndDeferredCreation();
    // Fires OnEnabled / OnDisabled where a component's state changed, and stops
    // routines of components whose object went inactive.
    static void RefreshActivation(SceneObject& root);
    static void RefreshActivation(Component& component);

    // --- destroying --------------------------------------------------------------
    static void RequestDestroy(SceneObject* object, float delay);
    static void RequestDestroy(Component* component, float delay);
    static void DestroyObjectNow(SceneObject* object);
    static void DestroyComponentNow(Component* component);

    // --- calls and routines ------------------------------------------------------
    static void AddCall(Component& component, std::string_view name, double delay, double period, bool repeat);
    static void CancelCalls(const Component& component, std::string_view name, bool all);
    static bool HasCall(const Component& component, std::string_view name, bool any);
    static RoutineHandle StartRoutine(Component& component, Routine routine);
    static void StopRoutine(const RoutineHandle& handle);
    static void StopRoutines(const Component& component);

    // --- scenes ------------------------------------------------------------------
    using SceneBuilder = std::function<void(Scene&)>;
    static void RequestLoad(std::string name, int buildIndex, SceneBuilder builder,
                            std::shared_ptr<SceneLoad> progress);
    static void LoadSceneNow(const std::string& name, int buildIndex, const SceneBuilder& builder);
    static void ResetAll();

    // --- the frame's phases (Loop) -----------------------------------------------
    static void RunFrameSteps();
    static void RunCalls();
    static void RunRoutines();
    static void RunLateSteps();
    static void RunDeferredDestroys();
    static void RunPendingLoad();
    static void Collect();  // drops dead entries and frees destroyed objects
    static void NotifyQuit();
    // Alive, created, enabled, active in the hierarchy and no destroy pending.
    static bool Steppable(const Component* c);

    // Runs a hook of game code; an exception is logged, never passed on.
    template <class F>
    static void Guarded(const char* what, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            LogHookError(what, e.what());
        } catch (...) {
            LogHookError(what, "unknown exception");
        }
    }
    static void LogHookError(const char* what, const char* error);
};

}  // namespace eng
