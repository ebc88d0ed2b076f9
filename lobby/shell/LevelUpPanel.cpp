/*
 * Shows the level-up panel over a paused game and sends the rewards to the lobby's counters on
 * closing. OpenPanel stops the time scale, sets the digits, fills the reward row and starts its
 * reveal; OnClickBtnClose undoes the pause, clears the row and launches the icon flights. The
 * flags haveGem and haveEnergy carry the reward's kinds from opening to closing. Because time
 * stands still meanwhile, the reveal sequences run unscaled.
 */
#include "lobby/shell/LevelUpPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/services/UIConst.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardBounce.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shell/UIFX_ItemFlock.h"

#include <cctype>
#include <memory>
#include <utility>

namespace {

using W = HudWidgets;

constexpr eng::Vec2 kDigit{120, 160};

void PlaySound(int id) {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(id);
}

eng::Image* Digit(const char* name, eng::SceneObject* parent, eng::Vec2 at) {
    eng::Image* image = W::Picture(name, parent, at, kDigit);
    image->SetSprite(eng::Sprite::LoadOrPlaceholder(LevelUpPanel::DigitSprite('1'), kDigit));
    return image;
}

}  // namespace

LevelUpPanel* LevelUpPanel::Build(eng::SceneObject& panel) {
    W::Backdrop(panel, {0, 0, 0, 0.7f});
    LevelUpPanel* up = panel.AddComp<LevelUpPanel>();
    eng::Image* body = W::Picture("trans_BG", &panel, {0, 60}, {860, 1000}, {0.15f, 0.19f, 0.3f, 0.98f});
    up->trans_BG = &body->Owner();
    eng::SceneObject* bg = up->trans_BG.Get();
    up->Single = &W::Node("Single", bg, {0, 300}, {260, 200})->Owner();
    up->img_Num = Digit("img_Num", up->Single.Get(), {0, 0});
    up->Double = &W::Node("Double", bg, {0, 300}, {260, 200})->Owner();
    up->img_Num1 = Digit("img_Num1", up->Double.Get(), {-65, 0});
    up->img_Num2 = Digit("img_Num2", up->Double.Get(), {65, 0});
    up->tex_Value = W::Text("tex_Value", bg, {0, 140}, {800, 70}, 44);
    up->trans_reward = &W::Node("trans_reward", bg, {0, -120}, {780, 300})->Owner();
    up->btn_Close = W::Button("btn_Close", bg, {0, -400}, {320, 110}, "OK", {0.25f, 0.6f, 0.35f, 1});
    // The listener holds a checked reference, not the raw pointer, in case the panel is gone when
    // the click arrives.
    const eng::Ref<LevelUpPanel> self(up);
    up->btn_Close->OnClickEvent().AddListener([self] {
        if (self) self->OnClickBtnClose();
    });
    // Starts hidden; OpenPanel activates it.
    panel.SetActive(false);
    return up;
}

void LevelUpPanel::SetDigit(const eng::Ref<eng::Image>& image, const std::string& text, std::size_t at) {
    if (!image) return;
    // Refuses a position past the end or a character such as a minus sign, and the image keeps its
    // earlier sprite. The cast matters because isdigit is undefined for negative char values.
    if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) {
        GameDebug::LogError("level up: no digit " + std::to_string(at) + " in the level \"" + text + "\"");
        return;
    }
    image->SetSprite(eng::Sprite::LoadOrPlaceholder(DigitSprite(text[at]), kDigit));
}

void LevelUpPanel::OpenPanel(const Reward* reward) {
    eng::Time::SetScale(0);
    // Kept for the close button, which is not given the reward. A null reward clears both flags.
    haveGem = reward && reward->diamond > 0;
    haveEnergy = reward && reward->energy > 0;
    Owner().SetActive(true);
    if (trans_BG) UIConst::PopupAni(trans_BG->GetTransform(), nullptr);
    const int level = PlayerData::PlayerLevel;
    // Level 7 uses the Single node with one digit; level 12 uses Double, with "1" on the left and
    // "2" on the right.
    const bool single = level < 10;
    if (Single) Single->SetActive(single);
    if (Double) Double->SetActive(!single);
    const std::string digits = std::to_string(level);
    if (tex_Value) tex_Value->SetText(MultilingualManager::GetValue(kLevelText) + digits);
    LobbyUIController* lobby = LobbyUIController::Instance();
    // An open gift-code panel gives way to the level-up.
    if (lobby && lobby->RewardExChangePanel) lobby->RewardExChangePanel->SetActive(false);
    if (single) {
        SetDigit(img_Num, digits, 0);
    } else {
        SetDigit(img_Num1, digits, 0);
        SetDigit(img_Num2, digits, 1);
    }
    // The cells must exist before RewardAnimation, which hides the children present at that moment
    // and later counts them.
    if (lobby && reward && trans_reward) lobby->ShowRewardItem(*reward, *trans_reward);
    RewardAnimation(nullptr);
}

void LevelUpPanel::RewardAnimation(std::function<void()> action) {
    if (!trans_reward) return;
    // Hidden first, so that the cells do not show during the pause before the reveal.
    for (eng::SceneObject* cell : trans_reward->Children()) cell->SetActive(false);
    const eng::Ref<LevelUpPanel> self(this);
    auto wait = eng::Tweens::NewSequence();
    wait->AppendInterval(0.2f);
    wait->AppendCallback([self, action = std::move(action)] {
        if (!self || !self->trans_reward) return;
        // Counted after the pause, not before, so the loop count matches the cells there when the
        // reveal starts.
        const int cells = self->trans_reward->ChildCount();
        if (cells == 0) return;
        // A zero-length sequence plays all its loops in the step its delay ends.
        auto counter = std::make_shared<int>(0);
        auto reveal = eng::Tweens::NewSequence();
        // Each loop runs this callback once, and the shared counter gives it the next cell: three
        // cells get the indexes 0, 1 and 2.
        reveal->AppendCallback([self, counter, action] {
            if (self) self->RewardAnimation((*counter)++, action);
        });
        reveal->DelayedOnce(0.15f);
        // Unscaled, because a scaled sequence would not advance at time scale 0. LiveWith ties the
        // sequence to the panel's lifetime.
        reveal->Looped(cells).Unscaled().LiveWith(*self);
    });
    wait->Unscaled().LiveWith(*this);
}

void LevelUpPanel::RewardAnimation(int i, std::function<void()> action) {
    eng::SceneObject* cell = trans_reward ? trans_reward->Child(i) : nullptr;
    // The row may have been emptied since the count was taken, in which case there is nothing to
    // play.
    if (!cell) return;
    PlaySound(45);
    // Just the last cell passes the action on, so it runs once for the row and not once per cell.
    const bool last = i == trans_reward->ChildCount() - 1;
    RewardBounce::Play(*cell, nullptr, [last, action = std::move(action)] {
        if (last && action) action();
    });
}

// Adds to the flags and does not clear them, so several rewards can be combined; reSet clears
// them. The second argument is ignored.
void LevelUpPanel::setType(const Reward* reward, int) {
    if (reward && reward->diamond > 0) haveGem = true;
    if (reward && reward->energy > 0) haveEnergy = true;
}

void LevelUpPanel::reSet() {
    haveGem = false;
    haveEnergy = false;
}

void LevelUpPanel::OnClickBtnClose() {
    // Undoes the pause set by OpenPanel; without it the game would stay frozen after the panel
    // closes.
    eng::Time::SetScale(1);
    PlaySound(33);
    Owner().SetActive(false);
    // Goes from the last child to the first, so removing one does not shift the indexes still to
    // be visited.
    if (trans_reward)
        for (int i = trans_reward->ChildCount() - 1; i >= 0; --i) eng::SceneObject::Destroy(trans_reward->Child(i));
    LobbyUIController* lobby = LobbyUIController::Instance();
    const TopInfo* top = lobby ? lobby->TopInfos.Get() : nullptr;
    // Kind 2 flies to the gem counter and kind 5 to the energy counter. Each flag starts its own
    // flight, so a reward with both gives two.
    const std::pair<bool, int> flights[] = {{haveGem, 2}, {haveEnergy, 5}};
    for (const auto& [fly, kind] : flights) {
        if (!fly) continue;
        const eng::Component* counter = top ? (kind == 2 ? top->text_gem.Get() : top->text_energy.Get()) : nullptr;
        // Captures nothing and asks for the controller again, since the lobby may have gone by the
        // time the icons arrive. It reopens the input and redraws the counters, and with two
        // flights it runs for each.
        const auto landed = [] {
            LobbyUIController* hub = LobbyUIController::Instance();
            if (!hub) return;
            hub->OpenEventSystem();
            if (hub->TopInfos) hub->TopInfos->RefreshTextInfo();
        };
        // Without the effect the icons have nowhere to fly: land at once.
        if (!UIFX_ItemFlock::SwarmInLobby(kind, UIFX_ItemFlock::CounterPoint(counter), landed)) landed();
    }
}
