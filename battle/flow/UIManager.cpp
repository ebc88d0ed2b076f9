#include "battle/flow/UIManager.h"

#include "core/services/GameDebug.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

eng::Ref<UIManager> UIManager::Instance;

UIManager::UIManager() = default;

void UIManager::OnCreate() { Instance = this; }
void UIManager::OnFirstFrame() {}
void UIManager::OnLateFrame() {}
void UIManager::OnQuit() {}

void UIManager::LaunchUILogic() {}
void UIManager::BeginCountDown() {}
void UIManager::openCount() {}
void UIManager::stopCount() {}
void UIManager::countDownOneSec() {}
std::string UIManager::MappingTimeString(int t) { return fmt::format("{:02}:{:02}", t / 60, t % 60); }
int UIManager::DeadNum() const { return 0; }
void UIManager::EnemyDead(int) {}
void UIManager::RefreshMana(int) {}
void UIManager::ManaDownToZero(std::function<void()> onDownFinish) {
    if (onDownFinish) onDownFinish();
}
void UIManager::FrishBar() {}
void UIManager::ControlJoystickShow(bool) {}
void UIManager::AddExp(int, int, int, int, bool, std::function<void()>) {}
bool UIManager::HasPanelActive() const { return false; }
void UIManager::AfterPanelClosed() {}
void UIManager::CallChanceWindow() {}
void UIManager::CallGameOverWindow() {}
void UIManager::CallGameWinWindow() {}
void UIManager::GameEnd(const std::string&) {}
void UIManager::OnBossDead() {}
void UIManager::OnBossDeadForRush() {}
void UIManager::ClearBoss() {}
void UIManager::ReportResult(int) {}
std::string UIManager::CardsText() const { return {}; }

// The treasure panel comes with the field objects; until then the pick-up is logged.
void UIManager::OpenTreasure(int value) { GameDebug::LogShowy(fmt::format("OpenTreasure {}", value), LogKind::Fight); }

void UIManager::ControlWaring(bool show) {
    if (eng::SceneObject* go = waringGO.Get()) go->SetActive(show);
    GameDebug::LogShowy(show ? "warning on" : "warning off", LogKind::Fight);
}
