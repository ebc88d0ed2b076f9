// The generic service singleton. T derives from ZarnSingleton<T>. Instance()
// returns the recorded instance, or finds the first active T in the loaded
// scenes, or else makes one on a hidden object that no scene load unloads.
// A later copy destroys its whole object at the end of the frame (its GetComp
// and AddListener still run once). A recorded instance whose scene unloaded
// reads as absent, so the next Instance() looks again.
#pragma once

#include "core/services/ZarnBehaviour.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

#include <mutex>

template <class T>
class ZarnSingleton : public ZarnBehaviour {
public:
    static T* Instance() {
        if (T* existing = _instance.Get()) return existing;
        std::lock_guard lock(syslock);
        _instance = eng::SceneObject::FindFirst<T>();
        if (!_instance) {
            eng::SceneObject* holder = eng::SceneObject::CreateHidden();
            T* created = holder->AddComp<T>();  // T's creation step runs here
            _instance = created;
        }
        return _instance.Get();
    }

    static bool IsBuild() { return bool(_instance); }

protected:
    void OnCreate() override {
        ZarnBehaviour::OnCreate();
        if (_instance && _instance.Get() != static_cast<T*>(this)) {
            eng::SceneObject::Destroy(&Owner());
            return;
        }
        _instance = static_cast<T*>(this);
    }

private:
    // Recursive: a creation step that reads Instance() must not lock itself out.
    static inline std::recursive_mutex syslock;
    static inline eng::Ref<T> _instance;
};
