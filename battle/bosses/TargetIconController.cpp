#include "battle/bosses/TargetIconController.h"

TargetIconController& TargetIconController::Instance() {
    static TargetIconController instance;
    return instance;
}

void TargetIconController::Clear() {
    ItemMagnetDatas.clear();
    ItemTreasureDatas.clear();
    ItemAltarDatas.clear();
}
