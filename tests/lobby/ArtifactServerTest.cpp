// The artifact screens against the in-process local server after a real
// start: an unlock, an upgrade and a swap of the second worn card weapon, all
// seen again after a fresh launch on the same database; each request refused
// or given up: nothing changes and the lobby stays usable.
#include "ArtifactFixture.h"
#include "Tabs38Fixture.h"

#include "app/localserver/SqliteDb.h"
#include "core/tables/TabGet.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "lobby/gear/BaseView.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shell/ViewType.h"
#include "server/http/ServerTipPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using artifacttest::CellOf;
using artifacttest::Loadout;
using artifacttest::Museum;

// The cached records and the worn list.
struct Seen {
    std::map<std::string, std::pair<int, int>> records;  // level, status
    std::vector<std::string> worn;
    // Compares levels, statuses and the worn list in its order, so the same artifacts worn in
    // another order count as a change.
    bool operator==(const Seen&) const = default;
};

// Lets gtest print both states when a comparison fails. Records at level 0 with status 0 are left
// out, which keeps the message short; a difference made only of such records is therefore not
// visible in it.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    out << "worn";
    for (const auto& id : s.worn) out << " " << id;
    for (const auto& [id, ls] : s.records)
        if (ls.first > 0 || ls.second) out << "; " << id << " lv " << ls.first << " st " << ls.second;
    return out;
}

// Takes the state from the client's caches, not from the server, so a check of what the server
// kept needs a Launch before it. Progress is not part of the state: a mission that fills up does
// not make two states differ.
Seen Now() {
    Seen s;
    const auto& data = AccountManager::Instance()->ArtifactData;
    // With no cached list the records stay empty, and the tests' records.at() then throws instead
    // of comparing made-up values.
    if (data && data->body && data->body->artifact)
        for (const auto& a : *data->body->artifact) s.records[a->id] = {a->level, a->status};
    for (const Treasure& t : PlayerData::NowUseTreasure) s.worn.push_back(t.CharId);
    return s;
}

// Runs each test against a lobby that was really started, with a few artifacts prepared in the
// server's database. Tests act through the helpers below and wait on visible state, because
// replies arrive while frames run.
class ArtifactChain : public tabstest::LobbyChain {
protected:
    void SetUp() override {
        LobbyChain::SetUp();
        hub = IntoTheLobby();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use hub
        // without checking it; TearDown still runs.
        ASSERT_NE(hub, nullptr);
        // W003 unlocked and free, W004's unlock and W001's next level earned, as battles would.
        SqliteDb db;
        std::string error;
        ASSERT_TRUE(db.Open((dir / "server.db").string(), error)) << error;
        // UPDATE changes only rows that exist, so this comes after the first trip into the lobby.
        // The status is left alone, which keeps W003 free.
        db.Exec("UPDATE artifacts SET level = 1 WHERE id = 'W003'");
        // Progress equal to target is what makes a step available. W001 is at level 1 and W004 at
        // level 0, so the same edit gives one upgrade and one unlock.
        db.Exec("UPDATE artifacts SET progress = target WHERE id IN ('W001', 'W004')");
        // The running client read its list before these edits; only a new start brings them in.
        Launch();
    }
    void TearDown() override {
        // A list the Base tab asked for answers here, not in the next test.
        eng::HttpClient::Drain(2000);
        LobbyChain::TearDown();
    }
    // Acts as a new start of the game: scenes, Java bridge and account are reset, the database
    // stays. Objects of the old scenes are gone afterwards, so hub is set again here and tests
    // must fetch views and cells anew. ASSERT macros need a void function and leave only that
    // function, which holds for each helper here that uses them.
    void Launch() {
        eng::Scenes::ResetAll();
        eng::JavaBridge::Reset();
        AccountManager::ResetInstance();
        eng::Scenes::LoadNow("Start");
        ASSERT_TRUE(RunUntilReal([] { return SceneIs("Lobby"); })) << "stuck in " << ActiveScene();
        hub = LobbyUIController::Instance();
        // Reaching the scene is not enough: the loading panel has to be gone before the lobby is
        // used.
        ASSERT_TRUE(RunUntilReal([this] { return !hub->LoadingPanel->Owner().ActiveSelf(); }));
        eng::Loop::RunFrames(1);
        hubtest::PutAwayUnlockTip(*hub);
        PlayerData::NoviceGuide["guide_artifact"] = 1;  // no tutorial mask over the screens
    }
    // The condition never holds, so RunUntilReal uses up the whole time and its false result is
    // ignored. Meant for places with no state to wait for.
    static void Settle(double seconds = 0.8) {
        RunUntilReal([] { return false; }, seconds);
    }
    // True when no request holds the account lock and input is switched on again. Waits after a
    // request usually add the state of the button or view that sent it.
    bool Idle() const { return !AccountManager::Instance()->Lock && hub->EventSystem->ActiveSelf(); }
    void OpenMuseum() {
        hub->OpenView(ViewType::Museum);
        Settle();
    }
    void OpenLoadout() {
        hub->OpenView(ViewType::LayoutTreasure);
        Settle();
    }
    // Selects `id` in the museum and presses the button for its case.
    void PressInMuseum(const std::string& id, const char* button) {
        OpenMuseum();
        // Looked up after the view has opened, and again on each call, so no cell pointer is kept
        // from an earlier showing.
        TreasureItem* cell = CellOf(Museum().Weapons, id);
        ASSERT_NE(cell, nullptr);
        // Tapped by position because cells are named after their kind, not their id, so a path
        // would not tell two of a kind apart.
        ASSERT_TRUE(eng::UiDriver::TapAt(eng::UiDriver::ScreenCentre(cell->Owner())));
        Settle(0.4);
        // The info panel's button acts on the selected cell, so the selection is confirmed before
        // the press.
        ASSERT_EQ(Museum().nowSelectItem.Get(), cell);
        ASSERT_TRUE(eng::UiDriver::Tap(std::string("Canvas/MuseumView/Info/") + button));
    }
    // Chooses free W003 and takes off the second worn card weapon.
    void SwapSecondWeapon() {
        OpenLoadout();
        LayoutTreasureView& view = Loadout();
        // The path names a kind of cell; that it leads to W003 is checked below, before anything
        // is sent.
        ASSERT_TRUE(eng::UiDriver::Tap("Canvas/LayoutTreasureView/ItemView/Content/CanUseTreasureItem"));
        Settle(0.5);
        ASSERT_TRUE(view.nowSelectItem);
        ASSERT_EQ(view.nowSelectItem->charId, "W003");
        ASSERT_TRUE(eng::UiDriver::Tap("Canvas/LayoutTreasureView/SelectPanel/btn_Use"));
        // The cancel button showing marks the swap step, in which a tap on a worn weapon chooses
        // the one to replace.
        ASSERT_TRUE(RunUntilReal([&view] { return view.btn_Cancel->Owner().ActiveSelf(); }));
        // Index 1 is the second worn weapon. The helper returns without waiting for the reply, so
        // that callers can look at the state in between or deal with a fault.
        ASSERT_TRUE(eng::UiDriver::TapAt(eng::UiDriver::ScreenCentre(view.nowUseWeapon[1]->Owner())));
    }

    LobbyUIController* hub = nullptr;
};

TEST_F(ArtifactChain, UnlockUpgradeAndSwapHoldAfterAFreshLaunch) {
    const Seen start = Now();
    // Pairs are level and status: W004 is locked, W001 is at level 1 and worn.
    ASSERT_EQ(start.records.at("W004"), std::make_pair(0, 0));
    ASSERT_EQ(start.records.at("W001"), std::make_pair(1, 1));
    const std::vector<std::string> weaponsWorn = {"W001", "W002", "W006", "W010"};

    PressInMuseum("W004", "btn_UnLock");
    // The button being usable again, together with Idle, marks the reply as handled; the cell is
    // read only after that.
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && Museum().btn_UnLock->Interactable(); }));
    TreasureItem* w004 = CellOf(Museum().Weapons, "W004");
    EXPECT_EQ(w004->Level, 1);
    EXPECT_EQ(w004->OrderId, TabGet::Get_static_artifact_data_ORDERID("W004", 1)) << "an unlock keeps the row";

    PressInMuseum("W001", "btn_Upgrade");
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && Museum().btn_Upgrade->Interactable(); }));
    TreasureItem* w001 = CellOf(Museum().Weapons, "W001");
    EXPECT_EQ(w001->Level, 2);
    EXPECT_EQ(w001->OrderId, TabGet::Get_static_artifact_data_ORDERID("W001", 2)) << "an upgrade moves one row on";

    std::vector<std::string> weapons;
    // The worn list mixes types, and Type 1 picks out the card weapons.
    for (const Treasure& t : PlayerData::NowUseTreasure)
        if (t.Type == 1) weapons.push_back(t.CharId);
    ASSERT_EQ(weapons, weaponsWorn);
    // The place of W002 in the whole mixed list, which can differ from its place 1 among the
    // weapons. The check above proves W002 is there, so the search does not run to the end.
    const std::size_t secondAt = std::find_if(PlayerData::NowUseTreasure.begin(), PlayerData::NowUseTreasure.end(),
                                              [](const Treasure& t) { return t.CharId == "W002"; }) -
                                 PlayerData::NowUseTreasure.begin();
    SwapSecondWeapon();
    // Waiting for the start of the request first keeps the wait for its end below from passing too
    // early.
    ASSERT_TRUE(RunUntilReal([] { return Loadout().IsSelect(); }));
    EXPECT_FALSE(hub->EventSystem->ActiveSelf()) << "no input while the swap is on its way";
    // Input back, request over and selection cleared: all three are needed before the grid and the
    // worn row are read.
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && !Loadout().IsSelect() && !Loadout().nowSelectItem; }));
    Settle(0.5);
    LayoutTreasureView& view = Loadout();
    EXPECT_EQ(PlayerData::NowUseTreasure[secondAt].CharId, "W003") << "replaced in place";
    EXPECT_EQ(view.nowUseWeapon[1]->charId, "W003");
    EXPECT_EQ(view.nowUseWeapon[0]->charId, "W001");
    EXPECT_EQ(view.nowUseWeapon[0]->Level, 2);
    const auto grid = artifacttest::GridIds(*view.Content);
    ASSERT_FALSE(grid.empty());
    EXPECT_EQ(grid.back(), "W002") << "the removed artifact shows at the end of the free grid";
    // Taking a weapon off keeps its level; only the status changes, 1 for worn and 0 for free.
    EXPECT_EQ(CellOf(view.Weapons, "W002")->Level, 1);
    EXPECT_EQ(Now().records.at("W002").second, 0);
    EXPECT_EQ(Now().records.at("W003").second, 1);

    // Taken before the launch resets the account, so the comparison sets the client's view against
    // what comes back from the server.
    const Seen after = Now();
    Launch();
    EXPECT_EQ(Now(), after) << "the server kept the levels and the loadout";
    OpenLoadout();
    EXPECT_EQ(Loadout().nowUseWeapon[0]->charId, "W001");
    EXPECT_EQ(Loadout().nowUseWeapon[1]->charId, "W003");
}

// A locked artifact's unlock mission fills by playing: the battle's kills
// reach W009's "Defeat %s monsters", the Base tab's list shows it can be
// unlocked, the museum unlocks it, and a fresh launch keeps it.
TEST_F(ArtifactChain, ALockedArtifactUnlocksAfterABattle) {
    // Searches the cache anew on each call, because a reply replaces the whole list and a record
    // kept from before would not change. Gives null when the list or the id is missing.
    const auto record = [](const std::string& id) -> std::shared_ptr<Artifact> {
        const auto& data = AccountManager::Instance()->ArtifactData;
        if (data && data->body && data->body->artifact)
            for (const auto& a : *data->body->artifact)
                if (a->id == id) return a;
        return nullptr;
    };
    ASSERT_TRUE(record("W009"));
    ASSERT_EQ(record("W009")->level, 0);
    ASSERT_EQ(record("W009")->progress, 0);
    // Copied as a number so that it outlives the record it came from.
    const int target = record("W009")->target;
    // With a target of 0 the wait for progress == target below would pass without any battle.
    ASSERT_GT(target, 0);
    EXPECT_EQ(record("W009")->targetType, 3) << "monsters defeated";

    // The server's clock, moved on by the battle's length; it stays with the server.
    auto now = std::make_shared<std::atomic<int64_t>>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    // The lambda holds its own share of the counter, so the clock stays valid for as long as the
    // server keeps it, even after the test body ends.
    server->SetClock([now] { return now->load(); });
    bool started = false, cleared = false;
    // The clock moves and the clearing is sent only after the start has been answered, so the
    // server sees the battle begin before its time passes.
    AccountManager::Instance()->StartGame(1, 1, [&started] { started = true; });
    ASSERT_TRUE(RunUntilReal([&started] { return started; }));
    *now += 600 * 1000;
    // The 600 seconds reported match the 600 * 1000 ms the clock has moved. The kills go five past
    // the target, yet the wait below expects progress equal to target, so the surplus must not
    // count.
    AccountManager::Instance()->LevelClearing(1, 1, 0, 600, target + 5, 0, 0, [&cleared] { cleared = true; });
    ASSERT_TRUE(RunUntilReal([&cleared] { return cleared; }));

    hub->OpenView(ViewType::Base);
    // Opening the Base tab asks for the list; the null check comes first because the cache may be
    // replaced between frames.
    ASSERT_TRUE(RunUntilReal([&] { return record("W009") && record("W009")->progress == target && Idle(); }));
    BaseView* base = LobbyUIController::FieldComp<BaseView>(&LobbyUIController::BaseView);
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->btn_Museum->Owner().FindChild("RedPoint")->ActiveSelf());
    OpenMuseum();
    TreasureItem* cell = CellOf(Museum().Weapons, "W009");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->canUnLock, 1);
    // The object's name follows the cell's state, and paths such as the one in SwapSecondWeapon
    // depend on such names.
    EXPECT_EQ(cell->Owner().Name(), "UnLockTreasureItem");
    // This opens the museum again, so the cell found above is not used after it.
    PressInMuseum("W009", "btn_UnLock");
    ASSERT_TRUE(RunUntilReal([this] { return Idle() && Museum().btn_UnLock->Interactable(); }));
    EXPECT_EQ(CellOf(Museum().Weapons, "W009")->Level, 1);
    EXPECT_EQ(record("W009")->level, 1);

    const Seen after = Now();
    Launch();
    EXPECT_EQ(Now(), after);
    // An unlock gives level 1 but does not put the artifact on.
    EXPECT_EQ(Now().records.at("W009"), std::make_pair(1, 0)) << "unlocked and free";
}

TEST_F(ArtifactChain, EachRefusedOrAbandonedRequestChangesNothing) {
    const Seen before = Now();
    // Each fault is good for one request (times = 1), so it is set again before every press. A
    // refusal is an answer with an error code; a drop leads to a tip that the player has to leave.
    const struct {
        const char* name;
        RouteFault fault;
    } faults[] = {
        {"refused", {.kind = RouteFault::Kind::Refuse, .code = 1001, .message = "No", .delayMs = 0, .times = 1}},
        {"dropped, Exit on the tip", {.kind = RouteFault::Kind::Drop, .code = 0, .message = "", .delayMs = 0, .times = 1}},
    };
    // Only the dropped request is waited for here; after a refusal there is no tip to press and
    // the lambda returns at once.
    auto leaveTip = [](const RouteFault& fault) {
        if (fault.kind != RouteFault::Kind::Drop) return;
        ASSERT_TRUE(RunUntilReal([] { return OpenTip() != nullptr; }));
        OpenTip()->btn_Exit->Press();
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.name);
        for (const char* button : {"btn_UnLock", "btn_Upgrade"}) {
            SCOPED_TRACE(button);
            // Set before the press, since the request goes out with it. Unlock and upgrade share
            // this route, so one name covers both buttons.
            server->Faults().Set("upgradeArtifact", f.fault);
            PressInMuseum(std::string(button) == "btn_UnLock" ? "W004" : "W001", button);
            leaveTip(f.fault);
            // Both buttons have to be usable again, whichever of them sent the request.
            ASSERT_TRUE(RunUntilReal([this] {
                return Idle() && Museum().btn_UnLock->Interactable() && Museum().btn_Upgrade->Interactable();
            }));
            EXPECT_EQ(Now(), before);
            EXPECT_EQ(CellOf(Museum().Weapons, "W004")->Level, 0);
            EXPECT_EQ(CellOf(Museum().Weapons, "W001")->Level, 1);
        }
        // The swap goes over a route of its own.
        server->Faults().Set("updateArtifactStatus", f.fault);
        SwapSecondWeapon();
        leaveTip(f.fault);
        // The request is over but the swap step is still open, with W003 chosen; Cancel below is
        // what ends it.
        ASSERT_TRUE(RunUntilReal([this] { return Idle() && !Loadout().IsSelect(); }));
        EXPECT_TRUE(Loadout().nowUseWeapon[1]->btn_Select->Interactable()) << "worn buttons usable again";
        EXPECT_EQ(Now(), before);
        EXPECT_EQ(Loadout().nowUseWeapon[1]->charId, "W002");
        // Cancel leaves the swap step; nothing is sent.
        Loadout().OnClickBtnCancel();
        ASSERT_TRUE(RunUntilReal([] { return !Loadout().nowSelectItem && !Loadout().btn_Cancel->Owner().ActiveSelf(); }));
        EXPECT_TRUE(Loadout().btn_Cancel->Interactable());
    }
    // The launch that follows must meet no fault.
    server->Faults().ClearAll();
    const Seen was = Now();
    Launch();
    // The client could look unchanged while the server had stored something, so the state is read
    // back after a launch. Two comparisons tell a change made by the launch from one left by the
    // faults.
    EXPECT_EQ(Now(), was);
    EXPECT_EQ(Now(), before);
}

// The Base tab asks for the list on every showing: the museum dot follows the
// reply, the tab dot the state when the view is shown and when it is left.
TEST_F(ArtifactChain, TheBaseTabsDotsFollowTheReplyAndLeaving) {
    BaseView* base = LobbyUIController::FieldComp<BaseView>(&LobbyUIController::BaseView);
    ASSERT_NE(base, nullptr);
    // Kept for the whole test, which is possible because no Launch happens in it.
    eng::SceneObject* museumDot = base->btn_Museum->Owner().FindChild("RedPoint");
    ASSERT_FALSE(museumDot->ActiveSelf()) << "dark before any reply";
    // Lit by hand, so that its going dark when the view opens can be seen.
    hub->DownBtns->SetRedDotActive(ClickBtnType::Base, true);
    // Holding the old list keeps its address in use, so a different pointer below can only mean
    // that a reply brought a new list.
    const auto before = AccountManager::Instance()->ArtifactData;
    hub->OpenView(ViewType::Base);
    EXPECT_FALSE(hub->DownBtns->RedDotActive(ClickBtnType::Base)) << "the tab takes the museum dot at once";
    EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf()) << "no overlay";
    ASSERT_TRUE(RunUntilReal([before] { return AccountManager::Instance()->ArtifactData != before; }));
    Settle(0.2);
    EXPECT_TRUE(museumDot->ActiveSelf()) << "W001 and W004 have met their targets";
    EXPECT_TRUE(BaseView::HasSomething());
    // The museum dot is lit by now, but the tab copies it only on showing and on leaving.
    EXPECT_FALSE(hub->DownBtns->RedDotActive(ClickBtnType::Base)) << "unchanged while the view stays";
    hub->OpenView(ViewType::Battle);
    EXPECT_TRUE(hub->DownBtns->RedDotActive(ClickBtnType::Base));

    // Two quick taps on the museum button open the loadout once, the bars hidden.
    hub->OpenView(ViewType::Base);
    Settle(0.3);
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/BaseView/btn_Museum"));
    // The first tap switches the button off; the second one below meets it in that state, and its
    // result is not checked.
    EXPECT_FALSE(base->btn_Museum->Interactable());
    eng::UiDriver::Tap("Canvas/BaseView/btn_Museum");
    ASSERT_TRUE(RunUntilReal([] { return Loadout().Owner().ActiveInHierarchy(); }));
    EXPECT_FALSE(hub->DownBtns->Owner().ActiveSelf());
    EXPECT_FALSE(hub->TopInfos->Owner().ActiveSelf());
    // Time for a second opening to show itself, and for the button to come back.
    Settle(0.5);
    EXPECT_TRUE(base->btn_Museum->Interactable());
    EXPECT_TRUE(Loadout().Owner().ActiveInHierarchy());
    // The loadout's exit brings the Base tab and both bars back.
    const auto asked = AccountManager::Instance()->ArtifactData;
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/LayoutTreasureView/btn_Exit"));
    ASSERT_TRUE(RunUntilReal([base] { return base->Owner().ActiveInHierarchy(); }));
    // Coming back counts as a showing too, so the list is asked for once more.
    ASSERT_TRUE(RunUntilReal([asked] { return AccountManager::Instance()->ArtifactData != asked; }));
    EXPECT_TRUE(hub->DownBtns->Owner().ActiveSelf());
    EXPECT_TRUE(hub->TopInfos->Owner().ActiveSelf());
}

// The tutorial's steps name their targets by path: each resolves on the
// screen that asks for the step.
TEST_F(ArtifactChain, EveryArtifactTutorialStepFindsItsTarget) {
    ASSERT_TRUE(GuideManager::Self);
    const auto guide = GuideManager::Self->DicGuides.find("guide_artifact");
    ASSERT_NE(guide, GuideManager::Self->DicGuides.end());
    // Keyed by step number, so the steps can be checked per screen in whatever order the guide
    // lists them.
    std::map<int, std::string> paths;
    for (const auto& step : guide->second.GuideDatas) paths[step.index] = step.targetTraPath;
    // Also protects paths[step] below, which would quietly add an empty path for a missing step.
    for (int i = 0; i <= 8; ++i) ASSERT_TRUE(paths.count(i)) << "step " << i;
    // Steps are grouped by the view that has to be open, not in tutorial order: 2 belongs to the
    // loadout, although 3 to 5 are in the museum. Step 0 is only checked for being there.
    const struct {
        ViewType view;
        std::vector<int> steps;
    } screens[] = {
        {ViewType::Base, {1}}, {ViewType::Museum, {3, 4, 5}}, {ViewType::LayoutTreasure, {2, 6, 7, 8}}};
    for (const auto& screen : screens) {
        hub->OpenView(screen.view);
        Settle(0.4);
        // EXPECT rather than ASSERT, so one run reports each path that leads nowhere.
        for (int step : screen.steps) EXPECT_NE(eng::UiDriver::Find(paths[step]), nullptr) << "step " << step << ": " << paths[step];
    }
}

}  // namespace
