/*
 * Plays the end-of-battle pages as small timed steps: the panels built on this class chain
 * pop-ins, counters and reward cells on sequences from NewSequence. Battle time is stopped while a
 * page is up, so the tweens started here run unscaled. Callbacks that run later test their engine
 * references again, because a page can be gone by the time its step comes. The server's answer is
 * reached through Reply, which gives nothing until replied_ is set. GoToLobby ends the flow and
 * restores the time scale before the lobby loads.
 */
#include "battle/flow/ResultPanel.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/UIManager.h"
#include "core/player/PlayerData.h"
#include "core/records/LevelRecords.h"
#include "core/services/SoundManager.h"
#include "core/services/GameDebug.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "lobby/shell/LoadingInterludePanel.h"
#include "lobby/shell/RewardBounce.h"
#include "server/http/AccountManager.h"

#include <cmath>

void ResultPanel::PlaySound(int id) {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(id);
}

void ResultPanel::ShowScore(eng::SceneObject* score, int gold) {
    PlaySound(46);
    if (score) Animation(*score);
    RunCounters(gold);
}

void ResultPanel::FadeIn(eng::SceneObject* frame) {
    auto* image = frame ? frame->GetComp<eng::Image>() : nullptr;
    if (!image) return;
    // Alpha goes to 0 before the frame is shown, so the frame does not flash at full strength. A
    // frame without an Image is left as it is and not shown.
    image->SetColor({1, 1, 1, 0});
    frame->SetActive(true);
    eng::UiTweens::Fade(*image, 1, 0.4f)->Eased(eng::Ease::OutQuart).Unscaled();
}

void ResultPanel::Grow(eng::SceneObject* object, float to, float seconds) {
    if (!object) return;
    object->GetTransform().SetLocalScale({0, 0, 0});
    object->SetActive(true);
    eng::TransformTweens::Scale(object->GetTransform(), to, seconds)->Eased(eng::Ease::OutBack).Unscaled();
}

void ResultPanel::DestroyCells(eng::SceneObject* parent) {
    if (!parent) return;
    // Counting down keeps the indexes still to be visited valid even if a destroyed child leaves
    // the list at once.
    for (int i = parent->ChildCount() - 1; i >= 0; --i) eng::SceneObject::Destroy(parent->Child(i));
}

void ResultPanel::AppendPopIn(eng::Sequence& sequence, const eng::Ref<eng::SceneObject>& page,
                              const char* name) const {
    sequence.AppendInterval(0.3f);
    // The name is kept as a bare pointer until the callback runs, so it must outlive the sequence;
    // a string literal does.
    sequence.AppendCallback([page, name] {
        if (eng::SceneObject* part = page ? page->ChildByName(name) : nullptr) Animation(*part);
    });
}

void ResultPanel::AppendTitleAndLevel(eng::Sequence& sequence, const eng::Ref<eng::SceneObject>& page) {
    sequence.AppendInterval(0.4f);
    sequence.AppendCallback([page] {
        if (eng::SceneObject* title = page ? page->ChildByName("Title") : nullptr) Animation(*title);
    });
    AppendPopIn(sequence, page, "Text_Level");
    const eng::Ref<ResultPanel> self(this);
    // A pop-in adds no time to the sequence, so the level row and this rule both come 0.7 s after
    // the point where these steps were appended. The rule runs second, so its choice of visibility
    // stands.
    sequence.AppendCallback([self] {
        if (self) self->LevelRule();
    });
}

void ResultPanel::OnEnabled() { eng::Prefs::SetInt("TryHERO", 0); }

const LevelClearingBody* ResultPanel::Reply() const {
    if (!replied_) return nullptr;
    const auto& data = AccountManager::Instance()->LevelClearingData;
    return data && data->body ? data->body.get() : nullptr;
}

std::shared_ptr<eng::Sequence> ResultPanel::NewSequence() const {
    auto sequence = eng::Tweens::NewSequence();
    sequence->Unscaled().LiveWith(*this);
    return sequence;
}

void ResultPanel::StartAutoPress() {
    const int seconds = eng::Settings::GetInt("dev.result_ok_after", 0);
    if (seconds <= 0) return;
    const eng::Ref<ResultPanel> self(this);
    auto wait = NewSequence();
    wait->AppendInterval(static_cast<float>(seconds));
    wait->AppendCallback([self] {
        if (!self) return;
        GameDebug::LogShowy("dev.result_ok_after: the result page presses its button");
        self->AutoPress();
    });
}

void ResultPanel::Animation(eng::SceneObject& object, const std::function<void()>& act) {
    Grow(&object, 1.0f, 0.3f);
    if (act) act();
}

void ResultPanel::RewardAnimation(eng::SceneObject& cell) {
    PlaySound(45);
    RewardBounce::Play(cell);
}

void ResultPanel::LevelRule() const {
    if (!level || !level->Owner().Parent()) return;
    // Level 12 has two characters and keeps the parent shown; level 101 has three and hides it.
    level->Owner().Parent()->SetActive(std::to_string(PlayerData::NowSelectLevel).size() != 3);
}

void ResultPanel::RunCounters(int gold) {
    const int kills = UIManager::Instance ? UIManager::Instance->DeadNum() : 0;
    const eng::Ref<eng::Label> score = scoreValue, coin = coinValue;
    // The kill count is read once, before the tween starts. With 200 kills and 80 gold, a quarter
    // of the way shows 150 and 20.
    auto tween = eng::Tweens::Value(0, 1, 1, [score, coin, kills, gold](float way) {
        if (score) score->SetText(std::to_string(static_cast<int>(std::floor(kills * (1 - way)))));
        if (coin) coin->SetText(std::to_string(static_cast<int>(std::floor(gold * way))));
    });
    tween->Eased(eng::Ease::Linear).Unscaled().LiveWith(*this);
}

int ResultPanel::ShowRewards(eng::SceneObject& parent, const Reward* extra) const {
    // Cells already under the parent are not counted, hence the difference. ShowRewardItem also
    // updates the player's drawing counts, so this call does more than draw cells.
    const int before = parent.ChildCount();
    const LevelClearingBody* reply = Reply();
    const Reward* reward = extra ? extra : (reply && reply->reward ? reply->reward.get() : nullptr);
    if (reward) UIManager::ShowRewardItem(*reward, rewardItem, equipItem, parent, nullptr);
    return parent.ChildCount() - before;
}

void ResultPanel::GoToLobby(const std::function<void()>& afterLoad) {
    LoadingInterludePanel::ScaleDown([afterLoad] {
        if (GameManager::Instance) GameManager::Instance->EndGame();
        eng::Time::SetScale(1);  // the lobby runs at normal speed
        eng::Scenes::Load("Lobby");
        if (afterLoad) afterLoad();
    });
}
