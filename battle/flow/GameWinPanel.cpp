/*
 * Builds the victory panel and runs it in two stages. After a victory effect, a summary page
 * reveals its parts; a collect button then opens a reward page that shows the cells one by one,
 * and OK reports the artifact progress and leaves for the lobby. Init creates the reward cells
 * early, and the reward page only hides and reveals them. The timed reveal and the skip button
 * share a cell index and a skip flag, so that skipping carries on where the reveal stopped.
 * Delayed steps hold an engine reference to the panel and test it, because the panel may be gone
 * by then.
 */
#include "battle/flow/GameWinPanel.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/HudWidgets.h"
#include "battle/flow/UIManager.h"
#include "core/player/GlabolData.h"
#include "core/player/MuseumData.h"
#include "core/player/PlayerData.h"
#include "core/records/LevelRecords.h"
#include "core/records/ReplyRecords.h"
#include "core/services/AdManager.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "core/tables/Template/static_character_attribute.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/RwardItem.h"
#include "server/http/AccountManager.h"

#include <memory>

namespace {

constexpr const char* kFirstDefeat = "guide_1stdefeat";
constexpr int kDoubleAdPlacement = 8;

// Gives null for a page that is gone as well as for an unknown name, so callers can look a part up
// at the moment they need it.
eng::SceneObject* Part(const eng::Ref<eng::SceneObject>& page, const char* name) {
    return page ? page->ChildByName(name) : nullptr;
}

}  // namespace

GameWinPanel* GameWinPanel::Build(eng::SceneObject& panel) {
    RwardItem::Register();
    EquipItem::Register();
    eng::SceneObject* fx = &HudWidgets::Picture("fx_Victory", &panel, {0, 200}, {600, 300}, {1, 0.85f, 0.3f, 0.9f})
                                ->Owner();
    HudWidgets::Text("Text", fx, {0, 0}, {600, 120}, 80, "VICTORY");
    fx->SetActive(false);

    eng::SceneObject* win = &HudWidgets::Node("winPanel", &panel, {0, 40}, {620, 900})->Owner();
    // Children 1 to 6 are the parts the summary reveals; the backdrop stays.
    HudWidgets::Picture("Bg", win, {0, 0}, {620, 900}, {0.12f, 0.16f, 0.22f, 0.97f});
    // HideAll goes by child index, and this is child 1. A part inserted between here and baoxiang1
    // would push baoxiang1 to index 7, where HideAll would leave it visible.
    HudWidgets::Text("Title", win, {0, 380}, {560, 80}, 56, "Victory")->SetColor({1, 0.85f, 0.3f, 1});
    eng::SceneObject* levelRow = &HudWidgets::Text("Text_Level", win, {-60, 290}, {300, 50}, 32, "Level")->Owner();
    eng::SceneObject* levelBox = &HudWidgets::Node("Num", levelRow, {190, 0}, {100, 50})->Owner();
    eng::Label* level = HudWidgets::Text("Level", levelBox, {0, 0}, {100, 50}, 32);
    eng::SceneObject* roleGroup = &HudWidgets::Node("Role", win, {0, 140}, {220, 220})->Owner();
    // One hidden picture for each character row, named by its CharacterId. Init shows the one
    // whose name equals the id of the role in use, so these names must stay the plain ids.
    for (const auto& row : Template::static_character_attribute::Tables) {
        eng::Image* hero = HudWidgets::Picture(row.CharacterId, roleGroup, {0, 0}, {200, 200});
        hero->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + row.CharacterId, {200, 200}));
        hero->Owner().SetActive(false);
    }
    eng::SceneObject* score = &HudWidgets::Node("ScoreBG", win, {0, -20}, {560, 70})->Owner();
    HudWidgets::Text("KillsLabel", score, {-200, 0}, {120, 50}, 26, "Kills");
    eng::Label* scoreValue = HudWidgets::Text("Kills", score, {-80, 0}, {120, 50}, 30);
    HudWidgets::Text("GoldLabel", score, {80, 0}, {120, 50}, 26, "Gold");
    eng::Label* coinValue = HudWidgets::Text("Gold", score, {200, 0}, {120, 50}, 30);
    scoreValue->SetRich(true);
    coinValue->SetRich(true);
    HudWidgets::Picture("Reward", win, {0, -150}, {560, 120}, {1, 1, 1, 0.12f});
    // Init passes 90 to Grow for this node but 1 for the page, so the small size and that factor
    // belong together: 1.2 * 90 = 108 units. Change one and the other has to follow.
    HudWidgets::Picture("baoxiang1", win, {0, -260}, {1.2f, 1.2f}, {0.85f, 0.6f, 0.2f, 1});
    // The two collect buttons are children 7 and 8, beyond the range HideAll walks through, so it
    // hides them through their own fields.
    eng::Button* get = HudWidgets::Button("BtnGet", win, {0, -108}, {240, 90}, "Collect");
    eng::Button* getDouble = HudWidgets::Button("BtnGetDouble", win, {0, -380}, {240, 90}, "Collect x2");
    eng::Label* closeTip = HudWidgets::Text("CloseTip", win, {0, -440}, {400, 40}, 24, "Tap to collect");

    eng::SceneObject* page = &HudWidgets::Node("getRewardPanel", &panel, {0, 40}, {620, 900})->Owner();
    eng::SceneObject* pageBg = &HudWidgets::Picture("rewardPanelBG", page, {0, 0}, {620, 900}, {0.12f, 0.16f, 0.22f, 0.97f})
                                    ->Owner();
    HudWidgets::Text("Title", page, {0, 380}, {560, 80}, 48, "Rewards");
    eng::RectNode* items = HudWidgets::Node("rewardItems", page, {0, 60}, {540, 400});
    auto* grid = items->Owner().AddComp<eng::GridLayout>();
    // Four columns take 510 of the 540 units. The reveal and the skip keep at most eight cells on
    // show, so two rows, 250 units high, are enough for any number of rewards.
    grid->SetCellSize({120, 120});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(eng::GridConstraint::FixedColumnCount, 4);
    grid->SetChildAlignment(eng::TextAnchor::UpperCenter);
    eng::Button* skip = HudWidgets::Button("BtnSkip", page, {200, -330}, {160, 70}, "Skip", {0.5f, 0.5f, 0.55f, 1});
    eng::Label* tip = HudWidgets::Text("TipInfo", page, {0, -260}, {500, 40}, 26, "Rewards go to your backpack");
    eng::Button* ok = HudWidgets::Button("BtnOk", page, {0, -380}, {260, 90}, "OK");
    // Hidden separately from the page, because RewardPage activates the page at once and this
    // backdrop only after 0.75 s.
    pageBg->SetActive(false);
    page->SetActive(false);

    GameWinPanel* p = panel.AddComp<GameWinPanel>();
    p->closeTip = &closeTip->Owner();
    p->fx_Victory = fx;
    p->rewardItems = &items->Owner();
    p->winPanel = win;
    p->getRewardPanel = page;
    p->rewardPanelBG = pageBg;
    p->rewardItem = RwardItem::kTemplate;
    p->equipItem = EquipItem::kTemplate;
    p->role = roleGroup;
    p->level = level;
    p->scoreValue = scoreValue;
    p->coinValue = coinValue;
    p->tipInfo = tip;
    p->getBtn = get;
    p->getDoubleBtn = getDouble;
    p->skipBtn = skip;
    p->okBtn = ok;
    get->OnClickEvent().AddListener([p] { p->onClickGetBtn(); });
    getDouble->OnClickEvent().AddListener([p] { p->onClickDoubleGetBtn(); });
    ok->OnClickEvent().AddListener([p] { p->onClickOKBtn(); });
    skip->OnClickEvent().AddListener([p] { p->onClickSkipBtn(); });
    return p;
}

void GameWinPanel::OnEnabled() {
    ResultPanel::OnEnabled();
    if (!hidden_) HideAll();
}

// Over makes AutoSave return early, so a battle already won is not saved as one to resume.
void GameWinPanel::OnFirstFrame() { GameManager::GameStateProxy = GameState::Over; }

void GameWinPanel::HideAll() {
    // Set once and not cleared here, so only the first of OnEnabled and Init does the hiding. It
    // also keeps the looping blink below from being started a second time on the same label.
    hidden_ = true;
    if (closeTip)
        if (auto* label = closeTip->GetComp<eng::Label>()) {
            auto blink = eng::UiTweens::Fade(*label, 0, 2);
            // The curve belongs to the UIManager; without one the blink falls back to a linear
            // fade.
            blink->EasedBy(UIManager::Instance ? UIManager::Instance->ClickTipAni : eng::Curve::Linear());
            blink->Looped(-1).Unscaled();
        }
    if (winPanel) {
        for (int i = 1; i <= 6; ++i)
            if (eng::SceneObject* child = winPanel->Child(i)) child->SetActive(false);
        winPanel->SetActive(false);
    }
    if (getBtn) getBtn->Owner().SetActive(false);
    if (getDoubleBtn) getDoubleBtn->Owner().SetActive(false);
}

// Both buttons switch together, so while one way of collecting is under way a tap cannot start the
// other.
void GameWinPanel::SetGetButtons(bool enabled) {
    if (getBtn) getBtn->SetInteractable(enabled);
    if (getDoubleBtn) getDoubleBtn->SetInteractable(enabled);
}

void GameWinPanel::Init(bool replied) {
    replied_ = replied;
    if (!hidden_) HideAll();
    // A victory on the highest unlocked main level sets the stored value to 0, for which
    // DifficultyFor has no reduction. The defeat page keeps the value instead.
    if (GlabolData::CurMapKind == 1 && GlabolData::CurMapID == PlayerData::LockLevelCount)
        eng::Prefs::SetInt("Difficulty", 0);
    PlaySound(17);
    if (getBtn)
        if (auto* rect = getBtn->Owner().GetComp<eng::RectNode>()) rect->SetAnchoredPosition({0, -108});
    if (tipInfo) tipInfo->Owner().SetActive(false);
    isSkip = false;
    // Exactly the pictures whose name matches are shown, so an id without a row leaves the group
    // empty.
    if (role)
        for (eng::SceneObject* hero : role->Children()) hero->SetActive(hero->Name() == PlayerData::NowUseRoleCharId);
    if (level) level->SetText(std::to_string(PlayerData::NowSelectLevel));
    if (scoreValue) scoreValue->SetText(std::to_string(UIManager::Instance ? UIManager::Instance->DeadNum() : 0));
    if (coinValue) coinValue->SetText("0");
    // The cells are made now, although their page opens later. RewardPage takes its count from the
    // children found here.
    if (rewardItems) ShowRewards(*rewardItems);
    const LevelClearingBody* reply = Reply();
    const int gold = reply && reply->reward ? reply->reward->gold : 0;

    const eng::Ref<GameWinPanel> self(this);
    const auto part = [self](const char* name) { return self ? Part(self->winPanel, name) : nullptr; };
    if (fx_Victory) fx_Victory->SetActive(true);
    auto sequence = NewSequence();
    // Leaves the victory effect alone on the screen for two seconds before the summary starts to
    // grow.
    sequence->AppendInterval(2);
    sequence->AppendCallback([self] {
        if (!self) return;
        if (self->fx_Victory) self->fx_Victory->SetActive(false);
        Grow(self->winPanel.Get(), 1.0f, 0.4f);
        // Once it has grown, the first-defeat tutorial step counts as seen.
        auto seen = self->NewSequence();
        seen->AppendInterval(0.4f);
        seen->AppendCallback([] {
            // Only an entry that exists and still holds 0 is completed. A missing key is left
            // alone here, whereas the defeat page reads it as 0.
            const auto step = PlayerData::NoviceGuide.find(kFirstDefeat);
            if (GuideManager::Self && step != PlayerData::NoviceGuide.end() && step->second == 0)
                GuideManager::CompleteGuide(kFirstDefeat, [] {});
        });
    });
    AppendTitleAndLevel(*sequence, winPanel);
    AppendPopIn(*sequence, winPanel, "Role");
    sequence->AppendInterval(0.3f);
    sequence->AppendCallback([self, part, gold] {
        if (self) self->ShowScore(part("ScoreBG"), gold);
    });
    sequence->AppendInterval(0.3f);
    sequence->AppendCallback([self, part] {
        FadeIn(part("Reward"));
        Grow(part("baoxiang1"), 90.0f, 0.3f);
        if (self && self->getBtn) Animation(self->getBtn->Owner());
    });
    StartAutoPress();
}

// Works in two rounds. On the summary it acts as Collect and arms itself again; the next round
// finds the reward page active and presses OK, which ends the chain. If the page is not open by
// then, it collects again.
void GameWinPanel::AutoPress() {
    if (getRewardPanel && getRewardPanel->ActiveSelf()) {
        onClickOKBtn();
        return;
    }
    onClickGetBtn();
    StartAutoPress();
}

void GameWinPanel::onClickGetBtn() {
    // Both buttons stay off during the animation, and RewardPage turns them on again.
    SetGetButtons(false);
    if (!getBtn) return;
    const eng::Ref<GameWinPanel> self(this);
    UIManager::BtnAnimation(getBtn->Owner(), [self] {
        if (!self) return;
        // Marks a plain collection, clearing what an earlier doubled reward may have left in this
        // static flag.
        PlayerData::IsDoubleGet = false;
        PlaySound(32);
        self->RewardPage();
    });
}

// Both ways of collecting end here. Any extra cells must be added before the call, because the
// number of reveal steps is fixed from the child count.
void GameWinPanel::RewardPage() {
    PlaySound(38);
    if (winPanel) winPanel->SetActive(false);
    if (getRewardPanel) getRewardPanel->SetActive(true);
    if (skipBtn) skipBtn->Owner().SetActive(true);
    index = 0;
    const int cells = rewardItems ? rewardItems->ChildCount() : 0;
    // The cells have been active since Init, so they are hidden now for the reveal to bring back
    // one at a time.
    if (rewardItems)
        for (eng::SceneObject* cell : rewardItems->Children()) cell->SetActive(false);
    SetGetButtons(true);
    const eng::Ref<GameWinPanel> self(this);
    auto sequence = NewSequence();
    sequence->AppendInterval(0.75f);
    sequence->AppendCallback([self] {
        if (self && self->rewardPanelBG) self->rewardPanelBG->SetActive(true);
    });
    sequence->AppendInterval(0.3f);
    // Shared by all the queued steps, which run long after this function has returned. It starts
    // at 2 because the first two rows stay up together.
    auto rows = std::make_shared<float>(2);
    for (int i = 0; i < cells; ++i) {
        sequence->AppendInterval(0.15f);
        sequence->AppendCallback([self, rows] {
            if (self) self->RevealStep(*rows);
        });
    }
    // Skipping does not shorten the sequence. With ten cells this step comes after 0.75 + 0.3 + 10
    // * 0.15 = 2.55 s either way, and the tip appears only then.
    sequence->AppendCallback([self] {
        if (!self) return;
        if (self->skipBtn) self->skipBtn->Owner().SetActive(false);
        if (self->tipInfo) self->tipInfo->Owner().SetActive(true);
    });
}

void GameWinPanel::RevealStep(float& rowCounter) {
    // After a skip the queued steps still fire but do nothing, so they cannot bring in cells a
    // second time or hide more rows.
    if (isSkip || !rewardItems) return;
    // A new row of four hides the row that began eight cells earlier.
    if (static_cast<float>(index + 1) * 0.25f > rowCounter) {
        // Trace: at index 8, 9 * 0.25 = 2.25 exceeds 2, so cells 0 to 3 go and the counter becomes
        // 3. Index 11 gives exactly 3 and hides nothing; index 12 gives 3.25 and hides 4 to 7.
        for (int i = index - 8; i <= index - 5; ++i)
            if (eng::SceneObject* cell = rewardItems->Child(i)) cell->SetActive(false);
        rowCounter += 1;
    }
    if (eng::SceneObject* cell = rewardItems->Child(index)) RewardAnimation(*cell);
    // Advances even when the cell was missing, which keeps the row arithmetic in step with the
    // child order.
    ++index;
}

void GameWinPanel::onClickSkipBtn() {
    isSkip = true;
    if (rewardItems) {
        // Starts at the first cell not revealed yet. With 12 cells and index 5 it shows 5 to 11
        // and, from i = 8 on, hides 0 to 3, so 4 to 11 remain: the same last eight the timed
        // reveal would leave.
        for (int i = index; i < rewardItems->ChildCount(); ++i) {
            if (i > 7)
                if (eng::SceneObject* before = rewardItems->Child(i - 8)) before->SetActive(false);
            if (eng::SceneObject* cell = rewardItems->Child(i)) {
                // These cells do not go through RewardAnimation during this reveal, so their full
                // scale is set directly.
                cell->GetTransform().SetLocalScale({1, 1, 1});
                cell->SetActive(true);
            }
        }
    }
    if (skipBtn) skipBtn->Owner().SetActive(false);
}

void GameWinPanel::onClickDoubleGetBtn() {
    SetGetButtons(false);
    if (!getDoubleBtn) return;
    const eng::Ref<GameWinPanel> self(this);
    UIManager::BtnAnimation(getDoubleBtn->Owner(), [self] {
        if (!self) return;
        // Set before IsVip is called, so that a failure reported during that call already finds
        // the handler that turns the buttons on.
        AdManager::FailAction([self] {
            if (self) self->SetGetButtons(true);
        });
        // Tells whether the reward callback ran before IsVip returned. If it did, the buttons stay
        // off while the server is asked; if not, they come on again at the end of this step. It is
        // shared because the callback may outlive this function.
        auto rewarded = std::make_shared<bool>(false);
        AdManager::IsVip(kDoubleAdPlacement, [self, rewarded] {
            *rewarded = true;
            PlaySound(32);
            AccountManager::Instance()->GetDoubleLevelReward(
                [self] {
                    if (!self) return;
                    PlayerData::IsDoubleGet = true;
                    // Data, body and reward can each be absent. The reward page then opens with
                    // just the cells made by Init.
                    const auto& data = AccountManager::Instance()->DoubleLevelRewardData;
                    if (data && data->body && data->body->reward && self->rewardItems)
                        UIManager::ShowRewardItem(*data->body->reward, self->rewardItem, self->equipItem,
                                                  *self->rewardItems, nullptr);
                    self->RewardPage();
                },
                [self] {
                    // A refused request gives both buttons back, so the plain reward can still be
                    // collected.
                    if (self) self->SetGetButtons(true);
                });
        });
        if (!*rewarded) self->SetGetButtons(true);
    });
}

void GameWinPanel::onClickOKBtn() {
    // One progress report: OK stays off until its reply (or its failure) comes.
    if (leaving_ || !okBtn) return;
    // A disabled button stops taps, but AutoPress calls this method directly, so the flag is what
    // keeps that path from sending a second report. Nothing here clears it.
    leaving_ = true;
    okBtn->SetInteractable(false);
    const eng::Ref<GameWinPanel> self(this);
    UIManager::BtnAnimation(okBtn->Owner(), [self] {
        if (!self) return;
        DestroyCells(self->rewardItems.Get());
        if (self->winPanel) self->winPanel->SetActive(false);
        if (self->getRewardPanel) self->getRewardPanel->SetActive(false);
        // Success and failure both lead to the lobby, so a failed report is logged but does not
        // hold the player on this page.
        const auto leave = [] { GoToLobby(); };
        AccountManager::Instance()->UpdateArtifactProgress(MuseumData::GetExp(), leave, [] {
            GameDebug::LogError("updateArtifactProgress failed: going on to the lobby");
            GoToLobby();
        });
    });
}

// Replays the battle through a scene reload, without passing through onClickOKBtn, so it sends no
// artifact progress.
void GameWinPanel::OnClickWinBtn() {
    auto shrink = eng::TransformTweens::Scale(Owner().GetTransform(), 0.0f, 0.5f);
    shrink->Eased(eng::Ease::Linear).Unscaled();
    shrink->WhenDone([] {
        if (GameManager::Instance) GameManager::Instance->RestartGame();
    });
}
