// PickleSystem: the pickle a dying type-10 enemy throws: it rises, picks a
// point by the hero with a warning marker, falls on it and leaves an impact
// with a one-time damage area (main thread).
#pragma once

#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/System.h"
#include "engine/scene/Math.h"

class PickleSystem : public eng::System {
public:
    PickleSystem();

    static void insFx(eng::CommandBuffer::Writer w, int key, eng::Vec3 p);
    static void insFx2(eng::CommandBuffer::Writer w, int key, eng::Vec3 p, int dmg);
    // The rising speed after `passTime` seconds.
    static float RiseSpeed(float passTime);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
};
