// The hero codex and the trial hero against the in-process local server after
// a real start-up, tapped as a player would: the codex's claim (and a fresh
// launch on the same database that shows it claimed), the trial offer's ad
// rewarded, failed or skipped by the pro card, a trial battle from its start
// to its defeat page and back home, and each route refused.
#include "Trial39Fixture.h"

#include "battle/flow/HeroManager.h"
#include "battle/flow/UIManager.h"
#include "battle/heroes/HeroBase.h"
#include "core/player/PlayerData.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/host/Attribution.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/RewardOnLobbyPanel.h"

#include <fmt/format.h>

#include <string>

namespace {

using trialtest::Cell;
using trialtest::CellPath;
using trialtest::Codex;
using trialtest::kClose;
using trialtest::kGet;
using trialtest::Offer;
using trialtest::TrialChain;
using trialtest::Usable;

// Counts log lines that contain "/game/" followed by the route. The match is on a substring, so a
// longer route starting with the same name would count too, and a line counts once however often
// it names the route.
int Calls(const eng::LogCapture& log, const std::string& route) {
    int n = 0;
    for (const std::string& line : log.Lines()) n += line.find("/game/" + route) != std::string::npos;
    return n;
}
// Adds up matches over everything recorded so far, so the tests take a value before the tap and
// compare the difference, as in asked + 1.
int Events(const std::string& name) {
    int n = 0;
    for (const auto& e : eng::Attribution::Recorded()) n += e.name == name;
    return n;
}
// The heroes the account owns, as the codex counts them.
int OwnedHeroes() {
    // Empty slots in the backpack list are skipped, and only records of the Weapon type count as
    // heroes.
    int n = 0;
    for (const auto& record : GameData::PlayerData->backpackItemDatas)
        n += record && record->EquipType == EquipType::Weapon;
    return n;
}
// Can be null, so the first wait on it tests the pointer before asking whether the panel is
// active.
RewardOnLobbyPanel* Popup() {
    return LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
}
// A cell's Status is 1 while its reward waits and 2 once it is claimed; only the waiting ones are
// counted here.
int Claimable() {
    int n = 0;
    for (const auto& cell : Codex()->AllMapItems) n += cell->Status == 1;
    return n;
}
// The HERO and TryHERO prefs hold table rows, not ids, so the hero in use is turned into its row
// for comparing.
int StarterHeroRow() { return TabGet::Get_static_character_attribute_ORDERID(PlayerData::NowUseRoleCharId); }

class CodexRoad : public TrialChain {};

TEST_F(CodexRoad, ClaimingAWaitingRewardPaysOnceAndAFreshLaunchShowsItClaimed) {
    // Copied into a local string, because the same id has to find the cell again after the
    // relaunch below.
    const std::string hero = PlayerData::NowUseRoleCharId;
    ASSERT_FALSE(hero.empty());
    ASSERT_TRUE(Codex()->IsHaveLockGet()) << "the starter hero's reward waits from the start";
    ASSERT_TRUE(ShowCodex());
    RoleMapView* codex = Codex();
    // The text reads owned/listed: 3 owned heroes among 20 cells would give "3/20". Both numbers
    // are counted afresh, so the test doesn't depend on how many heroes the tables hold.
    EXPECT_EQ(codex->text_proValue->Text(), fmt::format("{}/{}", OwnedHeroes(), codex->AllMapItems.size()));
    RoleMapItem* cell = Cell(hero);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Status, 1);
    EXPECT_TRUE(cell->img_redRot->Owner().ActiveSelf());
    // The server lists every hero: the first cell is the one selected and shown.
    ASSERT_NE(codex->NowSelectItem, nullptr);
    // Kept as an id so the cell that loses the selection can be found after the tap. The later
    // check that its mark goes off needs the first listed hero to be a different one from the
    // starter.
    const std::string first = codex->AllMapItems.front()->CharId;
    EXPECT_EQ(codex->NowSelectItem->CharId, first);
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/RoleMapView/rolesShownTra/" + first));

    // Read before the tap, as the baseline for the payout. The expected rise comes from the
    // server's own reply, so with 100 gems and a reply of 50 the account must show 150.
    const int gems = PlayerData::Gem;
    eng::LogCapture log;
    ASSERT_TRUE(eng::UiDriver::Tap(CellPath(hero)));
    ASSERT_TRUE(RunUntilReal([] { return Popup() && Popup()->Owner().ActiveSelf(); }));
    EXPECT_EQ(codex->NowSelectItem, cell) << "the tap selects";
    EXPECT_TRUE(cell->img_select->Owner().ActiveSelf());
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/RoleMapView/rolesShownTra/" + hero));
    EXPECT_FALSE(Cell(first)->img_select->Owner().ActiveSelf()) << "the last selection lets go";
    const auto& reply = AccountManager::Instance()->CharacterMapAwardData;
    ASSERT_TRUE(reply && reply->body && reply->body->reward);
    EXPECT_GT(reply->body->reward->diamond, 0);
    EXPECT_EQ(PlayerData::Gem, gems + reply->body->reward->diamond);
    EXPECT_EQ(cell->Status, 2);
    EXPECT_FALSE(cell->img_redRot->Owner().ActiveSelf());
    EXPECT_FALSE(cell->obj_Lock->ActiveSelf());
    // The codex's own answer must agree with a count over its cells, whichever number of heroes
    // still has a reward.
    EXPECT_EQ(codex->IsHaveLockGet(), Claimable() > 0) << "other heroes' rewards may still wait";
    EXPECT_EQ(Calls(log, "receiveCharacterMapAward"), 1);
    // A claimed hero's tap only selects it.
    ASSERT_TRUE(RunUntilReal([cell] { return Usable(cell->btn_Click); }));
    Popup()->Owner().SetActive(false);
    // The wait for a usable button comes first: a tap on a disabled cell would send nothing
    // either, and the unchanged count would then prove nothing.
    ASSERT_TRUE(eng::UiDriver::Tap(CellPath(hero)));
    // The condition is never true, so this simply runs for the full 0.5 s and gives a stray second
    // request time to reach the log. Its false result is expected and ignored.
    RunUntilReal([] { return false; }, 0.5);
    EXPECT_EQ(Calls(log, "receiveCharacterMapAward"), 1);
    // Both values are taken before the relaunch, since afterwards the statics and cells are filled
    // again from the server's database.
    const int waiting = Claimable();
    const int claimedGems = PlayerData::Gem;

    // The new launch has a new hub. The codex and cell pointers from above belong to the old one,
    // so everything below looks them up again through Codex() and Cell().
    hub = Relaunch();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(PlayerData::Gem, claimedGems);
    ASSERT_NE(Cell(hero), nullptr);
    EXPECT_EQ(Cell(hero)->Status, 2) << "claimed on the server";
    EXPECT_EQ(Claimable(), waiting);

    // The other waiting rewards claimed too: no dot is left for the red dots to read.
    ASSERT_TRUE(ShowCodex());
    for (const auto& other : Codex()->AllMapItems) {
        // Heroes that aren't owned and those already claimed, the starter among them, have nothing
        // to collect.
        if (other->Status != 1) continue;
        SCOPED_TRACE(other->CharId);
        // A plain pointer is taken so the waiting lambda can hold it by value.
        RoleMapItem* claimed = other.Get();
        ASSERT_TRUE(eng::UiDriver::Tap(CellPath(claimed->CharId)));
        // Waits for the button as well as the status, so that one claim is completely over before
        // the popup is hidden and the next cell is tapped.
        ASSERT_TRUE(RunUntilReal([claimed] { return claimed->Status == 2 && Usable(claimed->btn_Click); }));
        Popup()->Owner().SetActive(false);
    }
    EXPECT_EQ(Claimable(), 0);
    EXPECT_FALSE(Codex()->IsHaveLockGet());
}

// The refusal covers the first claim only: the second tap goes through with nothing undone in
// between.
TEST_F(CodexRoad, ARefusedClaimLeavesTheRewardWaitingAndTheCellUsable) {
    const std::string hero = PlayerData::NowUseRoleCharId;
    ASSERT_TRUE(ShowCodex());
    RoleMapItem* cell = Cell(hero);
    ASSERT_NE(cell, nullptr);
    const int gems = PlayerData::Gem;
    Refuse("receiveCharacterMapAward");
    eng::LogCapture log;
    ASSERT_TRUE(eng::UiDriver::Tap(CellPath(hero)));
    // The request is awaited before the button. The other way round, the button could still look
    // usable from before the tap and the checks would run too early.
    ASSERT_TRUE(RunUntilReal([&log] { return Calls(log, "receiveCharacterMapAward") == 1; }));
    ASSERT_TRUE(RunUntilReal([cell] { return Usable(cell->btn_Click); }));
    EXPECT_EQ(cell->Status, 1);
    EXPECT_TRUE(cell->img_redRot->Owner().ActiveSelf());
    EXPECT_TRUE(Codex()->IsHaveLockGet());
    EXPECT_EQ(PlayerData::Gem, gems);
    EXPECT_FALSE(Popup()->Owner().ActiveSelf());
    EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());

    // The same tap again, answered.
    ASSERT_TRUE(eng::UiDriver::Tap(CellPath(hero)));
    ASSERT_TRUE(RunUntilReal([cell] { return cell->Status == 2; }));
    // Only a rise is checked here; the exact amount is the claiming test's matter.
    EXPECT_GT(PlayerData::Gem, gems);
}

TEST_F(CodexRoad, ARefusedCodexListKeepsTheStatusesAndTheCount) {
    ASSERT_TRUE(ShowCodex());
    RoleMapView* codex = Codex();
    // The count and statuses from a successful load are the baseline that the refused reload must
    // leave alone.
    const std::string count = codex->text_proValue->Text();
    std::vector<int> statuses;
    for (const auto& cell : codex->AllMapItems) statuses.push_back(cell->Status);
    // The codex has to be left first, so that opening it again asks the server for the list a
    // second time.
    hub->OpenView(ViewType::Role);

    Refuse("getCharacterMapData");
    eng::LogCapture log;
    hub->OpenView(ViewType::RoleMap);
    ASSERT_TRUE(RunUntilReal([&log] { return Calls(log, "getCharacterMapData") == 1; }));
    // The log shows that the request went out, not that its answer has been handled, so the
    // refusal gets another 0.5 s to take effect.
    RunUntilReal([] { return false; }, 0.5);
    EXPECT_EQ(codex->text_proValue->Text(), count);
    std::vector<int> after;
    for (const auto& cell : codex->AllMapItems) after.push_back(cell->Status);
    // Comparing whole vectors covers the number of cells and their order as well as each status.
    EXPECT_EQ(after, statuses);
    EXPECT_TRUE(codex->Owner().ActiveSelf());
    // Still usable: the exit leads back to the hero view.
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/RoleMapView/btn_exit"));
    ASSERT_TRUE(RunUntilReal([this] { return hub->RoleView->Owner().ActiveSelf(); }, 20));
    EXPECT_FALSE(codex->Owner().ActiveSelf());
}

// Makes the first level offer C005 as its trial hero for the length of each test, and keeps the
// rows of the trial hero and the own hero for checking the prefs.
class TrialRoad : public TrialChain {
protected:
    void SetUp() override {
        TrialChain::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the table change would be made on a half-built lobby.
        if (HasFatalFailure()) return;
        trial = trialtest::TrialLevel(1, "C005");
        trialRow = TabGet::Get_static_character_attribute_ORDERID("C005");
        ownRow = StarterHeroRow();
    }
    void TearDown() override {
        // Dropped by hand before the base tears down; left to the destructor, the row change would
        // outlive the TearDown.
        trial.reset();
        TrialChain::TearDown();
    }
    std::unique_ptr<trialtest::RowChange<Template::static_level_info>> trial;
    int trialRow = 0;
    int ownRow = 0;
};

TEST_F(TrialRoad, TheOfferShowsTheTrialHerosModelAndName) {
    ASSERT_TRUE(OpenOffer());
    CharAdsFreePanel* offer = Offer();
    // Counted apart from the comparison in the loop: with no model named C005 and all of them off,
    // each comparison would pass, but the sum would be 0.
    int shown = 0;
    for (eng::SceneObject* model : offer->traRole->Children()) {
        shown += model->ActiveSelf();
        EXPECT_EQ(model->ActiveSelf(), model->Name() == "C005") << model->Name();
    }
    EXPECT_EQ(shown, 1);
    const auto* row = Template::static_character_attribute::GetTable(trialRow, false);
    ASSERT_TRUE(row);
    EXPECT_EQ(offer->textName->Text(),
              MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(row->Name)));
    EXPECT_TRUE(Usable(offer->getBtn));
    EXPECT_TRUE(Usable(offer->closeBtn));
}

TEST_F(TrialRoad, AWatchedAdTakesTheTrialHeroIntoTheBattleItsDefeatPageEndsTheTrialAndHomeRestoresTheOwnHero) {
    eng::Settings::Set("ads.outcome", "reward");
    // TryHERO reads 0 when no trial is on, so the own row must be above 0 for the later checks to
    // tell the two apart.
    ASSERT_GT(ownRow, 0);
    ASSERT_EQ(eng::Prefs::GetInt("HERO"), ownRow);
    ASSERT_TRUE(OpenOffer());
    const int asked = Events("ad_button_click");
    ASSERT_TRUE(eng::UiDriver::Tap(kGet));
    EXPECT_EQ(Events("ad_button_click"), asked + 1);
    // While the ad runs neither button takes a tap.
    EXPECT_FALSE(Usable(Offer()->getBtn));
    EXPECT_FALSE(Usable(Offer()->closeBtn));
    // The results of these two taps are ignored on purpose, because both buttons are off; the
    // event count and the open offer show that nothing came of them.
    eng::UiDriver::Tap(kGet);
    eng::UiDriver::Tap(kClose);
    EXPECT_EQ(Events("ad_button_click"), asked + 1) << "no second ad";
    EXPECT_TRUE(Offer()->Owner().ActiveSelf());
    // Either way of going counts: the offer may be hidden, or already destroyed together with the
    // lobby when the battle loads.
    ASSERT_TRUE(RunUntilReal([] { return !Offer() || !Offer()->Owner().ActiveSelf(); }, 20));
    // During a trial both prefs hold the trial row: HERO names the hero to play and TryHERO marks
    // the trial as running.
    EXPECT_EQ(eng::Prefs::GetInt("HERO"), trialRow);
    EXPECT_EQ(eng::Prefs::GetInt("TryHERO"), trialRow);
    ASSERT_NE(PlayerData::TryRoleItem, nullptr);
    EXPECT_EQ(PlayerData::TryRoleItem->CharId, "C005");
    EXPECT_EQ(PlayerData::TryRoleItem->Level, 5);

    // Into the battle, with the trial hero.
    ASSERT_TRUE(RunUntilReal([] {
        // The battle is built over several frames, so each pointer is tested before the next one
        // is read through it.
        return SceneIs("Game") && HeroManager::Instance && HeroManager::Instance->HeroBaseProxy && UIManager::Instance;
    })) << "stuck in "
        << ActiveScene();
    const eng::Skeleton* figure = HeroManager::Instance->HeroBaseProxy->GetComp<eng::Skeleton>();
    ASSERT_TRUE(figure && figure->State().Data());
    // The skeleton is named after the table row, so row 7 would be "Hero7". This proves the figure
    // on the field is the trial hero, not just the pref.
    EXPECT_EQ(figure->State().Data()->Name(), fmt::format("Hero{}", trialRow));
    EXPECT_EQ(eng::Prefs::GetInt("TryHERO"), trialRow);

    // Lost: the revive offer runs out, the defeat page ends the trial.
    eng::Loop::RunFrames(30);
    HeroManager::Instance->BeHit(10000000, false);
    // Nobody answers the revive offer, so the wait is long enough for it to run out by itself.
    ASSERT_TRUE(RunUntilReal([] { return eng::UiDriver::IsActive("Canvas/gameoverGO"); }, 30));
    // The pref is already cleared on the defeat page, before the button is pressed; the role item
    // and HERO are checked only back in the lobby.
    EXPECT_EQ(eng::Prefs::GetInt("TryHERO"), 0);
    ASSERT_TRUE(RunUntilReal(
        [] {
            // The button scales up as it appears, so it must exist, be active and interactable and
            // stand at nearly full size before the tap. The 0.99 leaves room for rounding.
            eng::SceneObject* ok = eng::UiDriver::Find("Canvas/gameoverGO/BtnOk");
            const eng::Button* b = ok ? ok->GetComp<eng::Button>() : nullptr;
            return b && ok->ActiveInHierarchy() && b->Interactable() && ok->GetTransform().LocalScale().x > 0.99f;
        },
        10));
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/gameoverGO/BtnOk"));
    ASSERT_TRUE(RunUntilReal([] { return SceneIs("Lobby") && LobbyUIController::Instance(); }));
    ASSERT_TRUE(RunUntilReal([] { return eng::UiDriver::IsActive("Canvas/LobbyView"); }));
    EXPECT_EQ(PlayerData::TryRoleItem, nullptr);
    EXPECT_EQ(eng::Prefs::GetInt("HERO"), ownRow) << "home shows the own hero again";
    EXPECT_EQ(eng::Prefs::GetInt("TryHERO"), 0);
}

TEST_F(TrialRoad, AFailedAdLeavesTheOfferOpenWithBothButtonsUsableAndNothingStarted) {
    eng::Settings::Set("ads.outcome", "fail");
    ASSERT_TRUE(OpenOffer());
    eng::LogCapture log;
    ASSERT_TRUE(eng::UiDriver::Tap(kGet));
    EXPECT_FALSE(Usable(Offer()->getBtn));
    EXPECT_FALSE(Usable(Offer()->closeBtn));
    ASSERT_TRUE(RunUntilReal([] { return Usable(Offer()->getBtn) && Usable(Offer()->closeBtn); }, 20));
    // Usable buttons alone don't rule out a start that comes late, so half a second more passes
    // before the log and prefs are read.
    RunUntilReal([] { return false; }, 0.5);
    EXPECT_TRUE(Offer()->Owner().ActiveSelf());
    EXPECT_EQ(Calls(log, "startGame"), 0);
    EXPECT_EQ(eng::Prefs::GetInt("HERO"), ownRow);
    // The default of 0 lets this pass whether the pref was never written or was written as 0.
    EXPECT_EQ(eng::Prefs::GetInt("TryHERO", 0), 0);
    EXPECT_EQ(PlayerData::TryRoleItem, nullptr);
    EXPECT_TRUE(SceneIs("Lobby"));

    // Declined after all: the same level with the own hero.
    ASSERT_TRUE(eng::UiDriver::Tap(kClose));
    // Closing the offer declines the hero, not the level: the start request still goes out, with
    // HERO unchanged.
    ASSERT_TRUE(RunUntilReal([&log] { return Calls(log, "startGame") == 1; }));
    EXPECT_EQ(eng::Prefs::GetInt("HERO"), ownRow);
    EXPECT_EQ(eng::Prefs::GetInt("TryHERO", 0), 0);
}

TEST_F(TrialRoad, AnAdStartedWhileTheOfferPopsUpKeepsTheCloseOffUntilItEnds) {
    eng::Settings::Set("ads.outcome", "fail");
    // The ad must outlast the pop-up. At 60 frames a second the 30 frames below come to 0.5 s,
    // short of this 0.6.
    eng::Settings::Set("ads.delay", "0.6");
    // The start button is tapped by hand here instead of through OpenOffer, because the test has
    // to act while the offer is still popping up.
    eng::Button* start = eng::UiDriver::Find(trialtest::kStart)->GetComp<eng::Button>();
    ASSERT_TRUE(RunUntilReal([start] { return start->Interactable(); }));
    ASSERT_TRUE(eng::UiDriver::Tap(trialtest::kStart));
    ASSERT_TRUE(Offer()->Owner().ActiveSelf());
    EXPECT_FALSE(Usable(Offer()->closeBtn)) << "the close waits for the frame";
    ASSERT_TRUE(Usable(Offer()->getBtn));
    Offer()->getBtn->Press();
    eng::Loop::RunFrames(30);  // the frame has settled; the ad still runs
    // The end of the pop-up is what normally turns the close on; with an ad running it must stay
    // off until the ad has ended too.
    EXPECT_FALSE(Usable(Offer()->closeBtn));
    EXPECT_FALSE(Usable(Offer()->getBtn));
    ASSERT_TRUE(RunUntilReal([] { return Usable(Offer()->getBtn) && Usable(Offer()->closeBtn); }, 20));
    EXPECT_TRUE(Offer()->Owner().ActiveSelf());
}

TEST_F(TrialRoad, TheProCardTakesTheTrialHeroWithoutAnAd) {
    PlayerData::MonthCardPro = 1;
    ASSERT_TRUE(OpenOffer());
    const int asked = Events("ad_button_click");
    eng::LogCapture log;
    ASSERT_TRUE(eng::UiDriver::Tap(kGet));
    // No frame runs between the tap and this check, so the offer has to close within the tap
    // itself.
    EXPECT_FALSE(Offer()->Owner().ActiveSelf()) << "at once";
    EXPECT_EQ(Events("ad_button_click"), asked);
    EXPECT_EQ(eng::Prefs::GetInt("HERO"), trialRow);
    EXPECT_EQ(eng::Prefs::GetInt("TryHERO"), trialRow);
    ASSERT_TRUE(RunUntilReal([] { return !SceneIs("Lobby"); }));
    EXPECT_EQ(Calls(log, "startGame"), 1);
}

TEST_F(TrialRoad, ARefusedTrialStartLeavesTheOwnHeroAndAUsableStartButton) {
    // With the pro card the tap leads straight to the start request, so the refusal is met without
    // an ad in between.
    PlayerData::MonthCardPro = 1;
    ASSERT_TRUE(OpenOffer());
    Refuse("startGame");
    eng::LogCapture log;
    const int energy = PlayerData::Energy;
    ASSERT_TRUE(eng::UiDriver::Tap(kGet));
    eng::Button* start = eng::UiDriver::Find(trialtest::kStart)->GetComp<eng::Button>();
    // Needs both: the request in the log shows that the start was tried, and the interactable
    // button shows that its refusal has been handled.
    ASSERT_TRUE(RunUntilReal([&log, start] { return Calls(log, "startGame") == 1 && start->Interactable(); }));
    RunUntilReal([] { return false; }, 0.5);
    EXPECT_TRUE(SceneIs("Lobby"));
    EXPECT_EQ(eng::Prefs::GetInt("HERO"), ownRow);
    EXPECT_EQ(eng::Prefs::GetInt("TryHERO", 0), 0);
    EXPECT_EQ(PlayerData::TryRoleItem, nullptr);
    EXPECT_EQ(PlayerData::Energy, energy);
    EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());

    // The button works again: the offer comes back.
    ASSERT_TRUE(OpenOffer());
    EXPECT_TRUE(Usable(Offer()->getBtn));
}

}  // namespace
