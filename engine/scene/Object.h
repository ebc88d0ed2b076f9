// Base of everything the scene owns, and Ref<T>: the handle game code keeps
// across frames. A Ref reads as absent (null) once its object is destroyed,
// whatever path the destroy took.
#pragma once

#include <memory>
#include <string>

namespace eng {

// Shared between an object and every Ref to it; `alive` drops to false when the
// object is really destroyed (end of frame, or DestroyNow).
struct Life {
    bool alive = true;
};

class Object {
public:
    Object() : life_(std::make_shared<Life>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Life>& LifeToken() const { return life_; }
    bool Alive() const { return life_->alive; }

private:
    friend class SceneRuntime;  // marks objects dead the moment they are destroyed
    void MarkDead() { life_->alive = false; }
    std::shared_ptr<Life> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), life_(object ? object->LifeToken() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& other) : object_(other.Get()), life_(other.Get() ? other.Get()->LifeToken() : nullptr) {}

    T* Get() const { return (life_ && life_->alive) ? object_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        object_ = nullptr;
        life_.reset();
    }

private:
    T* object_ = nullptr;
    std::shared_ptr<Life> life_;
};

}  // namespace eng
