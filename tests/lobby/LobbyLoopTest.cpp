// The home view's whole loop against the in-process local server, tapped as
// a player would: start-up into the lobby, the map on level 1, the start
// button, the battle played and won, the result pages' buttons, the lobby
// again with level 2 open and level 1's first box claimable, the claim, and a
// restart that shows the same. The server's clock runs with the frames, so a
// battle that lasts minutes of play lasts as long for the server.
//
// The start button and the carousel are the home view's (its level map and
// battle start); the test finds them by the names the view gives them.
#include "tests/server/startup/StartupChainFixture.h"

#include "app/localserver/PlayerRules.h"
#include "app/localserver/PlayerStore.h"
#include "app/localserver/ServerTables.h"
#include "app/localserver/SqliteDb.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/GameScene.h"
#include "battle/flow/LvupController.h"
#include "battle/flow/UIManager.h"
#include "battle/world/Spawner.h"
#include "core/player/PlayerData.h"
#include "core/records/LoginRecords.h"
#include "core/records/StoreRecords.h"
#include "core/tables/Template/static_dna_data.h"
#include "core/tables/Template/static_gear_data.h"
#include "core/tables/Template/static_level_info.h"
#include "core/tables/Template/static_upgrade_data.h"
#include "engine/input/Joystick.h"
#include "engine/log/Log.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputHub.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/Visual.h"
#include "lobby/shell/Cell.h"
#include "lobby/shell/ItemData.h"
#include "lobby/shell/MoveBar.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "server/http/HttpServerManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

class LobbyLoopTest : public startuptest::StartupChain {
protected:
    void SetUp() override {
        StartupChain::SetUp();
        GameScene::Register();  // the real battle in place of the start-up's placeholder
        serverNow =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        server->SetClock([this] { return serverNow.load(); });
    }

    // One frame of 1/60 s, for the game and the server's clock alike.
    void Frame() {
        eng::Loop::Step(1.0f / 60.0f);
        serverNow += 1000 / 60;
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    bool Until(const std::function<bool()>& pred, int frames = 60 * 60) {
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            Frame();
        }
        return pred();
    }
    static void Step(const std::string& what) { eng::Log::Info("lobby loop: " + what); }

    // The first object of this name under `root`, depth first.
    static eng::SceneObject* Named(eng::SceneObject* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->Name() == name) return root;
        for (eng::SceneObject* child : root->Children())
            if (eng::SceneObject* found = Named(child, name)) return found;
        return nullptr;
    }
    static eng::SceneObject* HomeView(const std::string& name) {
        return Named(eng::UiDriver::Find("Canvas/LobbyView"), name);
    }
    // What a finger on the object's centre would touch is the object (or a
    // child of it): shown, not under a pop-up, not sliding past.
    static bool UnderFinger(eng::SceneObject* o) {
        const eng::Visual* hit = eng::UiDriver::HitAt(eng::UiDriver::ScreenCentre(*o));
        for (const eng::SceneObject* h = hit ? &hit->Owner() : nullptr; h; h = h->Parent())
            if (h == o) return true;
        return false;
    }
    // A button that a tap on its centre presses: enabled, at full size, on top.
    static bool Pressable(eng::SceneObject* o) {
        const eng::Button* button = o ? o->GetComp<eng::Button>() : nullptr;
        return button && o->ActiveInHierarchy() && button->Interactable() &&
               std::abs(o->GetTransform().LocalScale().x - 1) < 0.01f && UnderFinger(o);
    }
    static bool Pressable(const char* path) { return Pressable(eng::UiDriver::Find(path)); }
    // A finger on the object's centre.
    static bool TapOn(eng::SceneObject* o) { return o && eng::UiDriver::TapAt(eng::UiDriver::ScreenCentre(*o)); }

    // The lobby's pop-ups closed through their own buttons, topmost first:
    // the first-purchase offer, an unlock tip, the patrol panel. True while
    // one of them is up.
    static bool AnswerLobbyPopUps() {
        static const char* const kClose[] = {"Canvas/FirstPurchasePanel/Body/btn_close", "Canvas/UnLockTipPanel/btn_Close",
                                             "Canvas/PatrolPanel/Body/Button_close"};
        for (const char* path : kClose)
            if (Pressable(path)) return eng::UiDriver::Tap(path);
        for (const char* panel : {"Canvas/FirstPurchasePanel", "Canvas/UnLockTipPanel", "Canvas/PatrolPanel"})
            if (eng::UiDriver::IsActive(panel)) return true;
        return false;
    }
    // The lobby answered until it takes touches and nothing has popped up
    // for three seconds (a won level's tips come one after another).
    bool Settle() {
        int quiet = 0;
        return Until(
            [&quiet] {
                quiet = eng::InputHub::Current() && !AnswerLobbyPopUps() ? quiet + 1 : 0;
                return quiet >= 3 * 60;
            },
            60 * 30);
    }

    // The level-up cards a player with this loadout takes first: the damage
    // cut, the larger and the regrowing HP, more damage, then the weapons.
    static constexpr const char* kCardOrder[] = {"F004", "F012", "F006", "F010", "W002", "W006", "W010", "W001"};
    static std::size_t CardRank(const std::string& id) {
        for (std::size_t i = 0; i < std::size(kCardOrder); ++i)
            if (id == kCardOrder[i]) return i;
        return std::size(kCardOrder);
    }
    // The battle's panels, answered as a player would: the best-ranked card
    // of a level-up, the free upgrade of the altar, a spin of the wheel, then
    // each one's closing button.
    static bool AnswerBattlePanel() {
        const LvupController* lvup = LvupController::Instance.Get();
        if (lvup && Pressable("Canvas/lvupGO/Root/Reward/Card0")) {
            const std::vector<std::string> shown = lvup->ShownCards();
            std::size_t best = 0;
            for (std::size_t i = 1; i < shown.size(); ++i)
                if (!shown[i].empty() && CardRank(shown[i]) < CardRank(shown[best])) best = i;
            return eng::UiDriver::Tap(fmt::format("Canvas/lvupGO/Root/Reward/Card{}", best));
        }
        static const char* const kButtons[] = {
            "Canvas/altarGO/Offer/Buttons/BtnFree", "Canvas/altarGO/Offer/BtnOk",
            "Canvas/altarGO/Result/BtnConfirm",     "Canvas/rewardPanel/Spin/Btn/BtnSpin",
            "Canvas/rewardPanel/Reward/BtnExit",    "Canvas/occupationGO/Root/Item0"};
        for (const char* path : kButtons)
            if (Pressable(path)) return eng::UiDriver::Tap(path);
        return false;
    }

    // Every tutorial finished, through the client's own request: a player
    // this far along has been through them all, and an open one would lead
    // the finger away from the home view.
    void FinishTutorials() {
        for (const char* key : PlayerData::NoviceGuideKeys) {
            bool marked = false;
            AccountManager::Instance()->NoviceGuide(key, [&] { marked = true; });
            ASSERT_TRUE(Until([&] { return marked; })) << key;
        }
    }

    // A veteran account, written into the server's store in the shape its
    // routes keep (the next login reads it): the top account level and every
    // talent that level opens; the top-tier hero the battle plays by default
    // and gear in every slot, at the top level and quality; the worn
    // artifacts at their highest level. Today the battle's 1020 HP and 305
    // attack come from the talents (the worn hero and gear add theirs once the
    // lobby binds their cells), the artifact levels give the cards their
    // museum bonuses, and the loadout trades the bullet-size, fire-rate and
    // exp cards for the damage cut, the HP growth and the regrowth. So a
    // stick that only circles outlasts level 1's three bosses; with 560 HP and
    // the starting cards the hero falls to the second boss at 321 s.
    void StrongAccount() {
        SqliteDb db;
        std::string error;
        ASSERT_TRUE(db.Open((dir / "server.db").string(), error)) << error;
        PlayerStore store(db);
        const int64_t uid = std::stoll(HttpServerManager::Uid);
        std::optional<PlayerProfile> player = store.LoadProfile(uid);
        ASSERT_TRUE(player);
        ASSERT_GT(Template::static_upgrade_data::Tables.Count(), 0);
        const std::vector<Artifact> artifacts = store.Artifacts(uid);
        ASSERT_FALSE(artifacts.empty()) << "the start-up has listed the artifacts";
        db.Begin();
        player->lv = PlayerRules::kMaxAccountLevel;
        player->exp = 0;
        for (const auto& row : Template::static_dna_data::Tables) {
            if (row.PlayerLevel > player->lv) continue;
            int32_t& unlocked = row.Core == 0 ? player->talentGeneral : player->talentCore;
            unlocked = std::max(unlocked, row.EvolveId);
        }
        store.SaveProfile(*player);

        // The top quality of the item's slot and its level cap, from the table
        // the lobby and the server's upgrades read.
        const auto strongest = [](Backpack item) {
            const int32_t code = item.type == 1 ? 1 : item.subtype;
            item.quality = item.lv = 0;
            for (const auto& row : Template::static_upgrade_data::Tables) {
                if (row.Code != code || row.CharacterId <= item.quality) continue;
                item.quality = row.CharacterId;
                item.lv = row.LevelCap;
            }
            item.status = 2;
            return item;
        };
        std::vector<Backpack> owned = store.Items(uid);
        const auto keep = [&](int32_t type, int32_t subtype, const std::string& itemId) {
            bool worn = false;
            for (Backpack& item : owned) {
                if (item.type != type || item.subtype != subtype) continue;
                const bool chosen = !worn && (type == 2 || item.itemId == itemId);
                item = chosen ? strongest(item) : item;
                item.status = chosen ? 2 : 1;
                worn = worn || chosen;
                store.SaveItem(uid, item);
            }
            if (worn) return;
            Backpack item;
            item.itemId = itemId;
            item.type = type;
            item.subtype = subtype;
            item.amount = 1;
            store.AddItem(uid, strongest(item));
        };
        keep(1, 1, "C018");
        std::set<int32_t> slots;
        for (const auto& row : Template::static_gear_data::Tables)
            if (slots.insert(row.Type).second) keep(2, row.Type, row.WeaponId);

        const std::set<std::string> loadout = {"W001", "W002", "W006", "W010", "F004", "F006", "F010", "F012"};
        for (Artifact a : artifacts) {
            a.status = loadout.contains(a.id) ? 1 : 0;
            if (a.status == 1)
                while (ServerTables::Get().ArtifactGoal(a.id, a.level)) ++a.level;
            const auto goal = ServerTables::Get().ArtifactGoal(a.id, a.level);
            a.targetType = goal ? goal->targetType : 0;
            a.target = goal ? goal->target : 0;
            a.progress = 0;
            store.SaveArtifact(uid, a);
        }
        db.Commit();
    }
    // The account as the server keeps it now.
    PlayerProfile ServerProfile() {
        SqliteDb db;
        std::string error;
        EXPECT_TRUE(db.Open((dir / "server.db").string(), error, true)) << error;
        PlayerStore store(db);
        return store.LoadProfile(std::stoll(HttpServerManager::Uid)).value_or(PlayerProfile{});
    }
    int64_t ServerMark(const std::string& family, const std::string& key) {
        SqliteDb db;
        std::string error;
        EXPECT_TRUE(db.Open((dir / "server.db").string(), error, true)) << error;
        PlayerStore store(db);
        return store.Mark(std::stoll(HttpServerManager::Uid), family, key, -1);
    }

    // A fresh launch of the game on the same account.
    void Launch() {
        eng::Scenes::ResetAll();
        eng::JavaBridge::Reset();
        AccountManager::ResetInstance();
        eng::Scenes::LoadNow("Start");
    }

    std::atomic<int64_t> serverNow{0};
};

TEST_F(LobbyLoopTest, AWonFirstLevelComesBackToTheLobbyAndItsFirstBoxIsClaimedAcrossARestart) {
    // A player past the tutorials with a strong account.
    eng::Scenes::LoadNow("Start");
    ASSERT_TRUE(Until([] { return SceneIs("Game"); }));
    ASSERT_NO_FATAL_FAILURE(FinishTutorials());
    ASSERT_NO_FATAL_FAILURE(StrongAccount());

    Launch();
    ASSERT_TRUE(Until([] { return SceneIs("Lobby"); })) << "stuck in " << ActiveScene();
    Step("start-up into Lobby");
    ASSERT_TRUE(Until([] { return !PlayerData::AllLevelMap.empty(); }));
    EXPECT_EQ(PlayerData::NowSelectLevel, 1);
    EXPECT_EQ(PlayerData::LockLevelCount, 1);
    Step("the map selects level 1");
    ASSERT_TRUE(Settle());

    const auto* levelOne = Template::static_level_info::GetTable(1, false);
    ASSERT_TRUE(levelOne);
    const int energy = PlayerData::Energy;
    const int coinsBefore = PlayerData::Coin;
    eng::LogCapture log;
    eng::Random::Seed(4001);
    eng::SceneObject* start = HomeView("Btn_StartGame");
    ASSERT_TRUE(Until([start] { return Pressable(start); }));
    ASSERT_TRUE(TapOn(start));
    ASSERT_TRUE(Until([] { return AccountManager::Instance()->RecoverEnergyData != nullptr; }));
    EXPECT_TRUE(log.Contains("/game/startGame"));
    EXPECT_EQ(ServerMark("battle", "open"), 1);
    EXPECT_EQ(ServerMark("battle", "kind"), 1);
    EXPECT_EQ(ServerMark("battle", "level"), 1) << "startGame with level 1";
    EXPECT_EQ(PlayerData::Energy, energy - levelOne->EnergyCost);
    const auto& recovered = AccountManager::Instance()->RecoverEnergyData;
    ASSERT_TRUE(recovered->body);
    EXPECT_EQ(PlayerData::Energy, recovered->body->energy) << "the server's count";
    EXPECT_EQ(PlayerData::Energy, ServerProfile().energy);
    Step(fmt::format("Btn_StartGame: startGame level 1, energy {} -> {}", energy, PlayerData::Energy));
    ASSERT_TRUE(Until([] { return SceneIs("Game"); })) << "stuck in " << ActiveScene();
    EXPECT_TRUE(log.Contains("Loading' loaded"));
    Step("Loading, Game");

    // The battle: the hero's own weapon, a stick that circles, every panel answered.
    UIManager* ui = nullptr;
    ASSERT_TRUE(Until([&ui] { return (ui = UIManager::Instance.Get()) && Spawner::Instance; }));
    eng::Joystick* stick = Spawner::Instance->finger.Get();
    ASSERT_NE(stick, nullptr);
    for (int frame = 0; frame < 60 * 1500 && GameManager::GameStateProxy != GameState::Over; ++frame) {
        const float a = float(frame) * 0.02f;
        stick->Hold({std::cos(a), std::sin(a)});
        Frame();
        if (ui->HasPanelActive()) AnswerBattlePanel();
    }
    stick->ReleaseHold();
    ASSERT_EQ(GameManager::GameStateProxy, GameState::Over);
    ASSERT_TRUE(ui->gamewinGO && ui->gamewinGO->ActiveSelf()) << "won";
    EXPECT_TRUE(log.Contains("胜利界面传入参数: 关卡类型 : 1 ; 当前关卡Id : 1 ; 关卡结果 : 1"));
    Step(fmt::format("level 1 won after {} s", ui->passTime));

    eng::SceneObject* collect = eng::UiDriver::Find("Canvas/gamewinGO/winPanel/BtnGet");
    ASSERT_TRUE(Until([collect] { return Pressable(collect); }));
    ASSERT_TRUE(TapOn(collect));
    eng::SceneObject* ok = eng::UiDriver::Find("Canvas/gamewinGO/getRewardPanel/BtnOk");
    ASSERT_TRUE(Until([ok] { return Pressable(ok); }));
    ASSERT_TRUE(TapOn(ok));
    Step("the result page's OK");
    ASSERT_TRUE(Until([] { return SceneIs("Lobby") && !PlayerData::AllLevelMap.empty(); }));
    EXPECT_EQ(PlayerData::LockLevelCount, 2);
    ASSERT_TRUE(Until([] { return PlayerData::NowSelectLevel == 2; }));
    const auto first = PlayerData::AllLevelMap[0];
    EXPECT_TRUE(first->IsGameResult);
    EXPECT_GE(first->Record, 180);
    EXPECT_EQ(first->box[0], "1");
    // The reward as the next login will read it.
    const PlayerProfile rewarded = ServerProfile();
    EXPECT_GT(PlayerData::Coin, coinsBefore);
    EXPECT_EQ(PlayerData::Coin, rewarded.gold);
    EXPECT_EQ(PlayerData::PlayerLevel, rewarded.lv);
    EXPECT_EQ(PlayerData::curExp, rewarded.exp);
    EXPECT_EQ(rewarded.level, 2);
    Step(fmt::format("back in Lobby: coins {} -> {}, exp {}, level 2 selected, level 1 record {} s, boxes {}{}{}",
                     coinsBefore, PlayerData::Coin, PlayerData::curExp, first->Record, first->box[0], first->box[1],
                     first->box[2]));

    // Level 1 again: a tap on its icon beside the centred level 2, once the
    // won level's tips are answered.
    ASSERT_TRUE(Settle());
    const int coinsAfterBattle = PlayerData::Coin;
    Cell* levelOneCell = nullptr;
    ASSERT_TRUE(Until([&levelOneCell] {
        for (Cell* c : eng::SceneObject::FindAll<Cell>())
            if (c->ThisItemData && c->ThisItemData->LevelId == 1 && c->image && c->Owner().ActiveInHierarchy() &&
                UnderFinger(&c->image->Owner()))
                levelOneCell = c;
        return levelOneCell != nullptr;
    }));
    ASSERT_TRUE(TapOn(&levelOneCell->image->Owner()));
    MoveBar* bar = nullptr;
    ASSERT_TRUE(Until([&bar] {
        if (PlayerData::NowSelectLevel != 1) return false;
        for (MoveBar* b : eng::SceneObject::FindAll<MoveBar>())
            if (b->ItemData() && b->ItemData()->LevelId == 1 && b->Owner().ActiveInHierarchy()) bar = b;
        return bar && Pressable(&bar->Btn_rewardBox1->Owner());
    }));
    Step("level 1 selected");
    ASSERT_TRUE(TapOn(&bar->Btn_rewardBox1->Owner()));
    RewardOnLobbyPanel* popup = nullptr;
    ASSERT_TRUE(Until([&popup] {
        for (RewardOnLobbyPanel* p : eng::SceneObject::FindAll<RewardOnLobbyPanel>())
            if (p->Owner().ActiveSelf()) popup = p;
        return popup != nullptr;
    }));
    EXPECT_EQ(first->box[0], "2");
    EXPECT_GT(PlayerData::Coin, coinsAfterBattle);
    for (int i = 0; i < 10 && popup->Owner().ActiveSelf(); ++i) {
        Until([popup] { return popup->Finish; });
        TapOn(&popup->Btn_close->Owner());
        Until([] { return false; }, 2);
    }
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    EXPECT_TRUE(bar->Btn_rewardBox1->Interactable() || !bar->Btn_rewardBox1->Owner().ActiveSelf());
    Step(fmt::format("box 1 claimed: box {}, coins {} -> {}", first->box[0], coinsAfterBattle, PlayerData::Coin));
    const int coins = PlayerData::Coin, exp = PlayerData::curExp, lv = PlayerData::PlayerLevel;

    // A restart shows the same.
    Launch();
    ASSERT_TRUE(Until([] { return SceneIs("Lobby") && !PlayerData::AllLevelMap.empty(); }));
    EXPECT_EQ(PlayerData::Coin, coins);
    EXPECT_EQ(PlayerData::curExp, exp);
    EXPECT_EQ(PlayerData::PlayerLevel, lv);
    EXPECT_EQ(PlayerData::LockLevelCount, 2);
    EXPECT_TRUE(PlayerData::AllLevelMap[0]->IsGameResult);
    EXPECT_EQ(PlayerData::AllLevelMap[0]->box[0], "2");
    EXPECT_GE(PlayerData::AllLevelMap[0]->Record, 180);
    Step(fmt::format("restart: coins {}, exp {}, level 2 open, level 1 record {} s, box 1 {}", PlayerData::Coin,
                     PlayerData::curExp, PlayerData::AllLevelMap[0]->Record, PlayerData::AllLevelMap[0]->box[0]));
}

}  // namespace
