/*
 * Works as a one-shot proximity trigger: InitTreasure lists the altar and schedules checker by
 * name, and once that sets beginCheck, OnFrame tests the hero's distance.
 */
#include "battle/bosses/AltarLogic.h"

#include "battle/bosses/HeroProximity.h"
#include "battle/bosses/TargetIconController.h"
#include "battle/flow/UIManager.h"
#include "engine/scene/SceneObject.h"

AltarLogic::AltarLogic() { RegisterMethod("checker", [this] { checker(); }); }

void AltarLogic::InitTreasure() {
    TargetIconController::Instance()->ItemAltarDatas.push_back(&Owner());
    CallLater("checker", kArmDelay);
}

void AltarLogic::OnFrame() {
    if (!beginCheck || !HeroProximity::HeroWithin(GetTransform().Position(), kRadius)) return;
    // Clearing the flag first makes a further OnFrame return at once.
    beginCheck = false;
    if (UIManager* ui = UIManager::Instance.Get()) ui->OpenAltarPanel();
    TargetIconController::Instance()->Forget(TargetIconController::Instance()->ItemAltarDatas, &Owner());
    eng::SceneObject::Destroy(&Owner());
}
