#include "battle/bosses/AltarLogic.h"

#include "battle/bosses/TargetIconController.h"

void AltarLogic::InitTreasure() { TargetIconController::Instance().ItemAltarDatas.push_back(&Owner()); }
