/*
 * Runs the tutorial's hero pick from the opening show to the follow-up tips. Build makes the scene
 * once and leaves it hidden; OpenPanel then renews the card items and starts the timed chain of
 * Show and ShowRoot2. A tapped card goes through BtnSelectEvent, which keeps NowSelect and
 * NowSelectId in step, and BtnConfirmEvent sends that id. A successful reply reaches OnPicked,
 * which opens the reward pop-up, closes the panel and marks the guide done; a failed one leaves
 * the panel open for another try.
 */
#include "lobby/shell/OpenOneOfFivePanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/UnLockTipPanel.h"
#include "server/http/AccountManager.h"

#include <utility>

namespace {

using W = HudWidgets;

// The five heroes on the cards, in card order (the local server offers the same).
const std::vector<std::string> kCards = {"C005", "C002", "C003", "C001", "C004"};
// Centre to centre: cards 299 wide leave 31 between them, so the 320-wide frame of a selected card
// stays clear of its neighbour.
constexpr float kCardGap = 330;

bool AnyInput() {
    if (eng::Input::PointerDown()) return true;
    // Starts at 1, so the key with value 0 is not polled.
    for (int k = 1; k < static_cast<int>(eng::Key::Count); ++k)
        if (eng::Input::KeyDown(static_cast<eng::Key>(k))) return true;
    return false;
}

// A guide missing from the map reads as 0, the same as not done; find is used so that asking adds
// no entry.
int Flag(const char* name) {
    const auto it = PlayerData::NoviceGuide.find(name);
    return it == PlayerData::NoviceGuide.end() ? 0 : it->second;
}

// Null when the hub, its panel object or the component is missing, so callers test the result
// before opening a tip.
UnLockTipPanel* UnlockTip() {
    LobbyUIController* hub = LobbyUIController::Instance();
    return hub && hub->UnLockTipPanel ? hub->UnLockTipPanel->GetComp<UnLockTipPanel>() : nullptr;
}

eng::Ref<eng::Button> Tab(ClickBtnType type) {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub || !hub->DownBtns) return nullptr;
    return hub->DownBtns->Btn(type);
}

// One card: the hero's picture (the tap), its frame and its play button.
eng::SceneObject* Card(eng::SceneObject* parent, int i, float x, const std::string& heroId) {
    eng::SceneObject* card = &W::Node("Card" + std::to_string(i + 1), parent, {x, 0},
                                      {OpenOneOfFivePanel::kCardWidth, OpenOneOfFivePanel::kSelectedHeight})
                                  ->Owner();
    eng::Image* bg = W::Picture("bg", card, {0, 0}, {OpenOneOfFivePanel::kCardWidth, OpenOneOfFivePanel::kCardHeight},
                                {0.22f, 0.26f, 0.4f, 1});
    bg->SetRaycastTarget(true);
    bg->Owner().AddComp<eng::Button>();
    W::Picture("Hero", &bg->Owner(), {0, 40}, {240, 240})
        ->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + heroId, {240, 240}));
    // The four bars trace the edge of a 320 x 540 box: 265 plus half of 10 is 270, half of 540.
    // That leaves about 10 around the grown picture of 299 x 520.
    eng::SceneObject* outline = &W::Node("outline", card, {0, 0}, {320, 540})->Owner();
    constexpr eng::Color kGold{1, 0.8f, 0.2f, 1};
    W::Picture("Top", outline, {0, 265}, {320, 10}, kGold);
    W::Picture("Bottom", outline, {0, -265}, {320, 10}, kGold);
    W::Picture("Left", outline, {-155, 0}, {10, 540}, kGold);
    W::Picture("Right", outline, {155, 0}, {10, 540}, kGold);
    outline->SetActive(false);
    W::Button("Button_play", card, {0, -190}, {200, 80}, ">", {0.25f, 0.6f, 0.35f, 1})->Owner().SetActive(false);
    return card;
}

}  // namespace

// Binds one card to its item by the child names that Card gave: "bg", "outline" and "Button_play".
// A missing child leaves its reference null, which Look tolerates.
OpenOneOfFivePanel::ThisRewardItem::ThisRewardItem(eng::SceneObject& go, int i, OpenOneOfFivePanel& panel)
    : Trans(&go), index(i), panel_(&panel) {
    rewardId = static_cast<std::size_t>(i) < panel.rewardIds.size() ? panel.rewardIds[i] : "";
    if (rewardId.empty()) GameDebug::LogError("five pick: no hero id for card " + std::to_string(i));
    if (eng::SceneObject* bg = go.ChildByName("bg")) {
        ImageBg = bg->GetComp<eng::Image>();
        Btn_Select = bg->GetComp<eng::Button>();
    }
    TransOutLine = go.ChildByName("outline");
    if (eng::SceneObject* play = go.ChildByName("Button_play")) Btn_Player = play->GetComp<eng::Button>();
    if (!Btn_Select) return;
    // The buttons outlive the items, which are renewed on every OpenPanel; without this a second
    // opening would leave two listeners on each card.
    Btn_Select->OnClickEvent().RemoveAllListeners();
    // The listener keeps the panel and a position, not this item: items live by value in
    // allRewardItems, and a pointer to one would dangle after the next clear.
    const eng::Ref<OpenOneOfFivePanel> owner(&panel);
    const int at = i;
    Btn_Select->OnClickEvent().AddListener([owner, at] {
        if (owner && at < static_cast<int>(owner->allRewardItems.size())) owner->allRewardItems[at].BtnSelectEvent();
    });
}

// Grows the picture from 420 to 520 high and shows the frame and play button, or undoes all three.
// It leaves the panel's selection fields alone, so CloseNowSelect can use it without changing the
// pick.
void OpenOneOfFivePanel::ThisRewardItem::Look(bool selected) const {
    if (ImageBg)
        if (auto* rect = ImageBg->Owner().GetComp<eng::RectNode>())
            rect->SetSizeDelta({kCardWidth, selected ? kSelectedHeight : kCardHeight});
    if (TransOutLine) TransOutLine->SetActive(selected);
    if (Btn_Player) Btn_Player->Owner().SetActive(selected);
}

void OpenOneOfFivePanel::ThisRewardItem::BtnSelectEvent() {
    if (!panel_) return;
    // Has to run before NowSelect changes, since it finds the old card by that index. With card 0
    // selected, a tap on index 3 turns item 0 off and item 3 on, then stores 3 and "C001". Tapping
    // the selected card turns it off and on again, so it stays selected.
    panel_->CloseNowSelect();
    Look(true);
    panel_->NowSelect = index;
    panel_->NowSelectId = rewardId;
}

OpenOneOfFivePanel* OpenOneOfFivePanel::Build(eng::SceneObject& panel) {
    W::Backdrop(panel, {0.03f, 0.03f, 0.08f, 0.92f});
    auto* p = panel.AddComp<OpenOneOfFivePanel>();
    // Replaces the field's default of three ids, with which the last two cards would have no hero.
    p->rewardIds = kCards;

    eng::SceneObject* r1 = &W::Node("root1", &panel, {0, 0}, {1080, 1920})->Owner();
    p->root1 = r1;
    p->particleSystem = W::Node("particleSystem", r1, {0, 100}, {10, 10})->Owner().AddComp<eng::ParticleSystem>();
    p->particleSystem->SetDuration(1.5f);
    p->particleSystem->SetUnscaledTime(true);
    p->particleSystem->SetColor({1, 0.85f, 0.3f, 1});
    eng::Image* chest = W::Picture("show", r1, {0, 100}, {480, 480});
    chest->SetSprite(eng::Sprite::Picture("show", {480, 480}));
    p->show = &chest->Owner();
    p->show->SetActive(false);

    eng::SceneObject* r2 = &W::Node("root2", &panel, {0, 0}, {1080, 1920})->Owner();
    p->root2 = r2;
    eng::SceneObject* row = &W::Node("rewards", r2, {0, 100}, {1080, 560})->Owner();
    // Three cards above, two below, each row centred.
    for (int i = 0; i < static_cast<int>(kCards.size()); ++i) {
        const bool top = i < 3;
        // Upper row: i = 0, 1, 2 gives x = -330, 0, 330. Lower row: i = 3, 4 gives -165 and 165,
        // as two cards centre on a half step.
        const float x = top ? (i - 1) * kCardGap : (i - 3 - 0.5f) * kCardGap;
        eng::SceneObject* card = Card(row, i, x, kCards[i]);
        // Card places its node at height 0; the row's height is set here.
        card->GetComp<eng::RectNode>()->SetAnchoredPosition({x, top ? 300.0f : -290.0f});
        p->rewards.emplace_back(card);
    }
    p->Btn_Confirm = W::Button("Btn_Confirm", r2, {0, -700}, {380, 120}, "OK", {0.25f, 0.6f, 0.35f, 1});
    r2->SetActive(false);
    panel.SetActive(false);
    return p;
}

// CallLater names its target by string, so both timed steps are registered here under the names
// that OpenPanel and Show pass.
void OpenOneOfFivePanel::OnCreate() {
    const eng::Ref<OpenOneOfFivePanel> self(this);
    RegisterMethod("Show", [self] {
        if (self) self->Show();
    });
    RegisterMethod("ShowRoot2", [self] {
        if (self) self->ShowRoot2();
    });
}

void OpenOneOfFivePanel::OpenPanel(int time) {
    // Kept until the confirm, where it selects the guide id and decides whether the tutorial chain
    // follows.
    getTime = time;
    Owner().SetActive(true);
    // A previous opening ended with root1 off and root2 on, so both are set back for the show.
    if (root1) root1->SetActive(true);
    if (root2) root2->SetActive(false);
    if (particleSystem) particleSystem->Play();
    CallLater("Show", kShowAfter);

    // Only the items are renewed; NowSelect and NowSelectId carry over. With Build's ids, a
    // confirm without a tap therefore sends "C005": it is the field's default, and ClosePanel goes
    // back to card 0.
    allRewardItems.clear();
    allRewardItems.reserve(rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i)
        if (rewards[i]) allRewardItems.emplace_back(*rewards[i], static_cast<int>(i), *this);
    if (Btn_Confirm) {
        Btn_Confirm->SetInteractable(true);
        // The button survives from one opening to the next; a listener left over would send the
        // request twice for one press.
        Btn_Confirm->OnClickEvent().RemoveAllListeners();
        const eng::Ref<OpenOneOfFivePanel> self(this);
        Btn_Confirm->OnClickEvent().AddListener([self] {
            if (self) self->BtnConfirmEvent();
        });
    }
}

void OpenOneOfFivePanel::Show() {
    // Skipping opens only now, 0.75 s in, so the press that led here does not cut the show. Left
    // alone, the cards come 3 s later, at 3.75 s.
    isCanShip = true;
    if (show) show->SetActive(true);
    CallLater("ShowRoot2", kShowFor);
}

// Reached from the timer or from a skip in OnFrame. It only sets fixed states, so a second call
// during the same pick changes nothing.
void OpenOneOfFivePanel::ShowRoot2() {
    isCanShip = false;
    if (show) show->SetActive(false);
    if (root1) root1->SetActive(false);
    if (root2) root2->SetActive(true);
}

void OpenOneOfFivePanel::OnFrame() {
    // ShowRoot2 clears isCanShip, so input skips once per opening and later taps on the cards do
    // not come through here.
    if (isCanShip && AnyInput()) ShowRoot2();
}

void OpenOneOfFivePanel::CloseNowSelect() {
    // The range check covers a call made while there are no items, as before the first OpenPanel.
    if (NowSelect >= 0 && NowSelect < static_cast<int>(allRewardItems.size())) allRewardItems[NowSelect].Look(false);
}

void OpenOneOfFivePanel::BtnConfirmEvent() {
    // One request at a time: the button waits for the answer.
    if (Btn_Confirm) Btn_Confirm->SetInteractable(false);
    // Copies of the hero and the pick number go with the request, so the reply is handled for what
    // was sent even if another card is tapped while waiting.
    const std::string heroId = NowSelectId;
    const int time = getTime;
    const eng::Ref<OpenOneOfFivePanel> self(this);
    AccountManager::Instance()->NoviceGuideReward(
        GuideId(time), heroId,
        [self, heroId, time] {
            if (self) self->OnPicked(heroId, time);
        },
        [self] {
            // Only a failure enables the button here; after a success ClosePanel does it.
            if (self && self->Btn_Confirm) self->Btn_Confirm->SetInteractable(true);
        });
}

void OpenOneOfFivePanel::OnPicked(const std::string& heroId, int time) {
    // A reply without a reward still closes the pick: an empty pop-up, then the chain.
    const auto& reply = AccountManager::Instance()->NoviceGuideRewardData;
    Reward reward;
    if (reply && reply->body && reply->body->reward)
        reward = *reply->body->reward;
    else
        GameDebug::LogError("five pick: the reply has no reward");
    LobbyUIController* hub = LobbyUIController::Instance();
    RewardOnLobbyPanel* popup =
        hub && hub->RewardOnLobbyPanel ? hub->RewardOnLobbyPanel->GetComp<RewardOnLobbyPanel>() : nullptr;
    const bool first = time == 1;
    // Only the first pick hands the chain to the pop-up; any other pick passes null and no tips
    // follow.
    if (popup) popup->OpenPanel(reward, 0, first ? std::function<void()>(&TutorialChain) : nullptr);
    ClosePanel();
    AnalysisManager::Instance()->Analysis("5choose_box", {{"character_id", heroId},
                                                          {"level_int", std::to_string(GameData::level_int)},
                                                          {"choose_times", std::to_string(time)}});
    // Marks the guide done in the player's data in memory, so for time 2 "guide_2nd5pick1" becomes
    // 1.
    PlayerData::NoviceGuide[GuideId(time)] = 1;
    // With no pop-up to carry the chain, it starts from here, so the first pick still leads on to
    // the tips.
    if (!popup && first) TutorialChain();
}

void OpenOneOfFivePanel::ClosePanel() {
    Owner().SetActive(false);
    if (Btn_Confirm) Btn_Confirm->SetInteractable(true);
    // Selecting card 0 drops the old frame and restores NowSelectId for the next opening. It has
    // to come before NowSelect is set to 0, or the old card would keep its frame.
    if (!allRewardItems.empty()) allRewardItems[0].BtnSelectEvent();
    NowSelect = 0;
}

// Chooses the next steps from the guide flags, and more than one may apply. With no flags stored
// only tip 1 opens; with guide_talent at 1 and guide_shop at 0 it is the shop tab's tip instead.
// With the shop, equipment and character guides at 1 and patrol at 0, tip 2 opens.
void OpenOneOfFivePanel::TutorialChain() {
    UnLockTipPanel* tip = UnlockTip();
    if (Flag("guide_talent") == 0) {
        GameDebug::LogShowy("five pick: the talent unlock tip follows", LogKind::MainThread);
        if (tip) tip->OpenPanel(1, nullptr);
    }
    if (Flag("guide_shop") == 1) {
        // This step needs no tip panel, so it runs even when tip is null; the branches that open a
        // tip test it.
        if (Flag("guide_equipment") == 1 && Flag("guide_character") == 0) {
            eng::Prefs::SetInt("guide_character", 1);
            GuideManager::GuideStepAction("guide_character", 1);
        }
        if (Flag("guide_character") == 1 && Flag("guide_equipment") == 0 && tip)
            tip->SpecialOpenPanel(9, 9, Tab(ClickBtnType::Equip), false, nullptr);
    } else if (Flag("guide_talent") == 1 && tip) {
        tip->SpecialOpenPanel(0, 1, Tab(ClickBtnType::Shop), false, nullptr);
    }
    if (Flag("guide_patrol") != 0) return;
    if (Flag("guide_equipment") == 1 && Flag("guide_character") == 1 && tip) tip->OpenPanel(2, nullptr);
}

eng::Routine OpenOneOfFivePanel::OpenUnLockTip() {
    // The hub is fetched anew at each check. If it is gone the wait ends, UnlockTip returns null
    // and no tip opens.
    co_await eng::WaitUntil([] {
        LobbyUIController* hub = LobbyUIController::Instance();
        return !hub || !hub->HasPanelActive();
    });
    if (UnLockTipPanel* tip = UnlockTip()) tip->OpenPanel(1, nullptr);
    co_await eng::NextFrame();
}
