/*
 * Drives an object in a straight line at a speed raised once at set-up.
 */
#include "battle/heroes/TornadoLogic.h"

#include "core/player/MuseumData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

void TornadoLogic::InitTornado(eng::Vec3 dir, int level) {
    direction = dir;
    lv = level;
    // Level 4 gives 2 + 2 * 4 * 0.05 = 2.4; a second call would compound the bonus.
    spd = spd + spd * static_cast<float>(MuseumData::LevelOf(10)) * 0.05f;
}

void TornadoLogic::OnFrame() {
    eng::Transform& t = GetTransform();
    t.SetPosition(t.Position() + direction * (eng::Time::Delta() * spd));
}
