/*
 * Runs the gold challenge pop-up, from laying out its level rows to starting a battle or sweeping
 * a level for coins. Opening turns the cached challenge data into lock and sweep flags, which Lock
 * applies to pictures and buttons. A tap disables its button, plays the click animation, then goes
 * to PlayLevel or SweepLevel, and the paths after that hand the button back through Enable. The
 * chance count lives in AccountManager's ChallengeData, shared with ChallengeView, and the success
 * callbacks lower it there. Callbacks hold an eng::Ref to the panel and test it, since the panel
 * may be gone when they run.
 */
#include "lobby/activities/ChallengePanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/GlabolData.h"
#include "core/player/PlayerData.h"
#include "core/records/LevelRecords.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_level_data.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "lobby/activities/ChallengeView.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/LoadingInterludePanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/TapAwayDialog.h"
#include "server/http/AccountManager.h"
#include "server/startup/LoadingLevelMap.h"

#include <fmt/format.h>

#include <charconv>
#include <string>

namespace {

using W = HudWidgets;

constexpr int kClickSound = 32;
constexpr int kCloseSound = 33;
constexpr eng::Vec2 kFrame{960, 1400};
constexpr eng::Vec2 kLevel{840, 340};
constexpr eng::Color kRed{1, 0, 0, 1};
constexpr eng::Color kGreen{0, 1, 0, 1};
// The same guide id is used by ChallengeView for step 1; this panel reports step 2 once its pop-up
// animation ends, and PlayLevel completes the guide on level 1.
constexpr const char* kGuide = "guide_goldchallenge";

// Both overloads accept null, so callers can pass a missing widget or child directly. The
// component version switches the owning object, which also takes the widget's children with it.
void Show(eng::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}
void Show(eng::Component* c, bool on) { Show(c ? &c->Owner() : nullptr, on); }

// Null until challenge data with a body is cached. The pointer leads into that cache, so callbacks
// that run after a server call fetch the data again instead of keeping it.
const ChallengeBody* Body() {
    const auto& data = AccountManager::Instance()->ChallengeData;
    return data && data->body ? data->body.get() : nullptr;
}

// Null without a hub or before the hub has its view object, so callers test the result.
ChallengeView* View() {
    LobbyUIController* hub = LobbyUIController::Instance();
    return hub && hub->ChallengeView ? hub->ChallengeView->GetComp<ChallengeView>() : nullptr;
}

void Sound(int id) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(id);
}

}  // namespace

// Drops the first character, cuts at the first comma and parses what is left. "[120,3]" becomes
// "120" and gives 120; "[45]" becomes "45]", where parsing stops at the bracket and gives 45. The
// size test matters because substr(1) on an empty string throws.
int32_t ChallengePanel::KillsOf(const std::string& box) {
    const std::string text = box.size() > 1 ? box.substr(1) : std::string();
    const std::string first = text.substr(0, text.find(','));
    int32_t kills = 0;
    // from_chars skips no leading spaces and reports overflow through ec, leaving kills untouched,
    // so a padded or oversized number ends in the logged 0 as well.
    const auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), kills);
    // The piece may keep the closing bracket of a one-element list.
    if (ec != std::errc() || (end != first.data() + first.size() && *end != ']') || kills < 0) {
        GameDebug::LogError(fmt::format("gold challenge: no kill count in the record \"{}\"; swept as 0", box));
        return 0;
    }
    return kills;
}

int32_t ChallengePanel::Chances() {
    const ChallengeBody* body = Body();
    return body ? body->goldLevel : 0;
}

void ChallengePanel::ShowChances(eng::Label* text) {
    if (!text) return;
    // Reads the cache at each call, so a caller that has just lowered goldLevel must call this
    // again for the text to follow.
    const int32_t chances = Chances();
    text->SetText(std::to_string(chances));
    text->SetColor(chances == 0 ? kRed : kGreen);
}

// Static, so it still works when the panel that asked for the battle has gone. The selection is
// written before the iris starts.
void ChallengePanel::LeaveForBattle(int32_t kind, int32_t mapId, int32_t levelId, std::function<void()> beforeLoad) {
    GlabolData::CurMapKind = kind;
    GlabolData::CurMapID = mapId;
    PlayerData::NowSelectLevel = levelId;
    // beforeLoad is moved into the closure because the iris finishes after this function has
    // returned. LoadSceneId has to be set before "Loading" loads, since it names the scene to go
    // on to.
    LoadingInterludePanel::ScaleDown([beforeLoad = std::move(beforeLoad)] {
        LoadingLevelMap::LoadSceneId = kBattleScene;
        if (beforeLoad) beforeLoad();
        eng::Scenes::Load("Loading");
    });
}

// The widget vectors are filled in level order, so index i belongs to level i + 1 in each of them;
// Lock and Enable depend on that.
ChallengePanel* ChallengePanel::Build(eng::SceneObject& panel) {
    const TapAwayDialog::Parts dialog = TapAwayDialog::Build(panel, "btn_close", "closeTip", {0, 40}, kFrame);
    auto* p = panel.AddComp<ChallengePanel>();
    p->btn_close = dialog.close;
    p->closeTip = dialog.closeTip;
    eng::SceneObject* frame = dialog.frame;
    W::Text("Title", frame, {0, 620}, {800, 90}, 56,
            MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID("sys_7")));
    p->tex_chance = W::Text("tex_chance", frame, {0, 540}, {400, 60}, 44);
    const LobbyUIController* hub = LobbyUIController::Instance();
    const eng::Ref<ChallengePanel> self(p);
    for (int i = 0; i < kLevels; ++i) {
        const int n = i + 1;
        // Rows are 380 apart from y 300 downward: 300, -80 and -460 for levels 1 to 3.
        eng::Image* image = W::Picture(fmt::format("Level{}", n), frame, {0, 300.0f - 380.0f * float(i)}, kLevel,
                                       {0.85f, 0.7f, 0.3f, 1});
        eng::SceneObject* level = &image->Owner();
        // The level's picture: the map, grey until the server lists the level.
        eng::Image* picture = W::Picture("levelMaterial", level, {-230, 0}, {300, 300});
        picture->SetSprite(eng::Sprite::LoadOrPlaceholder(fmt::format("MapIcon/gold{}", n), {300, 300}));
        // The material may not exist yet at this point; Lock then supplies it when the panel
        // opens.
        if (hub && hub->LOCK_material) picture->SetMaterial(hub->LOCK_material);
        W::Text("Name", level, {150, 110}, {400, 70}, 44, fmt::format("{} {}", MultilingualManager::GetValue(
                                                                            TabGet::Get_static_language_list_ORDERID("sys_7")), n));
        eng::Image* lock = W::Picture("lockIcon", level, {-230, 0}, {120, 120});
        lock->SetSprite(eng::Sprite::LoadOrPlaceholder("UI/lock", {120, 120}));
        eng::Button* play = W::Button("btn_challenge", level, {150, 0}, {300, 100}, "Challenge", {0.3f, 0.75f, 0.4f, 1});
        eng::Button* sweep = W::Button("btn_sweep", level, {150, -110}, {300, 90}, "Sweep", {0.25f, 0.55f, 0.95f, 1});
        // Both buttons start hidden and appear when Lock finds the level in the server's list.
        Show(play, false);
        Show(sweep, false);
        p->levelMaterial.push_back(picture);
        p->lockIcon.push_back(&lock->Owner());
        p->btn_challenge.push_back(play);
        p->btn_sweep.push_back(sweep);
        // The button is taken at the tap: a second tap while it animates or waits for the server does nothing.
        const auto bind = [self, n](eng::Button* button, void (ChallengePanel::*event)(int)) {
            const eng::Ref<eng::Button> ref(button);
            button->OnClickEvent().AddListener([self, n, ref, event] {
                LobbyUIController* h = LobbyUIController::Instance();
                if (!self || !ref || !h) return;
                ref->SetInteractable(false);
                // The handler runs after the click animation, so the panel is tested a second
                // time. The button stays disabled from here on, and the handler has to give it
                // back on each way out.
                h->ClickAni(ref->Owner().GetTransform(), [self, n, event] {
                    if (self) (self.Get()->*event)(n);
                });
            });
        };
        bind(play, &ChallengePanel::PlayLevel);
        bind(sweep, &ChallengePanel::SweepLevel);
    }
    p->btn_close->OnClickEvent().AddListener([self] {
        if (self) self->ClosePanel();
    });
    panel.SetActive(false);
    return p;
}

void ChallengePanel::OnFirstFrame() {
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && closeTip)
        hub->ClickTipAnimation(closeTip->GetTransform(), 1);
}

void ChallengePanel::OpenPanel() {
    const eng::Ref<ChallengePanel> self(this);
    // Child 1 is the frame made by TapAwayDialog. The close button becomes usable when the pop-up
    // animation has ended, undoing the disable in ClosePanel.
    if (eng::SceneObject* frame = Owner().Child(1); frame && LobbyUIController::Instance())
        LobbyUIController::Instance()->PopupAni(frame->GetTransform(), [self] {
            GuideManager::GuideStepAction(kGuide, 2);
            if (self && self->btn_close) self->btn_close->SetInteractable(true);
        });
    Owner().SetActive(true);
    level1OrderId = kFirstRow;
    level2OrderId = kFirstRow + 1;
    level3OrderId = kFirstRow + 2;
    // Flags start from zero at each opening, so a level missing from the new data counts as
    // locked. With two levels listed, the first cleared, they become {1, 1, 0} and {1, 0, 0}:
    // level 1 shows both buttons, level 2 the play button, and level 3 stays grey.
    levelIsLock.assign(kLevels, 0);
    levelSweep.assign(kLevels, 0);
    if (const ChallengeBody* body = Body(); body && body->LevelData) {
        const auto& levels = *body->LevelData;
        if (levels.size() > std::size_t(kLevels))
            GameDebug::LogError(fmt::format("gold challenge: {} levels listed, showing the first {}", levels.size(), kLevels));
        for (std::size_t i = 0; i < levels.size() && i < std::size_t(kLevels); ++i) {
            // Being in the list is what unlocks a level, even when its entry is null; gameResult 1
            // is what lets it be swept.
            levelIsLock[i] = 1;
            levelSweep[i] = levels[i] ? levels[i]->gameResult : 0;
        }
    }
    Lock(levelIsLock, levelSweep);
    RefreshView();
}

// Index i is level i + 1. Vectors shorter than the panel are allowed: a missing lock flag means
// locked, a missing sweep flag means no sweep button.
void ChallengePanel::Lock(const std::vector<int32_t>& isLock, const std::vector<int32_t>& isSweep) {
    const LobbyUIController* hub = LobbyUIController::Instance();
    for (std::size_t i = 0; i < levelMaterial.size(); ++i) {
        if (i >= isLock.size() || isLock[i] != 1) {
            // The locked look, once the hub's material exists (it is made after the panels).
            if (levelMaterial[i] && !levelMaterial[i]->GetMaterial() && hub) levelMaterial[i]->SetMaterial(hub->LOCK_material);
            continue;
        }
        // Clearing the material brings back the picture's normal colours.
        if (levelMaterial[i]) levelMaterial[i]->SetMaterial(nullptr);
        if (i < btn_challenge.size()) Show(btn_challenge[i].Get(), true);
        if (i < btn_sweep.size()) Show(btn_sweep[i].Get(), i < isSweep.size() && isSweep[i] == 1);
        if (i < lockIcon.size()) Show(lockIcon[i].Get(), false);
    }
}

void ChallengePanel::RefreshView() { ShowChances(tex_chance.Get()); }

void ChallengePanel::ClosePanel() {
    Sound(kCloseSound);
    if (btn_close) btn_close->SetInteractable(false);
    Owner().SetActive(false);
}

// n must be 1 to 3; it indexes the array unchecked. Callers treat a result of 0 as no level and
// send nothing to the server.
int32_t ChallengePanel::LevelIdOf(int n) const {
    const int32_t rows[kLevels] = {level1OrderId, level2OrderId, level3OrderId};
    const auto* row = Template::static_level_data::Tables.Get(rows[n - 1]);
    return row ? row->LevelId : 0;
}

void ChallengePanel::Enable(std::vector<eng::Ref<eng::Button>>& row, int n) {
    if (n >= 1 && std::size_t(n) <= row.size() && row[n - 1]) row[n - 1]->SetInteractable(true);
}

// A true result means the caller must stop; the button is already taken care of.
bool ChallengePanel::TipIfNoChance(bool sweep, int n) {
    if (Chances() != 0) return false;
    const eng::Ref<ChallengePanel> self(this);
    const auto enable = [self, sweep, n] {
        if (self) self->Enable(sweep ? self->btn_sweep : self->btn_challenge, n);
    };
    if (LobbyUIController* hub = LobbyUIController::Instance())
        hub->OpenOtherTip(kNoChanceText, enable);
    else
        enable();
    return true;
}

// Level 1 is the one the guide leads to, so its battle starts from the guide's first callback; the
// second gives the button back. Other levels go straight to Play.
void ChallengePanel::PlayLevel(int n) {
    if (btn_challenge[n - 1]) btn_challenge[n - 1]->SetInteractable(false);
    const eng::Ref<ChallengePanel> self(this);
    if (n != 1) {
        Play(n);
        return;
    }
    GuideManager::CompleteGuide(
        kGuide,
        [self] {
            if (self) self->Play(1);
        },
        [self] {
            if (self) self->Enable(self->btn_challenge, 1);
        });
}

void ChallengePanel::Play(int n) {
    Sound(kClickSound);
    const eng::Ref<ChallengePanel> self(this);
    if (TipIfNoChance(false, n)) return;
    const int32_t levelId = LevelIdOf(n);
    if (levelId == 0) {
        Enable(btn_challenge, n);
        return;
    }
    AccountManager::Instance()->StartGame(
        kGoldKind, levelId,
        [self, n, levelId] {
            // This leaves for battle even if the panel has gone. The chance is taken off when the
            // iris has closed, on whatever challenge data is cached by then.
            LeaveForBattle(kGoldKind, n, levelId, [] {
                const auto& data = AccountManager::Instance()->ChallengeData;
                if (data && data->body) data->body->goldLevel -= 1;
            });
            if (self) self->Enable(self->btn_challenge, n);
        },
        [self, n] {
            if (self) self->Enable(self->btn_challenge, n);
        });
}

// Refuses before any server call when no chance is left, the level has no record, or its table row
// is missing. The coins asked for come from the kills in the level's stored record.
void ChallengePanel::SweepLevel(int n) {
    if (btn_sweep[n - 1]) btn_sweep[n - 1]->SetInteractable(false);
    Sound(kClickSound);
    const eng::Ref<ChallengePanel> self(this);
    if (TipIfNoChance(true, n)) return;
    const ChallengeBody* body = Body();
    // The size test must come before the index, as the server may list fewer levels than the panel
    // shows.
    const bool listed = body && body->LevelData && std::size_t(n) <= body->LevelData->size() && (*body->LevelData)[n - 1];
    const int32_t levelId = LevelIdOf(n);
    if (!listed || levelId == 0) {
        GameDebug::LogError(fmt::format("gold challenge: level {} has no record to sweep", n));
        Enable(btn_sweep, n);
        return;
    }
    const int32_t kills = KillsOf((*body->LevelData)[n - 1]->box);
    AccountManager::Instance()->SweepGoldLevel(
        levelId, PlayerData::GetCoinAdd(kills),
        [self, n] {
            AccountManager* server = AccountManager::Instance();
            const auto& reply = server->SweepGoldLevelData;
            if (reply && reply->body && reply->body->reward)
                if (auto* pop = LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel))
                    pop->OpenPanel(*reply->body->reward, 0, nullptr);
            // Lowered before both refreshes, so the lobby view and this panel show the new count.
            // This and the view's refresh happen even when the panel has gone.
            if (server->ChallengeData && server->ChallengeData->body) server->ChallengeData->body->goldLevel -= 1;
            if (ChallengeView* view = View()) view->RefreshView();
            if (!self) return;
            self->RefreshView();
            self->Enable(self->btn_sweep, n);
        },
        [self, n] {
            if (self) self->Enable(self->btn_sweep, n);
        });
}
