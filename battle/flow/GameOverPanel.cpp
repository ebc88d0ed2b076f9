/*
 * Builds the defeat page and plays it. Build makes the node tree and wires OK; enabling the panel
 * hides its parts; Init then fills in the texts and reward cells and queues a timed reveal. The
 * reveal looks parts up by child name, so the names given in Build and those used in Init must
 * agree. Delayed steps hold an engine reference to the panel and test it, because the panel may be
 * gone when they run. A tap on OK and the auto press share one handler, which clears the cells,
 * shrinks the page and goes to the lobby.
 */
#include "battle/flow/GameOverPanel.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/HudWidgets.h"
#include "battle/flow/UIManager.h"
#include "core/player/GlabolData.h"
#include "core/player/MuseumData.h"
#include "core/player/PlayerData.h"
#include "core/records/LevelRecords.h"
#include "core/services/SoundManager.h"
#include "engine/prefs/Prefs.h"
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

namespace {

// GameWinPanel.cpp defines the same key and completes the step after a victory, so the two strings
// must stay equal.
constexpr const char* kFirstDefeat = "guide_1stdefeat";

std::string Clock(int seconds) { return AccountManager::ToTimeFormat(float(seconds), false, false).value_or("00:00"); }

// A key that is not in the map reads as 0, the same as a step not done yet, so a player without an
// entry still gets the hint.
int GuideStep(const char* key) {
    const auto it = PlayerData::NoviceGuide.find(key);
    return it == PlayerData::NoviceGuide.end() ? 0 : it->second;
}

void SendArtifactProgress() { AccountManager::Instance()->UpdateArtifactProgress(MuseumData::GetExp(), nullptr); }

}  // namespace

GameOverPanel* GameOverPanel::Build(eng::SceneObject& panel) {
    RwardItem::Register();
    EquipItem::Register();
    eng::SceneObject* bg = &HudWidgets::Node("BG", &panel, {0, 40}, {620, 900})->Owner();
    bg->AddComp<eng::Image>()->SetColor({0.18f, 0.12f, 0.14f, 0.97f});
    HudWidgets::Text("Title", bg, {0, 380}, {560, 80}, 56, "Defeat")->SetColor({1, 0.4f, 0.4f, 1});
    eng::SceneObject* levelRow = &HudWidgets::Text("Text_Level", bg, {-60, 290}, {300, 50}, 32, "Level")->Owner();
    eng::SceneObject* levelBox = &HudWidgets::Node("Num", levelRow, {190, 0}, {100, 50})->Owner();
    eng::Label* level = HudWidgets::Text("Level", levelBox, {0, 0}, {100, 50}, 32);
    eng::SceneObject* timeRow = &HudWidgets::Text("Text_Time", bg, {-100, 220}, {200, 44}, 28, "Time")->Owner();
    eng::Label* finalTime = HudWidgets::Text("Value", timeRow, {200, 0}, {200, 44}, 28);
    eng::SceneObject* bestRow = &HudWidgets::Text("BestTimeBG", bg, {-100, 160}, {200, 44}, 28, "Best")->Owner();
    eng::Label* bestTime = HudWidgets::Text("Value", bestRow, {200, 0}, {200, 44}, 28);
    bestTime->SetRich(true);
    eng::SceneObject* score = &HudWidgets::Node("ScoreBG", bg, {0, 80}, {560, 70})->Owner();
    HudWidgets::Text("KillsLabel", score, {-200, 0}, {120, 50}, 26, "Kills");
    eng::Label* scoreValue = HudWidgets::Text("Kills", score, {-80, 0}, {120, 50}, 30);
    HudWidgets::Text("GoldLabel", score, {80, 0}, {120, 50}, 26, "Gold");
    eng::Label* coinValue = HudWidgets::Text("Gold", score, {200, 0}, {120, 50}, 30);
    scoreValue->SetRich(true);
    coinValue->SetRich(true);
    eng::Image* reward = HudWidgets::Picture("Reward", bg, {0, -160}, {560, 360}, {1, 1, 1, 0.12f});
    eng::RectNode* content = HudWidgets::Node("Content", &reward->Owner(), {0, 0}, {540, 340});
    auto* grid = content->Owner().AddComp<eng::GridLayout>();
    // Four columns of 120 with three gaps of 10 take 510 units, which fits the 540 of the content
    // node. A larger cell or gap has to keep to that width.
    grid->SetCellSize({120, 120});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(eng::GridConstraint::FixedColumnCount, 4);
    grid->SetChildAlignment(eng::TextAnchor::UpperCenter);
    eng::Button* ok = HudWidgets::Button("BtnOk", &panel, {0, -500}, {260, 90}, "OK");
    eng::SceneObject* guide = &HudWidgets::Text("Guide", &panel, {0, -600}, {400, 50}, 26, "Tap OK")->Owner();
    guide->SetActive(false);

    GameOverPanel* p = panel.AddComp<GameOverPanel>();
    p->BG = bg;
    p->level = level;
    p->finalTime = finalTime;
    p->bestTime = bestTime;
    p->scoreValue = scoreValue;
    p->coinValue = coinValue;
    p->okBtn = ok;
    p->content = &content->Owner();
    p->rewardItem = RwardItem::kTemplate;
    p->equipItem = EquipItem::kTemplate;
    p->guide = guide;
    ok->OnClickEvent().AddListener([p] { p->onClickOKBtn(); });
    return p;
}

void GameOverPanel::OnEnabled() {
    ResultPanel::OnEnabled();
    // The hint hangs on the panel and not on BG, so HideAll does not touch it and it can show
    // before the rest of the page.
    if (guide) guide->SetActive(GuideStep(kFirstDefeat) == 0);
    if (!hidden_) HideAll();  // before the first frame draws it
}

// From here on AutoSave returns early, so a lost battle is not written as one to resume.
void GameOverPanel::OnFirstFrame() { GameManager::GameStateProxy = GameState::Over; }

void GameOverPanel::HideAll() {
    // Nothing here clears the flag, so the hiding is done once, by OnEnabled or Init, whichever
    // comes first. The later of the two then leaves the parts alone.
    hidden_ = true;
    if (BG) {
        // The children are switched off one by one as well as BG, because BG is shown first and
        // would otherwise bring all of them up with it.
        for (eng::SceneObject* child : BG->Children()) child->SetActive(false);
        BG->SetActive(false);
    }
    if (okBtn) okBtn->Owner().SetActive(false);
}

void GameOverPanel::Init(bool replied) {
    replied_ = replied;
    if (!hidden_) HideAll();
    PlaySound(16);
    // The flag is static and a doubled victory reward sets it, so it has to be cleared for a
    // defeat.
    PlayerData::IsDoubleGet = false;
    // On the highest unlocked main level "Difficulty" keeps what it holds.
    if (GlabolData::CurMapKind == 1 && GlabolData::CurMapID == PlayerData::LockLevelCount)
        eng::Prefs::SetInt("Difficulty", eng::Prefs::GetInt("Difficulty", 0));

    const LevelClearingBody* reply = Reply();
    UIManager* ui = UIManager::Instance.Get();
    const int passTime = ui ? ui->passTime : 0;
    if (finalTime) finalTime->SetText(Clock(passTime));
    if (level) level->SetText(std::to_string(PlayerData::NowSelectLevel));
    // The list may be absent, empty or start with a null entry. All of these, like a missing
    // reply, show "--" instead of a time.
    const bool hasBest = reply && reply->levelData && !reply->levelData->empty() && reply->levelData->front();
    if (bestTime) bestTime->SetText(hasBest ? Clock(reply->levelData->front()->survivalTime) : "--");
    if (scoreValue) scoreValue->SetText(std::to_string(ui ? ui->DeadNum() : 0));
    // The real amount is handed to ShowScore only when the score row appears, so the label starts
    // from 0.
    if (coinValue) coinValue->SetText("0");

    const int cells = content ? ShowRewards(*content) : 0;
    // The cells are hidden for the later reveal while their heights are added up. The content
    // height is a fifth of the sum plus 150: eight cells of 120 give 960 / 5 + 150 = 342.
    float height = 0;
    if (content) {
        for (eng::SceneObject* cell : content->Children()) {
            cell->SetActive(false);
            if (auto* rect = cell->GetComp<eng::RectNode>()) height += rect->SizeDelta().y;
        }
        if (auto* rect = content->GetComp<eng::RectNode>()) rect->SetSizeDelta({rect->SizeDelta().x, height / 5 + 150});
    }
    const int gold = reply && reply->reward ? reply->reward->gold : 0;
    const eng::Ref<GameOverPanel> self(this);
    // The lookup happens when a step runs, not when it is queued, so a page destroyed in between
    // gives null.
    const auto part = [self](const char* name) -> eng::SceneObject* {
        return self && self->BG ? self->BG->ChildByName(name) : nullptr;
    };

    auto sequence = NewSequence();
    sequence->AppendInterval(0.1f);
    sequence->AppendCallback([self] {
        if (self) Grow(self->BG.Get(), 1.0f, 0.4f);
    });
    AppendTitleAndLevel(*sequence, BG);
    AppendPopIn(*sequence, BG, "Text_Time");
    AppendPopIn(*sequence, BG, "BestTimeBG");
    sequence->AppendInterval(0.3f);
    sequence->AppendCallback([self, part, gold] {
        if (self) self->ShowScore(part("ScoreBG"), gold);
    });
    sequence->AppendInterval(0.3f);
    sequence->AppendCallback([part] { FadeIn(part("Reward")); });
    sequence->AppendInterval(0.4f);
    sequence->AppendCallback([self, cells] {
        if (!self) return;
        PlaySound(38);
        if (self->okBtn) Animation(self->okBtn->Owner());
        // One cell every 0.15 s, in child order.
        auto reveal = self->NewSequence();
        // Cell i appears 0.15 * (i + 1) seconds after this step, so the first comes at 0.15 s and
        // the eighth at 1.2 s.
        for (int i = 0; i < cells; ++i) {
            reveal->AppendInterval(0.15f);
            reveal->AppendCallback([self, i] {
                if (!self || !self->content) return;
                // Looked up only now, since OK can be pressed during the reveal and destroys the
                // cells.
                if (eng::SceneObject* cell = self->content->Child(i)) RewardAnimation(*cell);
            });
        }
    });
    StartAutoPress();
}

void GameOverPanel::onClickOKBtn() {
    if (!okBtn) return;
    // Taps stay off through the button animation, the shrink and the call to the lobby. The
    // callback given to GoToLobby is what turns them on again.
    okBtn->SetInteractable(false);
    const eng::Ref<GameOverPanel> self(this);
    UIManager::BtnAnimation(okBtn->Owner(), [self] {
        if (!self) return;
        DestroyCells(self->content.Get());
        if (GuideManager::Self) {
            // With the step already done, the progress goes out at once. On a first defeat it is
            // handed to CompleteGuide as the callback, so that the tutorial step comes before the
            // report.
            if (GuideStep(kFirstDefeat) != 0) {
                SendArtifactProgress();
            } else {
                if (self->guide) self->guide->SetActive(false);
                GuideManager::CompleteGuide(kFirstDefeat, SendArtifactProgress);
            }
        }
        // Unscaled, so the page shrinks in real time whatever time scale the battle runs at.
        auto shrink = eng::TransformTweens::Scale(self->Owner().GetTransform(), 0.0f, 0.5f);
        shrink->Eased(eng::Ease::Linear).Unscaled();
        shrink->WhenDone([self] {
            GoToLobby([self] {
                if (self && self->okBtn) self->okBtn->SetInteractable(true);
            });
        });
    });
}

// Leads to a new battle instead of the lobby: once the page has shrunk, the scene is reloaded,
// with no artifact progress sent from here.
void GameOverPanel::OnClickFailBtn() {
    auto shrink = eng::TransformTweens::Scale(Owner().GetTransform(), 0.0f, 0.5f);
    shrink->Eased(eng::Ease::Linear).Unscaled();
    shrink->WhenDone([] {
        if (GameManager::Instance) GameManager::Instance->RestartGame();
    });
}
