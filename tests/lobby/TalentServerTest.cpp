// The talent tab after a real start-up against the in-process local server,
// its nodes and unlock button tapped where a player taps them: a general and
// a core unlock, then a new start on the same database shows the same coins,
// gene and talents; each unlock refused or abandoned changes nothing and gives
// the input and the buttons back.
#include "Talent40Fixture.h"

#include "core/tables/Template/static_dna_data.h"
#include "engine/ui/ScrollView.h"
#include "server/http/AccountManager.h"
#include "server/http/ServerTipPanel.h"

#include <gtest/gtest.h>

using namespace talenttest;

namespace {

// kView already ends in a slash, so the parts join directly: level 1, button 1 gives
// Canvas/TalentView/scrollRect/talentContent/AllTalentTrans/Frame1/TalentItem/button_talent1.
const std::string kFrames = std::string(kView) + "scrollRect/talentContent/AllTalentTrans/";
const std::string kUnlock = std::string(kView) + "trans_unLockInfo/button_unLock";

// The button number is the one in the object's name, not the place in the row: an even row starts
// with button 3.
std::string NodePath(int level, int button) {
    return kFrames + "Frame" + std::to_string(level) + "/TalentItem/button_talent" + std::to_string(button);
}
std::string CorePath(int level) { return kFrames + "Frame" + std::to_string(level) + "/MainTalentItem/button_mainTalent"; }

// The id must exist in the table, because the lookup is dereferenced unchecked.
const Template::static_dna_data& Row(int orderId) { return *Template::static_dna_data::Tables.Get(orderId); }

}  // namespace

class TalentServer : public TalentChain {
protected:
    // Brings a level's frame into the viewport.
    void ScrollTo(int level) {
        // There is one frame per level and position 0 is the bottom, so level 2 gives 0 and, with
        // 50 frames, level 7 gives 5 / 50 = 0.1.
        TalentView* view = View();
        const float rows = float(view->AllFarme.size());
        view->scrollRect->SetVerticalNormalizedPosition(float(level - 2) / rows);
        RunGame(0.1);
    }
    // False means the tap did not land. After a tap the game runs 0.6 s so that the info panel is
    // up when the caller checks it.
    bool TapNode(const std::string& path) {
        if (!eng::UiDriver::Tap(path)) return false;
        RunGame(0.6);
        return true;
    }
};

TEST_F(TalentServer, AGeneralAndACoreUnlockLastAcrossANewStart) {
    const auto& general = Row(1);
    const auto& core = Row(241);
    // The surplus keeps both balances above zero after paying, so a correct charge (gene ends at
    // 2) differs from a balance that was merely cleared.
    const int coins = general.Gold + 500, gene = core.Dna + 2;
    EnterTalents(core.PlayerLevel, coins, gene);
    ASSERT_EQ(Now(), (Seen{coins, gene, 0, 0}));

    ScrollTo(1);
    ASSERT_TRUE(TapNode(NodePath(1, 1)));
    ASSERT_TRUE(Shown(View()->trans_unLockInfo.Get()));
    ASSERT_TRUE(eng::UiDriver::Tap(kUnlock));
    ASSERT_TRUE(Settle(1.2));
    // Despite its name, the flag is 1 once the node is unlocked.
    EXPECT_EQ(RowOf(1)->talent1isLock, 1);
    // A node's bonus may go to any of the four totals; their sum equals it because no other talent
    // is unlocked yet.
    EXPECT_EQ(PlayerData::HpAdd + PlayerData::AttackAdd + PlayerData::BlockAdd + PlayerData::HealAdd,
              std::stoi(TalentView::GetTalentInfo(1, 0)));
    EXPECT_TRUE(hub->EventSystem->ActiveSelf());

    ScrollTo(core.PlayerLevel);
    ASSERT_TRUE(TapNode(CorePath(core.PlayerLevel)));
    ASSERT_TRUE(Shown(View()->trans_unLockInfo.Get()));
    ASSERT_TRUE(eng::UiDriver::Tap(kUnlock));
    ASSERT_TRUE(Settle(1.2));
    EXPECT_EQ(CoreNode(241)->isLock, 1);
    EXPECT_TRUE(hub->EventSystem->ActiveSelf());

    // The first unlock finished the talent tutorial, whose reward brings coins.
    EXPECT_EQ(PlayerData::NoviceGuide["guide_talent"], 1);
    const auto& guide = AccountManager::Instance()->NoviceGuideData;
    // A missing guide reply or reward counts as 0, so the coin sum below holds either way.
    const int reward = guide && guide->body && guide->body->reward ? guide->body->reward->gold : 0;
    const Seen shown = Now();
    // Progress is kept as the row's EvolveId, not its order id. Coins end at 500 plus the reward.
    EXPECT_EQ(shown, (Seen{coins - general.Gold + reward, gene - core.Dna, general.EvolveId, core.EvolveId}));
    // Read from the database file, so this checks what was saved and not the client's own copy.
    const PlayerProfile kept = ServerProfile();
    EXPECT_EQ(kept.gold, shown.coins);
    EXPECT_EQ(kept.gene, shown.gene);
    EXPECT_EQ(kept.talentGeneral, shown.general);
    EXPECT_EQ(kept.talentCore, shown.core);

    Relogin();
    EXPECT_EQ(Now(), shown);
    // The new start needs the controller fetched again before the member is used.
    hub = LobbyUIController::Instance();
    ASSERT_TRUE(RunUntilReal([this] { return !hub->LoadingPanel->Owner().ActiveSelf(); }, 20));
    hubtest::PutAwayUnlockTip(*hub);
    hub->OpenView(ViewType::Function);
    RunGame(0.2);
    ASSERT_TRUE(RowOf(1) && CoreNode(241));
    EXPECT_EQ(RowOf(1)->talent1isLock, 1);
    EXPECT_EQ(RowOf(1)->talent2isLock, 0);
    EXPECT_EQ(CoreNode(241)->isLock, 1);
}

TEST_F(TalentServer, ARefusedOrAbandonedUnlockChangesNothing) {
    const auto& core = Row(241);
    EnterTalents(core.PlayerLevel, Row(1).Gold + 500, core.Dna + 2);
    // Past the tutorials, so that the node's button is the player's again.
    PlayerData::NoviceGuide["guide_talent"] = PlayerData::NoviceGuide["guide_coretalent"] = 1;
    // The view was built while the tutorial was pending, so changing the guide flags alone does
    // not release it.
    View()->isGuide = 0;
    // One snapshot serves all four passes, so a change left by an earlier pass also fails the
    // later ones.
    const Seen before = Now();
    const struct {
        const char* name;
        RouteFault fault;
    } faults[] = {
        {"refused", {.kind = RouteFault::Kind::Refuse, .code = 2, .message = "refused by the test", .times = 1}},
        {"dropped, Exit on the tip", {.kind = RouteFault::Kind::Drop, .times = 1}},
    };
    for (const auto& f : faults) {
        for (const bool isCore : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (isCore ? ", core" : ", general"));
            // Each fault is limited to one time, so it is set again for every pass.
            server->Faults().Set("unlockTalent", f.fault);
            ScrollTo(isCore ? core.PlayerLevel : 1);
            const std::string node = isCore ? CorePath(core.PlayerLevel) : NodePath(1, 1);
            ASSERT_TRUE(TapNode(node));
            ASSERT_TRUE(Shown(View()->trans_unLockInfo.Get()));
            ASSERT_TRUE(eng::UiDriver::Tap(kUnlock));
            // A dropped request leaves a tip open, and pressing Exit there abandons the unlock.
            if (f.fault.kind == RouteFault::Kind::Drop) {
                ASSERT_TRUE(RunUntilReal([] { return OpenTip() != nullptr; }));
                ServerTipPanel* tip = OpenTip();
                ASSERT_TRUE(tip->btn_Exit);
                tip->btn_Exit->Press();
            }
            ASSERT_TRUE(Settle(0.5));
            EXPECT_EQ(Now(), before);
            EXPECT_EQ(RowOf(1)->talent1isLock, 0);
            EXPECT_EQ(CoreNode(241)->isLock, 0);
            EXPECT_EQ(PlayerData::HpAdd + PlayerData::AttackAdd + PlayerData::BlockAdd + PlayerData::HealAdd, 0);
            EXPECT_TRUE(hub->EventSystem->ActiveSelf()) << "input back on";
            EXPECT_TRUE(eng::UiDriver::Find(node)->GetComp<eng::Button>()->Interactable());
            EXPECT_TRUE(View()->button_unLock->Interactable());
            // This holds the price that a general completion takes from the coins, so a leftover
            // would outlive the failed unlock.
            EXPECT_EQ(View()->TalentGold, 0);
            if (f.fault.kind == RouteFault::Kind::Refuse) {
                EXPECT_EQ(hub->LastOtherTip(), "refused by the test");
            }
        }
    }
    server->Faults().ClearAll();
    const PlayerProfile kept = ServerProfile();
    EXPECT_EQ(kept.gold, before.coins);
    EXPECT_EQ(kept.gene, before.gene);
    EXPECT_EQ(kept.talentGeneral, 0);
    EXPECT_EQ(kept.talentCore, 0);
}
