// The lobby hub: its start-up, the view switch, the equipment tab's red dot,
// the tip bubble's timings, the panel poll, removals and sorts, touch input.
#include "HubFixture.h"

#include "core/services/MultilingualManager.h"
#include "core/tables/Template/static_system_unlock.h"
#include "engine/audio/SoundSource.h"
#include "engine/log/Log.h"
#include "engine/res/Res.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/Image.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GuideMask.h"
#include "lobby/shell/LoadingPanel.h"

#include <algorithm>

namespace {

using hubtest::HubTest;

// Counts how often its object was shown.
class ShowCounter : public eng::Component {
public:
    // Adding this component to an object that is already active may itself count as a show, so a
    // test reads the count first and compares against that value, not against zero.
    int shown = 0;

protected:
    void OnEnabled() override { ++shown; }
};

// The position in this list is the ViewType number, 0 to 17, and OpenView's test indexes it
// directly. A name moved, added or dropped here shifts the expected view of those after it.
constexpr const char* kViews[] = {"ShopView",         "EquipView",      "LobbyView",          "BaseView",
                                  "TalentView",       "RoleView",       "EquipSyntheticView", "RoleSyntheticView",
                                  "AniSyntheticView", "GrowthFundView", "ChallengeView",      "EliteView",
                                  "MainTalentView",   "MuseumView",     "LayoutTreasureView", "MonthlyCardsView",
                                  "DailyDealView",    "RoleMapView"};  // by ViewType value

// Names come back in the order of kViews, not in the order the views were opened. Comparing the
// whole vector checks two things at once: the wanted view is up, and no other view of the list is
// up with it.
std::vector<std::string> ActiveViews() {
    std::vector<std::string> on;
    for (const char* name : kViews)
        if (eng::UiDriver::IsActive(std::string("Canvas/") + name)) on.emplace_back(name);
    return on;
}

// Reads through the instance, so a hub has to be loaded before the call.
bool EquipDot() { return LobbyUIController::Instance()->DownBtns->RedDotActive(ClickBtnType::Equip); }

TEST_F(HubTest, StartUpLeavesTheHomeViewOpenAndTheLobbyReady) {
    // The state is spoiled on purpose before the load: a leftover hero cell, half speed and
    // multi-touch on. The checks below can then only pass if start-up resets each of them, not
    // because the defaults happened to be right.
    GameData::PlayerData->AllRoles.push_back(eng::SceneObject::Create("OldCell")->AddComp<RoleItem>());
    eng::Time::SetScale(0.5f);
    eng::InputHub::SetMultiTouch(true);
    LobbyUIController* hub = Load();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(ActiveViews(), std::vector<std::string>{"LobbyView"});
    EXPECT_TRUE(GameData::PlayerData->AllRoles.empty());
    EXPECT_TRUE(hub->LoadingPanel->Owner().ActiveSelf()) << "the lobby entry waits a tenth of a second";
    // 0.2 s is past the tenth of a second that the lobby entry waits, so the overlay must be gone
    // by the next check.
    RunSeconds(0.2);
    EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf()) << "the home view's set-up closes the overlay";
    EXPECT_TRUE(hub->EventSystem->ActiveSelf());
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
    EXPECT_FALSE(eng::InputHub::MultiTouch());
    EXPECT_FALSE(eng::App::ScreenSleep());
    EXPECT_TRUE(hub->IsCalling("ChackPanel"));
    EXPECT_TRUE(UIConst::spriteQualityBg.has_value());
    EXPECT_TRUE(bool(GuideMask::Self));
    for (const char* panel : {"Canvas/RewardOnLobbyPanel", "Canvas/PatrolPanel", "Canvas/TipRwardFrame",
                              "Canvas/SystemLockTip", "Canvas/GuideMask"})
        EXPECT_FALSE(eng::UiDriver::IsActive(panel)) << panel;
}

// The lobby's music is a track the build writes, found where the lobby names it.
TEST_F(HubTest, TheLobbyPlaysItsBuiltMusicTrack) {
    // Recording has to be on, and the old entries cleared, before the load, because the music is
    // started while the lobby comes up. The log capture is created ahead of Load for the same
    // reason.
    eng::SoundSource::SetRecording(true);
    eng::SoundSource::ClearPlayed();
    eng::LogCapture log;
    ASSERT_NE(Load(), nullptr);
    eng::SoundSource::SetRecording(false);
    EXPECT_TRUE(eng::Res::Exists("Sounds/bgm_lobby"));
    EXPECT_FALSE(log.Contains("no sound at")) << "a sound the lobby names is missing";
    const auto played = eng::SoundSource::Played();
    // The name is searched for anywhere in the list, so other sounds played during start-up do not
    // matter.
    EXPECT_NE(std::find(played.begin(), played.end(), "Sounds/bgm_lobby"), played.end());
}

TEST_F(HubTest, TheFirstLiveHubIsTheInstanceAndAnUnloadedOneCountsAsAbsent) {
    LobbyUIController* first = Load();
    auto* second = eng::SceneObject::Create("Second")->AddComp<LobbyUIController>();
    // One frame lets the second hub go through its own start before the instance is looked at.
    eng::Loop::RunFrames(1);
    EXPECT_EQ(LobbyUIController::Instance(), first);
    EXPECT_TRUE(second->Alive()) << "a second hub is not destroyed";
    LobbyUIController* next = Load();  // the first hub went with its scene
    EXPECT_NE(next, nullptr);
    EXPECT_NE(next, second);
}

TEST_F(HubTest, OpenViewShowsExactlyOneViewAndNoneOutOfRange) {
    LobbyUIController* hub = Load();
    // The range covers all 18 valid types and one value past each end. Type 18 follows type 17, so
    // an empty result there also shows that an out-of-range type closes the view that was open.
    for (int type = -1; type <= 18; ++type) {
        hub->OpenView(type);
        const std::vector<std::string> want =
            type >= 0 && type <= 17 ? std::vector<std::string>{kViews[type]} : std::vector<std::string>{};
        EXPECT_EQ(ActiveViews(), want) << "ViewType " << type;
    }
}

TEST_F(HubTest, OpenViewOfTheActiveViewDoesNotShowItAgainButRecomputesTheDot) {
    // Unlock 9 is what lets OpenView touch the dot at all. Without it the forced-off dot below
    // would stay off.
    Unlocks({9});
    Own(1, "E100", 3);  // slot 3 is empty: the item fits
    LobbyUIController* hub = Load();
    auto* counter = hub->LobbyView->Owner().AddComp<ShowCounter>();
    // Taken after the counter was added, so that a show counted on attachment drops out of the
    // comparison.
    const int before = counter->shown;
    // Start-up has already lit the dot for the fitting item. Turning it off by hand makes the
    // later EXPECT_TRUE prove that OpenView worked it out again.
    hub->DownBtns->SetRedDotActive(ClickBtnType::Equip, false);
    hub->OpenView(ViewType::Battle);
    EXPECT_EQ(counter->shown, before);
    EXPECT_TRUE(EquipDot());
    // Leaving for the shop and coming back is one real show of the home view, which also proves
    // that the counter works and that the unchanged count above was no accident.
    hub->OpenView(ViewType::Shop);
    hub->OpenView(ViewType::Battle);
    EXPECT_EQ(counter->shown, before + 1);
}

// The red dot's terms by unlocks and data, for start-up, OpenView and RefreshEquipRedDot.
TEST_F(HubTest, EquipTabDotFollowsTheUnlocksAndStopsAtTheFirstTrueTerm) {
    // The three after fields are read in this order on the same hub, so each step starts from the
    // dot that the step before left behind.
    struct Case {
        const char* what;
        std::vector<int32_t> unlocks;
        bool heroMerge, equipFits, preset;  // preset: the dot is on once the lobby is up
        bool afterStartUp, afterOpenView, afterRefresh;
    };
    // In the last row the dot is off after start-up and is then forced on. OpenView leaves it on
    // because unlock 9 is absent, and RefreshEquipRedDot turns it off because no term holds. That
    // gives false, true, false.
    const Case cases[] = {
        {"nothing to do", {9, 10}, false, false, false, false, false, false},
        {"an empty slot has an item", {9, 10}, false, true, false, true, true, true},
        {"heroes unlocked, a hero merge", {9, 10}, true, false, false, true, true, true},
        // The start-up form counts hero merges without unlock 10; the others do not.
        {"a hero merge without unlock 10", {9}, true, false, false, true, false, false},
        // Without unlock 9 only RefreshEquipRedDot touches the dot.
        {"no unlock 9, an item fits", {10}, false, true, false, false, false, true},
        {"no unlock 9, nothing to do", {10}, false, false, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs fresh player data, so the fixture is cycled by hand. The pairs still
        // balance: the first TearDown closes the framework's SetUp, and the last SetUp here is
        // closed by the framework's TearDown.
        TearDown();
        SetUp();
        Unlocks(c.unlocks);
        // Three records with different ids but the same hero "C001" are what make a merge
        // possible.
        if (c.heroMerge)
            for (int id : {11, 12, 13}) Own(id, "C001", 1);
        if (c.equipFits) Own(20, "E200", 4);
        LobbyUIController* hub = Load();
        EXPECT_EQ(EquipDot(), c.afterStartUp) << "start-up";
        if (c.preset) hub->DownBtns->SetRedDotActive(ClickBtnType::Equip, true);
        // A view whose show leaves the dot alone (the shop's recomputes it).
        hub->OpenView(ViewType::Base);
        EXPECT_EQ(EquipDot(), c.afterOpenView) << "OpenView";
        hub->RefreshEquipRedDot();
        EXPECT_EQ(EquipDot(), c.afterRefresh) << "RefreshEquipRedDot";
    }
}

TEST_F(HubTest, CanEquipDoesNotRunAfterAnEarlierTrueTerm) {
    Unlocks({9, 10});
    // This record has to be the first in the backpack, because the cut to one record further down
    // must keep it and drop the heroes.
    Own(20, "E200", 4);  // slot 4 is empty
    LobbyUIController* hub = Load();
    // A hand-built cell for the slot that the item fits, with its dot off. CanEquip lights the
    // dots of such cells as a side effect, and that is how the test can tell whether it ran. The
    // equipment tab's dot is lit in both halves and could not show the difference.
    EquipItem* cell = eng::SceneObject::Create("Cell")->AddComp<EquipItem>();
    cell->EquipType = EquipType::Cuirass;
    cell->img_redDotForEquip = eng::SceneObject::Create("img_redDotForEquip", &cell->Owner())->AddComp<eng::Image>();
    cell->img_redDotForEquip->Owner().SetActive(false);
    GameData::PlayerData->AllEquips.push_back(cell);

    for (int id : {11, 12, 13}) Own(id, "C001", 1);
    // The role view has to take in the new records before the refresh, since the merge term is
    // judged from what it holds.
    hub->RoleView->AddRoleItem();  // a hero merge is now possible
    hub->RefreshEquipRedDot();
    EXPECT_TRUE(EquipDot());
    EXPECT_FALSE(cell->img_redDotForEquip->Owner().ActiveSelf()) << "the cells' dots keep their last state";

    // Keeps only item 20 and drops the three heroes. The merge term becomes false, so the
    // evaluation goes on to CanEquip.
    GameData::PlayerData->backpackItemDatas.resize(1);
    hub->RoleView->AddRoleItem();
    hub->RefreshEquipRedDot();
    EXPECT_TRUE(EquipDot());
    EXPECT_TRUE(cell->img_redDotForEquip->Owner().ActiveSelf()) << "now CanEquip ran and marked the empty slot's cell";
}

// --- the tip bubble ---------------------------------------------------------------------------

class TipTest : public HubTest {
protected:
    std::string Text() const { return eng::UiDriver::TextOf("Canvas/SystemLockTip/Text"); }
    bool Showing() const { return eng::UiDriver::IsActive("Canvas/SystemLockTip"); }
};

TEST_F(TipTest, UnlockTipFillsTheLevelElseTheChapterAndIsRawWhenBothAreZero) {
    LobbyUIController* hub = Load();
    auto& table = Template::static_system_unlock::Tables;
    // The table is shared by the whole program. The copy is put back at the end, otherwise later
    // tests would read the three rows made here.
    const auto saved = table;
    struct Case {
        int level, chapter;
        const char* want;
    };
    // With level 3 and chapter 5 the level wins and the text says 3. With level 0 the chapter's 5
    // is used. With both at 0 nothing is filled in and the placeholder {0} stays visible.
    const Case cases[] = {
        {0, 0, "Clear level {0} to unlock"}, {3, 5, "Clear level 3 to unlock"}, {0, 5, "Clear level 5 to unlock"}};
    table.Reset();
    int id = 0;
    for (const Case& c : cases) {
        Template::static_system_unlock row;
        row.OrderId = ++id;
        row.Level = c.level;
        row.Chapter = c.chapter;
        row.UnlockTips = "sys_2_tip";  // a text that the chapter fills
        table.Add(row.OrderId, row);
    }
    table.MarkLoaded();
    // The ids start again at 0 so that the second loop asks for rows 1, 2 and 3 in the order in
    // which the first loop added them.
    id = 0;
    for (const Case& c : cases) {
        hub->CloseUnLockTip();
        hub->OpenUnLockTip(++id);
        EXPECT_EQ(Text(), c.want) << "level " << c.level << ", chapter " << c.chapter;
    }
    // Closed first, so that a hidden bubble afterwards is the result of the missing row. A bubble
    // left over from the last case would make the check fail.
    hub->CloseUnLockTip();
    hub->OpenUnLockTip(99);  // no such row: logged, nothing shown
    EXPECT_FALSE(Showing());
    table = saved;
}

TEST_F(TipTest, ATextTipWaitsForTheBubbleAndActsAtOnce) {
    LobbyUIController* hub = Load();
    int acted = 0;
    hub->OpenOtherTip("first", [&] { ++acted; });
    EXPECT_EQ(acted, 1) << "act runs at once";
    EXPECT_TRUE(Showing());
    // A refused tip drops both its text and its action: the label keeps "first" and the count
    // stays at 1.
    hub->OpenOtherTip("second", [&] { ++acted; });
    EXPECT_EQ(Text(), "first");
    EXPECT_EQ(acted, 1) << "refused while the bubble shows";
    // 1.2 s is just short of the 1.25 s hide, and the next 0.1 s brings the total to 1.3 s, just
    // past it.
    RunSeconds(1.2);
    EXPECT_TRUE(Showing());
    RunSeconds(0.1);
    EXPECT_FALSE(Showing()) << "a text tip shows 1.25 s";
}

TEST_F(TipTest, ANewerTipDoesNotPutOffTheOlderPendingHide) {
    LobbyUIController* hub = Load();
    // A tip given by number hides after 2 s. Unlike a text tip, it may replace the text of a
    // bubble that is already showing, as the second call below does.
    hub->OpenOtherTip(1134, nullptr);
    RunSeconds(1.0);
    int acted = 0;
    hub->OpenOtherTip(893, [&] { ++acted; });
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(Text(), MultilingualManager::GetValue(893));
    // Counted from the first tip, this is 1.95 s and the bubble is still up. The next 0.1 s passes
    // 2 s and the first tip's hide closes it, though the second tip has been up for little more
    // than one second.
    RunSeconds(0.95);
    EXPECT_TRUE(Showing());
    RunSeconds(0.1);
    EXPECT_FALSE(Showing()) << "hidden at the first tip's time";
    hub->OpenOtherTip("later", nullptr);
    EXPECT_TRUE(Showing());
    // The third tip opens at 2.05 s and its own hide would fall at 3.3 s. The second tip's hide is
    // still pending for 3.0 s, so the bubble is up at 2.95 s and gone at 3.05 s.
    RunSeconds(0.9);
    EXPECT_TRUE(Showing());
    RunSeconds(0.1);
    EXPECT_FALSE(Showing()) << "the second tip's hide, before this one's own";
}

TEST_F(TipTest, TheHidesRunOnScaledTime) {
    LobbyUIController* hub = Load();
    hub->OpenOtherTip(1134, nullptr);
    // With the scale at 0 the 2 s hide makes no progress during three seconds of frames. Once the
    // scale is back at 1 the full 2 s still have to pass, which the 2.1 s below cover.
    eng::Time::SetScale(0);
    RunSeconds(3);
    EXPECT_TRUE(Showing());
    eng::Time::SetScale(1);
    RunSeconds(2.1);
    EXPECT_FALSE(Showing());
}

TEST_F(HubTest, ClickAniActsAfterTheTenthOfASecondEvenWhenPaused) {
    LobbyUIController* hub = Load();
    // Stopped game time shows that the click's delay runs on unscaled time, in contrast to the tip
    // hides. Otherwise a button pressed during a pause would do nothing.
    eng::Time::SetScale(0);
    bool acted = false;
    eng::SceneObject* button = eng::UiDriver::Find("Canvas/DownBtns/Btns/Shop/BtnShop");
    ASSERT_NE(button, nullptr);
    hub->ClickAni(button->GetTransform(), [&] { acted = true; });
    // At 60 frames a second, four frames are about 0.07 s and eight are about 0.13 s, one on each
    // side of the tenth of a second.
    eng::Loop::RunFrames(4);
    EXPECT_FALSE(acted);
    eng::Loop::RunFrames(4);
    EXPECT_TRUE(acted);
    // The press animation has to end at normal size, or the button would be left scaled after a
    // click.
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

// --- panels and input -------------------------------------------------------------------------

TEST_F(HubTest, HasPanelActiveReadsItsSixPanelsAndThePollItsOwnList) {
    LobbyUIController* hub = Load();
    struct Case {
        eng::Ref<eng::SceneObject> LobbyUIController::*panel;
        // The first flag is the answer of HasPanelActive, the second what the poll puts into
        // GameGuide. The two lists differ: the one-of-five and gift bag panels only block, the
        // novice task panel only raises GameGuide, and the mail panel does neither.
        bool blocks, guides;
    };
    const Case cases[] = {
        {&LobbyUIController::LevelUpPanel, true, true},        {&LobbyUIController::UnLockTipPanel, true, true},
        {&LobbyUIController::OpenOneOfFivePanel, true, false}, {&LobbyUIController::RewardOnLobbyPanel, true, true},
        {&LobbyUIController::PatrolPanel, true, true},         {&LobbyUIController::PopUpGiftBagPanel, true, false},
        {&LobbyUIController::NoviceTaskPanel, false, true},    {&LobbyUIController::MailPanel, false, false},
    };
    for (const Case& c : cases) {
        eng::SceneObject* panel = (hub->*c.panel).Get();
        SCOPED_TRACE(panel->Name());
        // Holds only because each turn of the loop closes its panel again, so every case starts
        // with none of the six open.
        EXPECT_FALSE(hub->HasPanelActive());
        panel->SetActive(true);
        EXPECT_EQ(hub->HasPanelActive(), c.blocks);
        // The poll period is 0.4 s, so 0.45 s contains at least one poll. HasPanelActive needs no
        // such wait, since it reads the panels when it is called.
        RunSeconds(0.45);
        EXPECT_EQ(hub->GameGuide, c.guides);
        panel->SetActive(false);
        RunSeconds(0.45);
        EXPECT_FALSE(hub->GameGuide);
    }
}

TEST_F(HubTest, TheTutorialMaskRaisesGameGuideWithinAPollPeriod) {
    LobbyUIController* hub = Load();
    RunSeconds(0.1);
    eng::SceneObject* mask = hub->canvas->ChildByName("GuideMask");
    mask->SetActive(true);
    // Going frame by frame accepts the flag at any point of the period, because the test does not
    // know how far the poll has got when the mask is shown.
    bool raised = false;
    for (int frame = 0; frame < 25 && !raised; ++frame) {  // 0.4 s and a frame
        eng::Loop::RunFrames(1);
        raised = hub->GameGuide;
    }
    EXPECT_TRUE(raised);
    GuideMask::Self->Close();
    RunSeconds(0.45);
    EXPECT_FALSE(hub->GameGuide);
}

TEST_F(HubTest, ThePollCancelsItselfOutsideTheLobby) {
    // A scene with another name that holds nothing but a bare hub. The poll decides by the scene
    // whether it should go on, so the hub's own start-up is called here outside the lobby.
    eng::Scenes::Register("Elsewhere", 5, [](eng::Scene&) {
        auto* hub = eng::SceneObject::Create("Hub")->AddComp<LobbyUIController>();
        hub->StartUp();
    });
    eng::Scenes::LoadNow("Elsewhere");
    auto* hub = eng::SceneObject::FindFirst<LobbyUIController>();
    ASSERT_NE(hub, nullptr);
    // Two frames are enough for the poll to run for the first time and cancel itself.
    eng::Loop::RunFrames(2);
    EXPECT_FALSE(hub->IsCalling("ChackPanel"));
    EXPECT_FALSE(hub->GameGuide);
}

TEST_F(HubTest, DelayedTouchInputComesBackAfterItsTime) {
    LobbyUIController* hub = Load();
    RunSeconds(0.2);  // past the lobby entry, whose overlay gives input back as it closes
    // Input is switched off by hand because the call under test only brings it back. The checks at
    // 0.4 s and 0.6 s enclose the requested 0.5 s.
    hub->EventSystem->SetActive(false);
    hub->DelayOpenEventSystem(0.5f);
    RunSeconds(0.4);
    EXPECT_FALSE(hub->EventSystem->ActiveSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(hub->EventSystem->ActiveSelf());
}

TEST_F(HubTest, QuittingInTheLobbySendsTheRunTimeOnce) {
    Load();
    // The event carries whole seconds: 2.5 s of running is sent as "2".
    RunSeconds(2.5);
    eng::Loop::NotifyQuit();
    // Must be an assertion on the count, because the loop below checks nothing when no such event
    // was recorded.
    ASSERT_EQ(EventCount("Event_GameRunTime"), 1);
    for (const auto& e : eng::Attribution::Recorded())
        if (e.name == "Event_GameRunTime") {
            EXPECT_EQ(e.values, (eng::TextPairs{{"time", "2"}}));
        }
}

// --- gear and heroes --------------------------------------------------------------------------

TEST_F(HubTest, RemovalsTakeTheRecordsAndReportEachOnce) {
    LobbyUIController* hub = Load();
    PlayerData& player = *GameData::PlayerData;
    // Each record is in the backpack as well as in its own list for gear or heroes. A removal has
    // to take it out of both, otherwise a removed item would still be counted in one of them.
    player.AllEquipItemDatas = {Own(30, "E300", 3, 20), Own(31, "E301", 4)};
    player.AllRoleItemDatas = {Own(40, "C002", 1, 30)};
    // 30 and 40 exist, 99 and 98 do not. The unknown ids must neither disturb the other records
    // nor produce an event.
    hub->RemoveEquips({30, 99});
    hub->RemoveRoles({40, 98});
    ASSERT_EQ(player.AllEquipItemDatas.size(), 1u);
    EXPECT_EQ(player.AllEquipItemDatas[0]->ItemId, 31);
    EXPECT_TRUE(player.AllRoleItemDatas.empty());
    ASSERT_EQ(player.backpackItemDatas.size(), 1u);
    EXPECT_EQ(player.backpackItemDatas[0]->ItemId, 31);

    // Events are kept in the order they were sent, so index 0 is the gear removed first and index
    // 1 the hero.
    std::vector<eng::TextPairs> sent;
    for (const auto& e : eng::Attribution::Recorded())
        if (e.name == "item_consume") sent.push_back(e.values);
    ASSERT_EQ(sent.size(), 2u) << "ids that match nothing send nothing";
    // A missing key comes back as "?", which matches no expected value, so the check fails with a
    // readable message and no null pointer is read.
    auto value = [](const eng::TextPairs& pairs, const std::string& key) {
        const std::string* v = pairs.Find(key);
        return v ? *v : std::string("?");
    };
    EXPECT_EQ(value(sent[0], "item_type"), "2");
    EXPECT_EQ(value(sent[0], "item_id"), "E300");
    EXPECT_EQ(value(sent[0], "item_quality"), "20");
    EXPECT_EQ(value(sent[0], "reason"), "40032");
    EXPECT_EQ(value(sent[1], "item_type"), "3");
    EXPECT_EQ(value(sent[1], "reason"), "40028");
}

TEST_F(HubTest, SortsOrderTheCellListAndTheirSceneOrder) {
    LobbyUIController* hub = Load();
    eng::SceneObject* grid = eng::SceneObject::Create("Grid");
    // All cells hang under the same grid in the order a, b, c, so the scene order starts out
    // different from every expected result.
    auto cell = [&](const char* name, int level, int quality, EquipType slot) {
        EquipItem* e = eng::SceneObject::Create(name, grid)->AddComp<EquipItem>();
        e->level = level;
        e->QualityType = static_cast<QualityType>(quality);
        e->EquipType = slot;
        return e;
    };
    // A reference to the player's own list, which the hub sorts in place. The loop below therefore
    // sees each new order without fetching it again.
    auto& cells = GameData::PlayerData->AllEquips;
    cells = {cell("a", 1, 30, EquipType::Shoes), cell("b", 5, 10, EquipType::Necklace),
             cell("c", 3, 50, EquipType::Cuirass)};
    struct Case {
        int sortType;
        const char* want;
    };
    // Type 1 puts levels 5, 3, 1 first to last, giving b, c, a. Type 2 does the same with
    // qualities 50, 30, 10, giving c, a, b. Type 3 puts the necklace before the cuirass and the
    // shoes last. The sorts run one after another on the same list, so type 3 has to undo the
    // order of type 2.
    const Case cases[] = {{1, "bca"}, {2, "cab"}, {3, "bca"}, {7, "bca"}};
    for (const Case& c : cases) {
        hub->SortEquipOrRole(c.sortType, 1);
        // The list and the grid's children are compared separately, because sorting the list alone
        // would leave the cells where they were on screen.
        std::string listed, onScreen;
        for (const auto& e : cells) listed += e->Owner().Name();
        for (eng::SceneObject* child : grid->Children()) onScreen += child->Name();
        EXPECT_EQ(listed, c.want) << "sort " << c.sortType;
        EXPECT_EQ(onScreen, c.want) << "sort " << c.sortType;
    }
}

}  // namespace
