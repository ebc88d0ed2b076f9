// TargetIconController: the lists of field objects the off-screen arrows
// point at (magnets, chests, the altar). Lives with the battle scene: a
// listed object that is gone reads as absent; Clear empties the lists when a
// battle starts.
#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

#include <vector>

class TargetIconController {
public:
    static TargetIconController& Instance();

    void Clear();

    std::vector<eng::Ref<eng::SceneObject>> ItemMagnetDatas;
    std::vector<eng::Ref<eng::SceneObject>> ItemTreasureDatas;
    std::vector<eng::Ref<eng::SceneObject>> ItemAltarDatas;
};
